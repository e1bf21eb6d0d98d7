// The toolbar: its 16 items, the button states, the command handlers and the help page.
#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLayout>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <cstring>

#include "res/strings.h"
#include "shell/netgame.h"
#include "shell/mainframe.h"

namespace {

struct ToolbarItem {
  unsigned id;        // 0: a separator
  const char* image;  // under :/toolbar/
  void (CMainFrame::*handler)();
  const char* keys;  // the shortcut named in the tooltip, or null
};

// The nine setting buttons, the player and help buttons (shown only in a network game, or
// never), then the play group with the network game's buttons at its end.
const ToolbarItem kToolbarItems[] = {
    {ID_BACKGROUND_COLOR, "background", &CMainFrame::OnBackgroundColor, nullptr},
    {ID_FOREGROUND_COLOR, "foreground", &CMainFrame::OnForegroundColor, nullptr},
    {ID_CUBE_RELATIVE_SIZE, "relsize", &CMainFrame::OnCubeRelativeSize, nullptr},
    {ID_CUBES_ABSOLUTE_SIZE, "abssize", &CMainFrame::OnCubesAbsoluteSize, nullptr},
    {0, nullptr, nullptr, nullptr},
    {ID_GAME_ON, "gameon", &CMainFrame::OnGameOn, "Ctrl+N"},
    {ID_ADJUST_LINE_LENGTH, "linelength", &CMainFrame::OnAdjustLineLength, nullptr},
    {ID_NUMBER_OF_CUBES, "numcubes", &CMainFrame::OnNumberOfCubes, nullptr},
    {ID_THREE_DIMENSIONS, "threed", &CMainFrame::OnThreeDimensions, nullptr},
    {ID_LOSE_TO_WIN, "losetowin", &CMainFrame::OnLoseToWin, nullptr},
    {0, nullptr, nullptr, nullptr},
    {ID_PLAYER_BLACK, "playerblack", &CMainFrame::OnNoAction, nullptr},
    {ID_PLAYER_WHITE, "playerwhite", &CMainFrame::OnNoAction, nullptr},
    {ID_HELP, "help", &CMainFrame::OnHelp, nullptr},
    {ID_COMPUTER_PLAYER, "computer", &CMainFrame::OnComputerPlayer, nullptr},
    {ID_COMPUTER_STRENGTH, "strength3", &CMainFrame::OnComputerStrength, nullptr},
    {ID_UNDO_MOVE, "undo", &CMainFrame::OnUndoMove, "Ctrl+Z"},
    {ID_HINT, "hint", &CMainFrame::OnHint, "Ctrl+H"},
    {ID_OPEN_NET, "opennet", &CMainFrame::OnOpenNet, nullptr},
    {ID_MESSAGE, "message", &CMainFrame::OnMessage, nullptr},
};

}  // namespace

QIcon ToolbarIcon(const char* name) {
  // The 2x rendering beside the image keeps it sharp on a screen of two device pixels per
  // pixel; Qt picks the one that fits the screen.
  QIcon icon(QPixmap(QString(":/toolbar/%1.xpm").arg(QLatin1String(name))));
  QPixmap image2x(QString(":/toolbar/%1@2x.xpm").arg(QLatin1String(name)));
  if (!image2x.isNull()) {
    image2x.setDevicePixelRatio(2.0);
    icon.addPixmap(image2x);
  }
  return icon;
}

namespace {

// One step of a cycle: one more, or the first value after the last.
int Step(int value, int first, int last) { return value >= last ? first : value + 1; }

}  // namespace

bool CMainFrame::LoadToolBar() {
  m_wndToolBar->setMovable(false);
  m_wndToolBar->setFloatable(false);
  m_wndToolBar->setIconSize(QSize(16, 15));
  m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const ToolbarItem& item : kToolbarItems) {
    if (item.id == 0) {
      m_wndToolBar->addSeparator();
      continue;
    }
    const QPixmap image(QString(":/toolbar/%1.xpm").arg(QLatin1String(item.image)));
    const char* text = LoadStringText(item.id);
    if (image.isNull() || text == nullptr) return false;
    QString tooltip = QCoreApplication::translate("Toolbar", text);
    const QString name = tooltip;  // what a screen reader calls it: no shortcut in it
    // The shortcut as the user's language names its keys ("Strg+N" in German).
    if (item.keys != nullptr)
      tooltip += QString(" (%1)").arg(
          QKeySequence(QLatin1String(item.keys)).toString(QKeySequence::NativeText));

    QAction* action = m_wndToolBar->addAction(ToolbarIcon(item.image), tooltip);
    action->setData(item.id);
    action->setToolTip(tooltip);
    // Checkable, so a button can be shown pushed in; Refresh decides the state after every
    // command, whatever the click did to it.
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, item.handler);
    m_buttonActions.insert(item.id, action);
    // Raised buttons, as on a classic toolbar, not flat ones.
    if (auto* button = qobject_cast<QToolButton*>(m_wndToolBar->widgetForAction(action))) {
      button->setAutoRaise(false);
      button->setAccessibleName(name);
    }
  }
  return true;
}

namespace {

void ApplyButtonState(QAction* action, bool pressed, bool hidden) {
  action->setVisible(!hidden);
  action->setEnabled(!hidden);
  action->setChecked(!hidden && pressed);
}

}  // namespace

void SetButtonState(QToolBar* toolbar, unsigned id, bool pressed, bool hidden) {
  if (toolbar == nullptr) return;
  for (QAction* action : toolbar->actions()) {
    if (action->isSeparator() || action->data().toUInt() != id) continue;
    ApplyButtonState(action, pressed, hidden);
    return;
  }
}

void CMainFrame::SetButtonStates(int slot) {
  const CFrameCubes& s = m_cubes;
  // The frame keeps its buttons' actions, so no state needs a search of the toolbar.
  const auto set = [this](unsigned id, bool pressed, bool hidden) {
    if (QAction* action = m_buttonActions.value(id, nullptr))
      ApplyButtonState(action, pressed, hidden);
  };
  set(ID_BACKGROUND_COLOR, m_bgIndex[slot] != 0, false);
  set(ID_FOREGROUND_COLOR, m_fgIndex[slot] != 1, false);
  set(ID_CUBE_RELATIVE_SIZE, s.m_relSize[0] != 9, false);
  set(ID_CUBES_ABSOLUTE_SIZE, m_absSize != 0, false);
  set(ID_GAME_ON, m_gameOnSeen != 0, false);
  set(ID_ADJUST_LINE_LENGTH, s.m_lineAdjust != 0, false);
  set(ID_NUMBER_OF_CUBES, s.m_n != 6, false);
  set(ID_THREE_DIMENSIONS, s.m_threeD != 0, false);
  set(ID_LOSE_TO_WIN, s.m_loseToWin != 0, false);
  const bool netOpen = m_net != nullptr && m_net->Open();
  set(ID_OPEN_NET, netOpen, false);
  set(ID_MESSAGE, false, !netOpen);
  // The player buttons show whose turn it is in a network game.
  const bool netTurn = s.m_gameOn == 1 && s.m_slot == 0 && s.m_netOpen != 0;
  const bool whiteToMove = s.WhiteToMove();
  const bool blackToMove = (s.m_corners & 8) != 0 && !whiteToMove;
  set(ID_PLAYER_WHITE, false, !(netTurn && whiteToMove));
  set(ID_PLAYER_BLACK, false, !(netTurn && blackToMove));
  set(ID_HELP, false, true);
  // The play group: the computer's side and strength show in their images and tooltips; Undo
  // and Hint work in a game only and are never shown pressed.
  set(ID_COMPUTER_PLAYER, m_computer->Side() != kComputerOff, false);
  set(ID_COMPUTER_STRENGTH, m_computer->Strength() != 3, false);
  set(ID_UNDO_MOVE, false, false);
  set(ID_HINT, false, false);
  ShowComputerSettings();
  DescribeButtons();
  // A network game shows up to three more buttons: the window grows so that none is cut off
  // (made smaller by hand, the toolbar's extension button holds the rest).
  if (netOpen && m_wndToolBar->layout() != nullptr) {
    m_wndToolBar->layout()->activate();
    const int wanted = m_wndToolBar->sizeHint().width();
    if (width() < wanted) resize(wanted, height());
  }
}

void CMainFrame::ShowComputerSettings() {
  static const char* const kSides[3] = {
      //: Tooltip of the computer player button while the computer plays no side.
      QT_TR_NOOP("Computer player: off"),
      //: Tooltip of the computer player button while the computer has the black cubes. Use
      //: the player's name as in "Black wins".
      QT_TR_NOOP("Computer player: plays Black"),
      //: Tooltip of the computer player button while the computer has the white cubes. Use
      //: the player's name as in "White wins".
      QT_TR_NOOP("Computer player: plays White"),
  };
  static const char* const kSideImages[3] = {"computer", "computer-black", "computer-white"};
  // The seat keeps both within their ranges.
  const int side = m_computer->Side();
  const int strength = m_computer->Strength();
  if (QAction* a = m_buttonActions.value(ID_COMPUTER_PLAYER, nullptr)) {
    a->setIcon(ToolbarIcon(kSideImages[side]));
    a->setToolTip(tr(kSides[side]));
  }
  if (QAction* a = m_buttonActions.value(ID_COMPUTER_STRENGTH, nullptr)) {
    const QByteArray name = QByteArray("strength") + QByteArray::number(strength);
    a->setIcon(ToolbarIcon(name.constData()));
    //: Tooltip of the computer strength button: %1 is the level, 1 (a beginner beats it)
    //: to 4 (full strength).
    a->setToolTip(tr("Computer strength: %1 of 4").arg(strength));
  }
}

void CMainFrame::OnBackgroundColor() {
  m_bgIndex[0] = Step(m_bgIndex[0], 0, 14);
  m_cubes.m_bg[0] = CycleColor(m_bgIndex[0]);
  Refresh(1);
}

void CMainFrame::OnForegroundColor() {
  m_fgIndex[0] = Step(m_fgIndex[0], 0, 14);
  m_cubes.m_fg[0] = CycleColor(m_fgIndex[0]);
  Refresh(1);
}

void CMainFrame::OnCubeRelativeSize() {
  m_cubes.m_relSize[0] = Step(m_cubes.m_relSize[0], 0, 9);
  Refresh(1);
}

void CMainFrame::OnCubesAbsoluteSize() {
  m_absSize = Step(m_absSize, -4, 4);
  Refresh(1);
}

void CMainFrame::OnGameOn() {
  // In a network game a new game is an offer to the other player.
  if (m_net->Open() && m_gameStarted != 0) return m_net->OfferNew();
  if (m_gameStarted == 0) {
    m_gameStarted = 1;
    m_fgIndex[0] = m_fgIndex[1] = 3;
    m_bgIndex[0] = m_bgIndex[1] = 2;
    for (int n = 0; n < 4; ++n) {
      m_cubes.m_bg[n] = CycleColor(2);
      m_cubes.m_fg[n] = CycleColor(m_fgIndex[0]);
    }
    m_cubes.m_n = 3;
    m_cubes.m_threeD = 0;
  }
  m_cubes.m_blink = 0;
  m_gamePending = 1;
  m_gameOnSeen = 1;
  Refresh(1);
}

void CMainFrame::OnAdjustLineLength() {
  m_cubes.m_lineAdjust = Step(m_cubes.m_lineAdjust, 0, 4);
  Refresh(1);
}

void CMainFrame::OnNumberOfCubes() {
  m_cubes.m_n = Step(m_cubes.m_n, 2, 6);
  m_cubes.RunCommands("c1*** cl***", 0);
  // Every place is free again: the moves so far can no longer be taken back.
  m_cubes.m_moveCount = m_cubes.m_redoCount = 0;
  Refresh(1);
}

void CMainFrame::OnThreeDimensions() {
  m_cubes.m_threeD = Step(m_cubes.m_threeD, 0, 1);
  if (m_cubes.m_threeD == 1) m_cubes.RunCommands("fa45 fb45", 0);
  Refresh(1);
}

void CMainFrame::OnLoseToWin() {
  m_cubes.m_loseToWin = Step(m_cubes.m_loseToWin, 0, 1);
  Refresh(1);
}

void CMainFrame::OnHelp() {
  // The help page lies in the current directory; whether it opens is not reported.
  RunShellOpen("m411_.htm", nullptr);
}

void CMainFrame::OnNoAction() {}

int RunShellOpen(const char* file, const char* verb) {
  if (file == nullptr || file[0] == '\0') return -1;
  if (verb != nullptr && std::strcmp(verb, "open") != 0) return -1;
  QString path = QString::fromLocal8Bit(file);
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QFileInfo info(QDir::current(), path);
  if (!info.exists()) return -1;
  // A URL of the file itself: no command line is ever built from the name.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? 1 : -1;
}
