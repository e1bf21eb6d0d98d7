// What assistive technology reads of the toolbar and the board: each button's description of
// its present value, and the board's text, both brought up to date after every change.
#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "res/strings.h"
#include "shell/boardaccess.h"
#include "shell/cubeview.h"
#include "shell/mainframe.h"
#include "shell/netgame.h"

namespace {

// The 15 colours of the toolbar's cycle, in its order.
//: A colour of the background and line colour buttons, read by a screen reader as the value
//: of "Background color: %1" and "Line color: %1": a bare name that fits both.
const char* const kColorNames[15] = {
    QT_TRANSLATE_NOOP("CMainFrame", "black"),    QT_TRANSLATE_NOOP("CMainFrame", "white"),
    QT_TRANSLATE_NOOP("CMainFrame", "grey"),     QT_TRANSLATE_NOOP("CMainFrame", "red"),
    QT_TRANSLATE_NOOP("CMainFrame", "green"),    QT_TRANSLATE_NOOP("CMainFrame", "blue"),
    QT_TRANSLATE_NOOP("CMainFrame", "cyan"),     QT_TRANSLATE_NOOP("CMainFrame", "magenta"),
    QT_TRANSLATE_NOOP("CMainFrame", "yellow"),   QT_TRANSLATE_NOOP("CMainFrame", "orange"),
    QT_TRANSLATE_NOOP("CMainFrame", "mint"),     QT_TRANSLATE_NOOP("CMainFrame", "lavender"),
    QT_TRANSLATE_NOOP("CMainFrame", "sea green"), QT_TRANSLATE_NOOP("CMainFrame", "purple"),
    QT_TRANSLATE_NOOP("CMainFrame", "brown"),
};

QString ColorName(int index) {
  const int n = ((index % 15) + 15) % 15;
  return QCoreApplication::translate("CMainFrame", kColorNames[n]);
}

}  // namespace

int CMainFrame::MovesToUndo() const {
  const GameSnapshot game = m_game.Snapshot();
  if (!game.on) return 0;
  // As the controller takes them back: down to and with the last move of a person here.
  for (int t = game.moveCount - 1; t >= 0; --t) {
    const CSeat* seat =
        m_game.Seat(game.ByWhite(t) ? CGameController::kWhite : CGameController::kBlack);
    if (seat != nullptr && seat->AtThisWindow()) return game.moveCount - t;
  }
  return 0;
}

void CMainFrame::DescribeButtons() {
  const int slot = m_cubes.ActiveSlot();
  const CFrameCubes& s = m_cubes;
  //: The value of a switch button, read by a screen reader ("Lose to win: on", "Lose to win:
  //: off"); off also stands for the computer player playing no side.
  const auto onOff = [](bool on) { return on ? tr("on") : tr("off"); };
  QString computer = tr("off");
  //: The value of the computer player button: the side it plays, named as in "Black wins"
  //: ("Computer player: Black").
  if (m_computer->Side() == kComputerBlack) computer = tr("Black");
  if (m_computer->Side() == kComputerWhite) computer = tr("White");
  const int undo = MovesToUndo();
  //: What the undo move button would do, read by a screen reader after "Undo move: ".
  QString undoText = tr("nothing to undo");
  if (undo == 1) undoText = tr("takes back the last move");
  //: %n is 2 or more: the moves back to and with the last of a player at this window.
  if (undo > 1) undoText = tr("takes back the last %n moves", nullptr, undo);
  const GameSnapshot game = m_game.Snapshot();
  const bool netOpen = m_net != nullptr && m_net->Open();
  //: What the hint button would do, read by a screen reader after "Hint: ".
  QString hintText = tr("no hint now");
  if (m_game.PersonToMove())
    hintText = game.whiteToMove ? tr("shows a move for White") : tr("shows a move for Black");
  // A hint that stands is the button's value until the game moves on: "Hint: 1, 2, 0 · White
  // wins by force".
  const CAdvice advice = m_computer->Advice();
  if (advice.kind == CAdvice::kHint) hintText = AdviceValue(advice);
  const struct {
    unsigned id;
    QString text;
  } descriptions[] = {
      //: The background colour button's value, read by a screen reader: %1 is a colour's name
      //: ("black", "sea green"), its name alone.
      {ID_BACKGROUND_COLOR, tr("Background color: %1").arg(ColorName(m_bgIndex[slot]))},
      {ID_FOREGROUND_COLOR, tr("Line color: %1").arg(ColorName(m_fgIndex[slot]))},
      //: %1 from 1 to 10: each cube's side in tenths of the distance between places.
      {ID_CUBE_RELATIVE_SIZE, tr("Cube size: %1 tenths of the spacing").arg(s.m_relSize[0] + 1)},
      //: %1 is the lattice's scale, 0.2 to 1.8 in steps of 0.2.
      {ID_CUBES_ABSOLUTE_SIZE, tr("Zoom: %1").arg(m_absSize * 0.2 + 1.0, 0, 'f', 1)},
      {ID_GAME_ON, m_cubes.m_gameOn == 1 ? tr("Game on: a game is on") : tr("Game on: no game")},
      {ID_ADJUST_LINE_LENGTH, tr("Winning length: %1").arg(s.WinningLength())},
      {ID_NUMBER_OF_CUBES, tr("Number of cubes: %1").arg(s.m_n)},
      {ID_THREE_DIMENSIONS, tr("3 dimensions game: %1").arg(onOff(s.m_threeD != 0))},
      {ID_LOSE_TO_WIN, tr("Lose to win: %1").arg(onOff(s.m_loseToWin != 0))},
      {ID_COMPUTER_PLAYER, tr("Computer player: %1").arg(computer)},
      {ID_COMPUTER_STRENGTH, tr("Computer strength: %1 of 4").arg(m_computer->Strength())},
      {ID_UNDO_MOVE, tr("Undo move: %1").arg(undoText)},
      {ID_HINT, tr("Hint: %1").arg(hintText)},
      //: The network button's value, read by a screen reader.
      {ID_OPEN_NET,
       netOpen ? tr("Open net: a network game is open") : tr("Open net: no network game")},
      //: The message button's value, read by a screen reader: what it does.
      {ID_MESSAGE, tr("Message: sends up to 15 characters to the other player")},
      //: The player buttons' values in a network game, read by a screen reader.
      {ID_PLAYER_WHITE, tr("Player is white: White to move")},
      {ID_PLAYER_BLACK, tr("Player is black: Black to move")},
  };
  for (const auto& d : descriptions) {
    QAction* action = m_buttonActions.value(d.id, nullptr);
    QWidget* button = action != nullptr ? m_wndToolBar->widgetForAction(action) : nullptr;
    // Set only when it changed: each change is an event a screen reader may speak.
    if (button != nullptr && button->accessibleDescription() != d.text)
      button->setAccessibleDescription(d.text);
  }
}

void CMainFrame::DescribeBoard() {
  if (m_wndView == nullptr) return;
  // Made again only when the game or the cursor changed: most refreshes are heartbeats that
  // change neither, and the text would cost allocations every frame.
  const GameSnapshot game = m_game.Snapshot();
  const PlaceCoords at = m_cubes.CursorPlace();
  const int cursor[4] = {m_cubes.m_cursorShown, at.i, at.j, at.k};
  const CAdvice advice = m_computer->Advice();
  if (m_described && game.SamePosition(m_describedGame) && game.end == m_describedGame.end &&
      std::equal(cursor, cursor + 4, m_describedCursor) && advice == m_describedAdvice)
    return;
  m_described = true;
  m_describedGame = game;
  std::copy(cursor, cursor + 4, m_describedCursor);
  m_describedAdvice = advice;
  m_wndView->SetBoardText(BoardDescription(m_cubes, game, advice));
}
