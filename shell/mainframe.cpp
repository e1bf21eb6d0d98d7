// The main frame: building it, the heartbeat, Refresh, attaching the scene, the status line.
#include "shell/mainframe.h"

#include <malloc.h>

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <climits>
#include <cstring>

#include "shell/cubeview.h"
#include "shell/toolbarkeys.h"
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
  if (g_mainFrame != nullptr) g_mainFrame->Wake();
  if (m_dirty != kNoChange && (g_mainFrame == nullptr || g_mainFrame->Exposed())) {
    if (g_mainFrame != nullptr) g_mainFrame->Refresh(0);
    RenderFrame(1);
    if (m_changePause != nullptr) m_changePause(2);
  } else if ((message == WM_CHAR || message == WM_KEYDOWN) && g_mainFrame != nullptr) {
    // A typed character shows in the status line at once; nothing else needs drawing.
    g_mainFrame->ShowStatus();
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
      m_game(m_cubes) {
  g_mainFrame = this;
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &CMainFrame::OnTimer);
  m_cubes.m_controller = &m_game;
  m_computer = new CComputerSeat(m_game, this);
  // A move of the computer's shows at once, with the buttons that follow the turn.
  connect(&m_game, &CGameController::SeatMoved, this, [this]() { Refresh(1); });
  // A hint blinks on a board that may be at rest.
  connect(&m_game, &CGameController::HintShown, this, &CMainFrame::Wake);
  // The computer's advice shows in the status line, the hint button's value and the board's
  // description as soon as it is given.
  connect(m_computer, &CComputerSeat::AdviceGiven, this, [this]() {
    ShowStatus();
    DescribeBoard();
  });
  // What Undo move and Hint would do follows the game.
  connect(&m_game, &CGameController::Changed, this, [this]() {
    if (m_wndToolBar != nullptr) DescribeButtons();
  });
  m_net = new CNetGame(*this, this);
  connect(m_net, &CNetGame::StatusChanged, this, &CMainFrame::ShowNetStatus);
  // The network game's status follows the turn and the end of a game, whoever moved. Connected
  // after the network game's own handler of the same signal, so it reads the game's new state.
  connect(&m_game, &CGameController::Changed, this, [this]() {
    if (m_net->Open()) ShowNetStatus();
  });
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
  m_toolbarKeys = new CToolbarKeys(m_wndToolBar, m_wndView, this);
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
  Wake();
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
  // A view that is not shown gets no frame: its animation, flash and hint wait where they are.
  if (m_exposed) m_cubes.RenderFrame(1);
  // After the frame, so a game decided by its pick shows its result at once.
  ShowStatus();
  DescribeBoard();
  // The heartbeat leaves the network status alone: the game's changes and the network game's
  // own news bring it up to date.
  if (updateToolbar > 0 && m_net != nullptr && m_net->Open()) ShowNetStatus();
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

namespace {

// The scene's results in its own words (CCubes::m_result), shown in the user's language.
const char* const kResults[] = {
    //: The status line after a game: White completed the line. White and Black are the
    //: players' names, as chess players say them.
    QT_TRANSLATE_NOOP("CMainFrame", "White wins"),
    //: The status line after a game under the "Lose to win" rule: White completed a line.
    QT_TRANSLATE_NOOP("CMainFrame", "White loses"),
    //: The status line after a game: Black completed the line.
    QT_TRANSLATE_NOOP("CMainFrame", "Black wins"),
    //: The status line after a game under the "Lose to win" rule: Black completed a line.
    QT_TRANSLATE_NOOP("CMainFrame", "Black loses"),
    //: The status line after a game that filled every place without a line.
    QT_TRANSLATE_NOOP("CMainFrame", "Draw"),
};

}  // namespace

QString CMainFrame::StatusText() const {
  // m_result is read to its 16-byte end at most, terminated or not.
  const QByteArray result(m_cubes.m_result, static_cast<qsizetype>(qstrnlen(
                                                m_cubes.m_result, sizeof m_cubes.m_result)));
  QString shownResult = QString::fromLatin1(result);
  for (const char* known : kResults)
    if (result == known) shownResult = tr(known);

  QString text = shownResult;
  if (m_gameStarted != 0) {
    // The rule as set, N - m_lineAdjust and at least 2, not kept below 8 as the game keeps it:
    // a stray adjustment shows as what it is.
    long long length = static_cast<long long>(m_cubes.m_n) - m_cubes.m_lineAdjust;
    if (length < 2) length = 2;
    // Qt's plural forms take an int. A length beyond it (only a scene whose fields were set
    // from outside has one) is counted as the number of its last nine digits, which has the
    // same plural form in every language, and then written out whole.
    const int count = length <= INT_MAX ? static_cast<int>(length)
                                        : static_cast<int>(1000000000 + length % 1000000000);
    QString rule = m_cubes.m_loseToWin != 0
                       //: The rule of the game in the status line: whoever completes a straight
                       //: line of %n cubes loses ("Lose to win" is on). Short: the status line
                       //: of the 400 pixel wide window holds it with the result after it.
                       ? tr("%n in a row to lose", nullptr, count)
                       //: The rule of the game in the status line: whoever completes a straight
                       //: line of %n cubes wins. Short: the status line of the 400 pixel wide
                       //: window holds it with the result after it.
                       : tr("%n in a row to win", nullptr, count);
    if (count != length) rule.replace(QString::number(count), QString::number(length));
    text = shownResult.isEmpty()
               ? rule + ' '
               //: The status line after a decided game: the rule (%1, "3 in a row to win")
               //: and the result (%2, "White wins"). A separator may stand between them.
               : tr("%1 %2").arg(rule, shownResult);
    // While the computer's advice stands (an open game only) it takes the rule's place.
    const CAdvice advice = m_computer != nullptr ? m_computer->Advice() : CAdvice{};
    if (advice.kind == CAdvice::kHint)
      //: The hint button's value, read by a screen reader ("Hint: shows a move for White"),
      //: and the status line after a hint: its place and what the engine knows of the game
      //: ("Hint: 1, 2, 0 · White wins by force", or the place alone, "Hint: 1, 2, 0").
      text = tr("Hint: %1").arg(AdviceValue(advice));
    else if (advice.kind == CAdvice::kMove)
      //: The status line after the computer's move when it has found a forced win: its place
      //: and the verdict (%1, "2, 2, 0 · Black wins by force").
      text = tr("Computer: %1").arg(AdviceValue(advice));
  }

  // The line being typed, or the last typed command that was not understood, follows; control
  // characters show as ^X so the pane stays one line. Both are at most 14 characters.
  const bool typing = m_cubes.m_input[0] != '\0';
  const char* typed = typing ? m_cubes.m_input : m_cubes.m_unknownTyped;
  if (typed[0] == '\0') return text;
  QString shownTyped;
  for (int n = 0; n < 15 && typed[n] != '\0'; ++n) {
    const unsigned char c = static_cast<unsigned char>(typed[n]);
    if (c >= 128 && c < 160) {
      shownTyped += '?';
    } else if (c < 32 || c == 127) {
      shownTyped += '^';
      shownTyped += QChar(c == 127 ? '?' : c + 64);
    } else {
      shownTyped += QChar(c);  // Latin-1, as the scene reads typed bytes
    }
  }
  const QString mark = typing
                           //: The status line while a command is typed: %1 is the line so far.
                           ? tr("> %1").arg(shownTyped)
                           //: The status line after a typed command that was not understood:
                           //: %1 is the command.
                           : tr("> %1 ?").arg(shownTyped);
  return text.isEmpty() ? mark : text + ' ' + mark;
}

void CMainFrame::FormatStatus(char (&text)[64]) const {
  const QByteArray bytes = StatusText().toUtf8();
  // Cut to the buffer at the end of a character, never inside one.
  qsizetype size = std::min<qsizetype>(bytes.size(), sizeof text - 1);
  while (size > 0 && size < bytes.size() && (bytes[size] & 0xC0) == 0x80) --size;
  std::memcpy(text, bytes.constData(), static_cast<std::size_t>(size));
  text[size] = '\0';
}

void CMainFrame::ShowStatus() {
  const CAdvice advice = m_computer != nullptr ? m_computer->Advice() : CAdvice{};
  StatusInputs now{m_gameStarted,
                   m_cubes.m_n,
                   m_cubes.m_lineAdjust,
                   m_cubes.m_loseToWin,
                   {static_cast<int>(advice.kind), advice.place, advice.winner, advice.mover},
                   {},
                   {},
                   {}};
  std::memcpy(now.result, m_cubes.m_result, sizeof now.result);
  std::memcpy(now.input, m_cubes.m_input, sizeof now.input);
  std::memcpy(now.unknownTyped, m_cubes.m_unknownTyped, sizeof now.unknownTyped);
  // The record has no padding, so its bytes compare as its fields do.
  static_assert(sizeof(StatusInputs) == 8 * sizeof(int) + 48, "StatusInputs has padding");
  if (m_statusShown && std::memcmp(&now, &m_statusInputs, sizeof now) == 0) return;
  const bool adviceChanged =
      !m_statusShown || std::memcmp(now.advice, m_statusInputs.advice, sizeof now.advice) != 0;
  m_statusInputs = now;
  m_statusShown = true;
  SetPaneText(StatusText());
  // The hint button's value tells the hint that stands.
  if (adviceChanged && m_wndToolBar != nullptr) DescribeButtons();
}

void CMainFrame::SetPaneText(const QString& text) {
  if (m_statusPane == nullptr) return;
  // The label is rewritten only when the text changes.
  if (m_statusPane->text() != text) m_statusPane->setText(text);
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

void CMainFrame::OnTimer() {
  // The heartbeat stops itself only when it runs: tests that beat by hand keep their timer off.
  const bool running = m_timer.isActive();
  if (!m_exposed) {
    if (running) {
      m_timer.stop();
      m_asleep = true;
    }
    return;
  }
  // One frame is drawn in the state of rest before the heartbeat stops: it is the picture
  // every later frame would repeat.
  const bool restBefore = AtRest();
  Refresh(0);
  if (running && restBefore && AtRest()) {
    m_timer.stop();
    m_asleep = true;
  }
}

void CMainFrame::Wake() {
  if (!m_asleep || !m_exposed) return;
  m_asleep = false;
  m_timer.start(kTimerPeriodMs);
}

bool CMainFrame::AtRest() const {
  const CFrameCubes& s = m_cubes;
  return s.m_still == 1 && s.m_blink <= 0 && s.m_hintBlink <= 0 && s.m_drag == CCubes::kDragNone &&
         s.m_dirty == CCubes::kNoChange && m_gamePending == 0 && m_sceneState != 0;
}

void CMainFrame::SetExposed(bool exposed) {
  if (exposed == m_exposed) return;
  m_exposed = exposed;
  if (!exposed) return;  // the next heartbeat stops itself
  Wake();
  // The picture the view shows was made before it was hidden: the next one comes at once.
  if (m_sceneState != 0) Refresh(0);
}

void CMainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window system says through the window's expose events whether the frame can be seen.
  if (!m_watchingWindow && windowHandle() != nullptr) {
    windowHandle()->installEventFilter(this);
    m_watchingWindow = true;
  }
}

void CMainFrame::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  SetExposed(false);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle())
    SetExposed(windowHandle()->isExposed());
  return QMainWindow::eventFilter(watched, event);
}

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
