// The play buttons and conveniences of the frame: the computer player, hints, taking moves back
// and playing them again, the keys a desktop user expects, and the user guide behind F1.
#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>

#include "shell/mainframe.h"
#include "shell/netdialog.h"
#include "shell/netgame.h"
#include "shell/toolbarkeys.h"

namespace {

// Shown when no viewer can open the guide: enough to find one's way.
//: The short help shown by F1 when no viewer can open the user guide. The commands (fa45,
//: ns3, tm, np2) are typed as they stand; name the keys as the toolbar's tooltips do in your
//: language (German: Strg+N), and the buttons by their tooltips ("Game on", "3 dimensions
//: game").
const char* const kBuiltInHelp = QT_TRANSLATE_NOOP(
    "CMainFrame",
    "Cubilon: a lattice of cubes and a k-in-a-row game.\n\n"
    "Type a command and press Enter, for example fa45 (an angle), ns3 (three cubes a side) "
    "or tm (still view). Game on (Ctrl+N) starts a game: White and Black click free places in "
    "turn, and a straight line of the winning length decides it. Ctrl+Z takes a move back, "
    "Ctrl+Shift+Z plays it again, Ctrl+H shows a hint, Ctrl+Q quits.\n\n"
    "In the still view a left drag turns the lattice (with 3 dimensions game on) and a right "
    "drag pulls a slice (type np2 first).\n\n"
    "Keyboard play: in a game the arrow keys show and move a cursor over the places (Page Up "
    "and Page Down move it in depth in three dimensions), and Space or Enter plays the place "
    "under it. F6 moves between the board and the toolbar; there the arrows and Tab choose a "
    "button, Space or Enter presses it and Escape goes back. Screen readers find every "
    "button's name and value and the board's description of the game and the cursor's place. "
    "The README and 'man 6 cubilon' say more.");

}  // namespace

bool OpenUrlWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

QList<QUrl> UserGuideUrls() {
  const QDir bin(QCoreApplication::applicationDirPath());
  QList<QUrl> urls;
  for (const char* relative : {"../share/doc/cubilon/README.md", "../../README.md"}) {
    const QFileInfo file(bin.filePath(QLatin1String(relative)));
    if (file.isFile()) urls << QUrl::fromLocalFile(file.canonicalFilePath());
  }
  urls << QUrl("man:cubilon(6)");
  return urls;
}

void CMainFrame::AddShortcuts() {
  struct Shortcut {
    QKeySequence keys;
    void (CMainFrame::*handler)();
  };
  const Shortcut shortcuts[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Z), &CMainFrame::OnUndoMove},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &CMainFrame::OnRedoMove},
      {QKeySequence(Qt::CTRL | Qt::Key_N), &CMainFrame::OnGameOn},
      {QKeySequence(Qt::CTRL | Qt::Key_Q), &CMainFrame::OnQuit},
      {QKeySequence(Qt::Key_F1), &CMainFrame::OnUserGuide},
      {QKeySequence(Qt::CTRL | Qt::Key_H), &CMainFrame::OnHint},
      {QKeySequence(Qt::Key_F6), &CMainFrame::OnSwitchPane},
      {QKeySequence(Qt::SHIFT | Qt::Key_F6), &CMainFrame::OnSwitchPane},
  };
  // Window-wide, so they work while the view has the focus; a shortcut is taken before the
  // view would turn the key into a typed character.
  for (const Shortcut& s : shortcuts) {
    auto* action = new QAction(this);
    action->setShortcut(s.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    const auto handler = s.handler;
    connect(action, &QAction::triggered, this, [this, handler]() { (this->*handler)(); });
    addAction(action);
  }
}

void CMainFrame::OnUndoMove() {
  // In a network game taking a move back is an offer to the other player.
  if (m_net->Open()) return m_net->OfferUndo();
  if (m_game.Undo()) Refresh(1);
}

void CMainFrame::OnRedoMove() {
  if (m_net->Open()) return;
  if (m_game.Redo()) Refresh(1);
}

void CMainFrame::OnComputerPlayer() {
  // In a network game the computer plays this window's colour or not at all.
  if (m_net->Open())
    m_net->SetComputerPlays(!m_net->ComputerPlays());
  else
    m_computer->CycleSide();
  Refresh(1);
}

void CMainFrame::OnComputerStrength() {
  m_computer->CycleStrength();
  Refresh(1);
}

void CMainFrame::OnHint() { m_computer->Hint(); }

void CMainFrame::OnQuit() { close(); }

void CMainFrame::OnSwitchPane() {
  if (m_toolbarKeys != nullptr) m_toolbarKeys->SwitchPane();
}

void CMainFrame::OnUserGuide() {
  for (const QUrl& url : UserGuideUrls())
    if (m_openUrl != nullptr && m_openUrl(url)) return;
  // No viewer took any of them: a short help of our own, not modal, so the lattice goes on.
  if (m_helpBox == nullptr) {
    //: Title of the window with the short help.
    m_helpBox = new QMessageBox(QMessageBox::Information, tr("Cubilon help"), tr(kBuiltInHelp),
                                QMessageBox::Close, this);
    m_helpBox->setModal(false);
  }
  m_helpBox->show();
  m_helpBox->raise();
}

void CMainFrame::OnOpenNet() {
  if (m_netDialog == nullptr) m_netDialog = new CNetDialog(*m_net, this);
  m_netDialog->Present(false);
  Refresh(1);
}

void CMainFrame::OnMessage() {
  if (!m_net->Open()) return;
  if (m_netDialog == nullptr) m_netDialog = new CNetDialog(*m_net, this);
  m_netDialog->Present(true);
}
