// The main frame: building it, the heartbeat, Refresh, attaching the scene, the status line.
#include "shell/mainframe.h"

#include <malloc.h>

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "shell/cubeview.h"
#include "shell/netgame.h"

CMainFrame* g_mainFrame = nullptr;
CCubes* g_inputScene = nullptr;

namespace {

const int kTimerPeriodMs = 50;
const int kFrameX = 10, kFrameY = 10, kFrameWidth = 400, kFrameHeight = 500;
// The smallest view side the window keeps when made smaller.
const int kMinViewSide = 120;

}  // namespace

int CFrameCubes::OnChange(int level, unsigned message) {
  if (m_dirty != kNoChange) {
    if (g_mainFrame != nullptr) g_mainFrame->Refresh(0);
    RenderFrame(1);
    if (m_changePause != nullptr) m_changePause(2);
  } else if ((message == WM_CHAR || message == WM_KEYDOWN) && g_mainFrame != nullptr) {
    // A typed character shows in the status line at once; nothing else needs drawing.
    char text[64];
    g_mainFrame->FormatStatus(text);
    g_mainFrame->SetPaneText(text);
  }
  m_dirty = kNoChange;
  return level;
}

void CFrameCubes::OnGameChanged() {
  if (m_controller != nullptr) m_controller->Sync();
}

CMainFrame::CMainFrame()
    : m_hwndView(nullptr),
      m_sceneState(0),
      m_bgIndex{0, 0},
      m_fgIndex{1, 1},
      m_absSize(0),
      m_gameOnSeen(0),
      m_gamePending(0),
      m_gameStarted(0),
      m_wndStatusBar(nullptr),
      m_statusPane(nullptr),
      m_wndToolBar(nullptr),
      m_wndView(nullptr),
      m_game(m_cubes),
      m_paneText{} {
  g_mainFrame = this;
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &CMainFrame::OnTimer);
  m_cubes.m_controller = &m_game;
  m_computer = new CComputerSeat(m_game, this);
  // A move of the computer's shows at once, with the buttons that follow the turn.
  connect(&m_game, &CGameController::SeatMoved, this, [this]() { Refresh(1); });
  m_net = new CNetGame(*this, this);
  connect(m_net, &CNetGame::StatusChanged, this, &CMainFrame::ShowNetStatus);
  for (int n = 0; n < 4; ++n) {
    m_cubes.m_bg[n] = CycleColor(0);
    m_cubes.m_fg[n] = CycleColor(m_fgIndex[0]);
  }
}

CMainFrame::~CMainFrame() {
  m_timer.stop();
  // The network game goes first: its seat and socket must not outlive the controller's use.
  delete m_net;
  m_net = nullptr;
  delete m_computer;  // joins its worker's thread before the scene goes
  m_computer = nullptr;
  m_cubes.m_controller = nullptr;
  // The scene goes before the widgets; nothing may reach it or this frame afterwards.
  if (g_inputScene == &m_cubes) g_inputScene = nullptr;
  if (g_mainFrame == this) g_mainFrame = nullptr;
}

bool CMainFrame::Create(const char* title) {
  setWindowTitle(QString::fromLatin1(title));
  return OnCreate() == 0;
}

int CMainFrame::OnCreate() {
  m_wndView = new CCubeView(this);
  if (m_wndView->hostedWindow() == nullptr) return -1;
  connect(m_wndView, &CCubeView::PictureResized, this, &CMainFrame::OnViewResized);
  setCentralWidget(m_wndView);

  m_wndToolBar = new QToolBar(this);
  m_wndToolBar->setObjectName("toolbar");
  addToolBar(Qt::TopToolBarArea, m_wndToolBar);
  if (!LoadToolBar()) return -1;
  AddShortcuts();

  m_wndStatusBar = new QStatusBar(this);
  m_wndStatusBar->setObjectName("statusbar");
  setStatusBar(m_wndStatusBar);
  // The one pane, stretched over the whole bar.
  m_statusPane = new QLabel(m_wndStatusBar);
  m_statusPane->setObjectName("pane0");
  m_wndStatusBar->addWidget(m_statusPane, 1);
  // The network game's pane: the peer's words reach it, so it never reads them as markup.
  m_netPane = new QLabel(m_wndStatusBar);
  m_netPane->setObjectName("netpane");
  m_netPane->setAccessibleName(tr("Network game"));
  m_netPane->setTextFormat(Qt::PlainText);
  // A long status ("Waiting for a player on port 47474, code K7QX-2MPA") takes a second line
  // rather than being cut.
  m_netPane->setWordWrap(true);
  m_netPane->setVisible(false);
  m_wndStatusBar->addWidget(m_netPane, 2);

  g_inputScene = &m_cubes;
  m_timer.start(kTimerPeriodMs);

  // The window stands at (10, 10) with 400 x 500, decorations not counted: where no window
  // manager draws any (Xvfb, offscreen) that is the whole window, elsewhere the manager adds
  // them around it. Sizing the inside keeps the view's size known before the frame is shown.
  // The layout runs at once, so the attach of the first refresh sees the view's final size.
  setGeometry(kFrameX, kFrameY, kFrameWidth, kFrameHeight);
  ensurePolished();
  if (layout() != nullptr) layout()->activate();

  Refresh(1);
  // The window may be made smaller, but never so small that the toolbar is cut or the
  // lattice has no room. Measured once the refresh has hidden the buttons that are never
  // shown, which take no room.
  if (m_wndToolBar->layout() != nullptr) m_wndToolBar->layout()->activate();
  setMinimumSize(
      std::max(m_wndToolBar->sizeHint().width(), kMinViewSide),
      m_wndToolBar->sizeHint().height() + m_wndStatusBar->sizeHint().height() + kMinViewSide);
  return 0;
}

void CMainFrame::Refresh(int updateToolbar) {
  const int slot = m_cubes.ActiveSlot();
  // In a network game the player buttons follow the turn, whoever moved.
  if (m_net != nullptr && m_net->Open() && updateToolbar == 0 &&
      static_cast<int>(m_cubes.WhiteToMove()) != m_netTurnShown)
    updateToolbar = 1;
  if (updateToolbar > 0) {
    SetButtonStates(slot);
    m_netTurnShown = m_cubes.WhiteToMove();
  }
  AttachScene();
  m_cubes.m_zoom[slot] = m_absSize * 0.2 + 1.0;
  if (m_gamePending != 0) {
    m_game.NewGame();  // "ng1 tm1"
    m_gamePending = 0;
  }
  m_cubes.UpdateScale();
  m_cubes.RenderFrame(1);
  // After the frame, so a game decided by its pick shows its result at once.
  char text[64];
  FormatStatus(text);
  SetPaneText(text);
  if (m_net != nullptr && m_net->Open()) ShowNetStatus();
  // The buttons write the rule fields (N, the winning length, Lose to win) themselves: the
  // seats learn of such a change here. Every game step tells them itself.
  if (updateToolbar > 0) m_game.Sync();
}

void CMainFrame::AttachScene() {
  if (m_wndView == nullptr) return;
  if (m_hwndView == nullptr) {
    m_hwndView = m_wndView->hostedWindow();
    if (m_hwndView == nullptr) return;
  }
  if (m_sceneState != 0) {
    const QSize size = m_wndView->PictureSize();
    if (size.width() != m_cubes.m_width || size.height() != m_cubes.m_height)
      m_cubes.Resize(size.width(), size.height());
    return;
  }
  m_wndView->SyncClientSize();
  const QSize size = m_wndView->PictureSize();
  m_cubes.Create(0, 0, size.width(), size.height(), m_hwndView);
  m_cubes.RenderFrame(1);
  m_sceneState = 1;
}

void CMainFrame::OnViewResized() {
  if (m_sceneState == 0 || m_hwndView == nullptr || m_wndView == nullptr) return;
  // Also at an unchanged size: the view's picture was erased and must be copied whole.
  const QSize size = m_wndView->PictureSize();
  m_cubes.Resize(size.width(), size.height());
  Refresh(0);
  // The pictures of the old size went back to the allocator, Qt's as well as ours; buffers
  // of a few megabytes come from the heap, which keeps them unless told to give back what is
  // free. A resize is rare enough for that walk over the heap.
  malloc_trim(0);
}

void CMainFrame::FormatStatus(char (&text)[64]) const {
  // m_result is read to its 16-byte end at most, terminated or not.
  if (m_gameStarted != 0) {
    // The rule as set, N - m_lineAdjust and at least 2, not kept below 8 as the game keeps it:
    // a stray adjustment shows as what it is.
    long long length = static_cast<long long>(m_cubes.m_n) - m_cubes.m_lineAdjust;
    if (length < 2) length = 2;
    std::snprintf(text, sizeof text, "%lld in a row to %s %.16s", length,
                  m_cubes.m_loseToWin != 0 ? "lose" : "win", m_cubes.m_result);
  } else {
    std::snprintf(text, sizeof text, "%.16s", m_cubes.m_result);
  }

  // The line being typed, or the last typed command that was not understood, follows; control
  // characters show as ^X so the pane stays one line. Both are at most 14 characters.
  const bool typing = m_cubes.m_input[0] != '\0';
  const char* typed = typing ? m_cubes.m_input : m_cubes.m_unknownTyped;
  if (typed[0] == '\0') return;
  std::size_t at = std::strlen(text);
  auto put = [&](char c) {
    if (at + 1 < sizeof text) text[at++] = c;
  };
  if (at > 0) put(' ');
  put('>');
  put(' ');
  for (int n = 0; n < 15 && typed[n] != '\0'; ++n) {
    const unsigned char c = static_cast<unsigned char>(typed[n]);
    if (c >= 128 && c < 160) {
      put('?');
    } else if (c < 32 || c == 127) {
      put('^');
      put(static_cast<char>(c == 127 ? '?' : c + 64));
    } else {
      put(static_cast<char>(c));
    }
  }
  if (!typing) {
    put(' ');
    put('?');
  }
  text[at] = '\0';
}

void CMainFrame::SetPaneText(const char* text) {
  if (m_statusPane == nullptr) return;
  // The label is rewritten only when the text changes, not at every heartbeat.
  if (std::strncmp(text, m_paneText, sizeof m_paneText) == 0) return;
  std::snprintf(m_paneText, sizeof m_paneText, "%s", text);
  m_statusPane->setText(QString::fromLatin1(m_paneText));
}

void CMainFrame::ShowNetStatus() {
  if (m_netPane == nullptr || m_net == nullptr) return;
  const QString text = m_net->Open() ? m_net->Status() : QString();
  if (m_netPane->text() != text) m_netPane->setText(text);
  if (m_netPane->isVisible() != m_net->Open()) m_netPane->setVisible(m_net->Open());
}

void CMainFrame::OnSetFocus() {
  Refresh(1);
  if (m_wndView != nullptr) m_wndView->setFocus(Qt::ActiveWindowFocusReason);
}

void CMainFrame::OnTimer() { Refresh(0); }

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnSetFocus();
}

void CMainFrame::focusInEvent(QFocusEvent* event) {
  (void)event;
  OnSetFocus();
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A window larger than the screen shows no more than the screen, yet Qt would keep a
  // picture of all of it (gigabytes at the window system's largest size): it is put back
  // within the screen, as a window manager does with the size limit it is given.
  if (m_wndView == nullptr || !m_wndView->ScreenBound() || screen() == nullptr) return;
  const QSize limit = screen()->virtualSize();
  if (width() > limit.width() || height() > limit.height()) resize(size().boundedTo(limit));
}

QMenu* CMainFrame::createPopupMenu() { return nullptr; }
