# The window as a screen reader finds it over AT-SPI, read from outside the process: the
# buttons' names, descriptions and states, the board's description with the cursor's place,
# and a whole game against the computer played with keys, each cursor move, move and result
# arriving as a description change of the board. Run by access.sh inside a private session bus.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def key(*names):
    subprocess.run(["xdotool", "key", "--window", window, "--delay", "40", *names], check=True)


spoken = []  # every description the board announced, in order


def on_event(event):
    if event.source is not None and event.source.name == "Board":
        spoken.append(event.source.description)


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(test, seconds=5.0):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.05)
        if test():
            return True
    return test()


def find_app():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "cubilon":
                return app
        time.sleep(0.1)
    sys.exit("FAIL: cubilon is not on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def states(node):
    return set(node.getState().getStates())


app = find_app()
nodes = list(walk(app))
board = next(n for n in nodes if n.name == "Board")
check(board.getRoleName() == "canvas", "the board is a canvas")
check(pyatspi.STATE_FOCUSED in states(board), "the board has the focus at start")
toolbar = next(n for n in nodes if n.getRole() == pyatspi.ROLE_TOOL_BAR)
shown = [b for b in toolbar if b is not None and b.name and pyatspi.STATE_SHOWING in states(b)]
status = next(n for n in nodes if n.getRole() == pyatspi.ROLE_STATUS_BAR)
pane = next(n for n in walk(status) if n.getRole() == pyatspi.ROLE_LABEL)

# Every shown button: its name without a shortcut, its value, pressed only where shown pressed
# (the computer plays Black from the start).
start = [
    ("Background color", "Background color: black", False),
    ("Foreground (line) color", "Line color: white", False),
    ("Cube relative size", "Cube size: 10 tenths of the spacing", False),
    ("Cubes absolute size", "Zoom: 1.0", False),
    ("Game on", "Game on: no game", False),
    ("Adjust winning line length", "Winning length: 6", False),
    ("Number of cubes", "Number of cubes: 6", False),
    ("3 dimensions game", "3 dimensions game: off", False),
    ("Lose to win", "Lose to win: off", False),
    ("Computer player", "Computer player: Black", True),
    ("Computer strength", "Computer strength: 2 of 4", True),
    ("Undo move", "Undo move: nothing to undo", False),
    ("Hint", "Hint: no hint now", False),
    ("Open net", "Open net: no network game", False),
]
check(len(shown) == len(start), "%d shown buttons, found %d" % (len(start), len(shown)))
for button, (name, description, pressed) in zip(shown, start):
    check(button.name == name, "button name %r, want %r" % (button.name, name))
    check(button.description == description, "%s: %r, want %r" % (name, button.description, description))
    check((pyatspi.STATE_CHECKED in states(button)) == pressed, "%s pressed: want %s" % (name, pressed))
check(board.description == "6 × 6 × 6, no game on.", "board at start: %r" % board.description)

pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description")
key("ctrl+n")
check(wait_for(lambda: board.description == "3 × 3 × 3, 3 in a row to win, White to move."),
      "the game's description: %r" % board.description)
by_name = {b.name: b for b in shown}
check(wait_for(lambda: by_name["Game on"].description == "Game on: a game is on"), "Game on's value")
check(pyatspi.STATE_CHECKED in states(by_name["Game on"]), "Game on shown pressed")
check(by_name["Background color"].description == "Background color: grey", "the game's background")
check(by_name["Number of cubes"].description == "Number of cubes: 3", "the game's N")

# F6 to the toolbar's first button and Escape back: the focus a screen reader follows.
key("F6")
check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(by_name["Background color"])), "F6 focuses the toolbar")
key("Right")
check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(by_name["Foreground (line) color"])), "Right moves on")
key("Escape")
check(wait_for(lambda: pyatspi.STATE_FOCUSED in states(board)), "Escape goes back to the board")

# The first arrow shows the cursor at the centre; then a game by keys alone.
key("Up")
check(wait_for(lambda: board.description.startswith("Place 1, 1, 0: free.")), "cursor shown: %r" % board.description)
check(any(d.startswith("Place 1, 1, 0: free.") for d in spoken), "the cursor's place was announced")
ci, cj = 1, 1
moves = 0


def decided(description):
    # The game's state follows the lattice and the rule ("3 in a row to win, Black wins."); the
    # verdict the computer may add after its move ("Black wins by force.") is no end.
    return any(", %s." % state in description for state in ("White wins", "Black wins", "Draw"))


for c in range(9):
    i, j = c % 3, c // 3
    while ci < i:
        key("Left"); ci += 1
    while ci > i:
        key("Right"); ci -= 1
    while cj < j:
        key("Down"); cj += 1
    while cj > j:
        key("Up"); cj -= 1
    place = "Place %d, %d, 0: " % (i, j)
    check(wait_for(lambda: board.description.startswith(place)), "cursor at %d, %d: %r" % (i, j, board.description))
    if not board.description.startswith(place + "free"):
        continue
    key("space")
    moves += 1
    check(wait_for(lambda: board.description.startswith(place + "White")), "White played %d, %d" % (i, j))
    check(wait_for(lambda: "Black played" in board.description or decided(board.description)),
          "the computer answered: %r" % board.description)
    if "Black played" in board.description and moves == 1:
        check(wait_for(lambda: by_name["Undo move"].description == "Undo move: takes back the last 2 moves"),
              "Undo's value after an answer: %r" % by_name["Undo move"].description)
    if decided(board.description):
        break
result = board.description
check(decided(result), "the game ended: %r" % result)
check(any("White played" in d for d in spoken) and any("Black played" in d for d in spoken),
      "both sides' moves were announced")
check(spoken and spoken[-1] == result, "the result was announced")
ending = next((state for state in ("White wins", "Black wins", "Draw") if ", %s." % state in result), "?")
check(wait_for(lambda: pane.name.endswith(ending)), "the status line reads %r" % pane.name)
print("game by keys: %d moves of White, %r; %d announcements" % (moves, result, len(spoken)))
if failures:
    sys.exit(1)
print("PASS")
