// The string table: each toolbar button's tooltip, looked up by the button's command id.
#include "res/strings.h"

#include <QtGlobal>

namespace {

struct StringEntry {
  unsigned id;
  const char* text;
};

// Only the buttons' tooltips are read. The window's title is given in code, and the framework
// texts of the classic resource file (the idle prompt, the key-state panes) have no place in a
// Qt status bar, so the table holds no entries for them; nor does it hold status prompts, as
// the status line belongs to the game. The texts are English and translated where the toolbar
// shows them (translation context "Toolbar").
const StringEntry kStrings[] = {
    //: Tooltip of the button that steps the window's background through its colours.
    {ID_BACKGROUND_COLOR, QT_TRANSLATE_NOOP("Toolbar", "Background color")},
    //: Tooltip of the button that steps the colour of the cubes' outlines.
    {ID_FOREGROUND_COLOR, QT_TRANSLATE_NOOP("Toolbar", "Foreground (line) color")},
    //: Tooltip of the button that makes each cube smaller within its place in the lattice.
    {ID_CUBE_RELATIVE_SIZE, QT_TRANSLATE_NOOP("Toolbar", "Cube relative size")},
    //: Tooltip of the button that zooms the whole lattice in steps.
    {ID_CUBES_ABSOLUTE_SIZE, QT_TRANSLATE_NOOP("Toolbar", "Cubes absolute size")},
    //: Tooltip of the button that starts a new k-in-a-row game (a shortcut such as
    //: "(Ctrl+N)" is added after it).
    {ID_GAME_ON, QT_TRANSLATE_NOOP("Toolbar", "Game on")},
    //: Tooltip of the button that shortens the line a player needs to complete, below the
    //: lattice's side length.
    {ID_ADJUST_LINE_LENGTH, QT_TRANSLATE_NOOP("Toolbar", "Adjust winning line length")},
    //: Tooltip of the button that steps the lattice's side (2 to 6 cubes).
    {ID_NUMBER_OF_CUBES, QT_TRANSLATE_NOOP("Toolbar", "Number of cubes")},
    //: Tooltip of the button that plays the game inside the whole turned lattice instead of
    //: on its flat front face.
    {ID_THREE_DIMENSIONS, QT_TRANSLATE_NOOP("Toolbar", "3 dimensions game")},
    //: Tooltip of a hidden button that would open the help page.
    {ID_HELP, QT_TRANSLATE_NOOP("Toolbar", "Help")},
    //: Tooltip of a hidden button of network play: send a message of at most 15 characters.
    {ID_MESSAGE, QT_TRANSLATE_NOOP("Toolbar", "Message (max 15 char)")},
    //: Tooltip of a hidden button of network play: open the connection.
    {ID_OPEN_NET, QT_TRANSLATE_NOOP("Toolbar", "Open net")},
    //: Tooltip of a button of network play: this player has the black cubes. Use the
    //: colour's name as in "Black wins".
    {ID_PLAYER_BLACK, QT_TRANSLATE_NOOP("Toolbar", "Player is black")},
    //: Tooltip of a button of network play: this player has the white cubes. Use the
    //: colour's name as in "White wins".
    {ID_PLAYER_WHITE, QT_TRANSLATE_NOOP("Toolbar", "Player is white")},
    //: Tooltip of the button that turns the rule around: whoever completes a line loses.
    {ID_LOSE_TO_WIN, QT_TRANSLATE_NOOP("Toolbar", "Lose to win")},
    //: Tooltip of the button that lets the computer play a side; replaced by
    //: "Computer player: off" and the like as soon as the window shows.
    {ID_COMPUTER_PLAYER, QT_TRANSLATE_NOOP("Toolbar", "Computer player")},
    //: Tooltip of the button that steps the computer's strength; replaced by
    //: "Computer strength: 3 of 4" and the like as soon as the window shows.
    {ID_COMPUTER_STRENGTH, QT_TRANSLATE_NOOP("Toolbar", "Computer strength")},
    //: Tooltip of the button that takes the last move of the game back (a shortcut such as
    //: "(Ctrl+Z)" is added after it).
    {ID_UNDO_MOVE, QT_TRANSLATE_NOOP("Toolbar", "Undo move")},
    //: Tooltip of the button that makes the computer's best move for the player to move blink
    //: (a shortcut such as "(Ctrl+H)" is added after it).
    {ID_HINT, QT_TRANSLATE_NOOP("Toolbar", "Hint")},
};

}  // namespace

const char* LoadStringText(unsigned id) {
  for (const StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return nullptr;
}
