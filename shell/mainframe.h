// The main frame: toolbar, view, one-pane status line, the scene, its heartbeat and commands.
#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QTimer>
#include <QUrl>
#include <cstdint>

#include "scene/cubes.h"
#include "shell/computerseat.h"
#include "shell/gamecontrol.h"

class CCubeView;
class CToolbarKeys;
class CNetDialog;
class CNetGame;
class QAction;
class QLabel;
class QMenu;
class QMessageBox;
class QStatusBar;
class QToolBar;

// Opens a URL with QDesktopServices: the frame's way to the desktop's viewer.
bool OpenUrlWithDesktop(const QUrl& url);

// The frame's scene: every input event that asks for a redraw gets two frames at once, and every
// change of the game reaches the game controller.
class CFrameCubes : public CCubes {
 public:
  int OnChange(int level, unsigned message) override;
  void OnGameChanged() override;

  CGameController* m_controller = nullptr;  // the frame's, set by the frame
  // The pause after an input-driven redraw, 2 ms; benchmarks and tests set it to null.
  void (*m_changePause)(std::uint32_t milliseconds) = Sleep;
};

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  CMainFrame();
  ~CMainFrame() override;

  CMainFrame(const CMainFrame&) = delete;
  CMainFrame& operator=(const CMainFrame&) = delete;

  // Gives the frame its title and builds it (OnCreate); false when a part cannot be made.
  bool Create(const char* title);

  // Builds the view, toolbar and status bar, publishes the scene, starts the heartbeat,
  // places the frame and runs the first refresh. 0 on success, -1 when a part cannot be made.
  int OnCreate();

  // One heartbeat: attach, zoom from the size step, pending game start, scale, one frame,
  // the status text; with updateToolbar > 0 the button states first.
  void Refresh(int updateToolbar);
  // Once: hands the scene the view window and its client size (which resets the scene).
  // Later, when the view's picture size changed, gives the scene that size (keeping its state).
  void AttachScene();
  // The view took a new picture size: the scene follows and the new picture shows at once.
  void OnViewResized();

  void OnSetFocus();
  // One heartbeat: a frame, unless the view is not shown. At rest (a still view where nothing
  // moves, flashes or blinks) and while the view is not shown the heartbeat stops itself; any
  // event that can change the picture starts it again (Wake).
  void OnTimer();
  void Wake();
  // Whether the view is shown on the screen: false from the window system's word that it is
  // not (unmapped, minimised) until it is shown again. Frames are drawn only while it is.
  bool Exposed() const { return m_exposed; }
  // Whether the heartbeat stopped itself, at rest or hidden.
  bool Asleep() const { return m_asleep; }

  // Toolbar commands.
  void OnBackgroundColor();
  void OnForegroundColor();
  void OnCubeRelativeSize();
  void OnCubesAbsoluteSize();
  void OnGameOn();
  void OnAdjustLineLength();
  void OnNumberOfCubes();
  void OnThreeDimensions();
  void OnLoseToWin();
  void OnHelp();
  void OnNoAction();

  // Play conveniences: take back the last move (Ctrl+Z) or play it again (Ctrl+Shift+Z),
  // open the user guide (F1). Ctrl+N is Game on, Ctrl+Q closes the window.
  void OnUndoMove();
  void OnRedoMove();
  void OnUserGuide();
  void OnQuit();
  // F6 and Shift+F6: the focus goes from the board to the toolbar and back.
  void OnSwitchPane();

  // The computer player: which side it plays (Off, Black, White, Off again) and how strongly
  // (1 .. 4), and a hint for the player to move.
  void OnComputerPlayer();
  void OnComputerStrength();
  void OnHint();
  // The computer's seat at the game, for the start options and tests.
  CComputerSeat& Computer() { return *m_computer; }

  // The network game: Open net shows its dialog (host, join, or leave the game open),
  // Message sends a short text to the peer; the player buttons only show whose turn it is.
  void OnOpenNet();
  void OnMessage();
  CNetGame& Net() { return *m_net; }
  CNetDialog* NetDialog() const { return m_netDialog; }
  // The network game's status pane shows its text, or hides while no network game is open.
  void ShowNetStatus();

  // The status text for the scene's present state, in the user's language: the rule and
  // result, or while it stands the computer's advice instead of the rule ("Hint: 1, 2, 0 ·
  // White wins by force"), then the line being typed ("> fa45") or a typed command not
  // understood ("> fq45 ?").
  QString StatusText() const;
  // The same as UTF-8 in a 64-byte buffer, cut at the end of a character where it is longer.
  void FormatStatus(char (&text)[64]) const;
  // Shows StatusText in the pane when the fields it is made of changed since it was last shown;
  // an unchanged state, as at most heartbeats, costs a comparison and allocates nothing.
  void ShowStatus();
  // Replaces the text of the one status pane.
  void SetPaneText(const QString& text);

  // The toolbar cannot be hidden or moved, so there is no toolbar menu.
  QMenu* createPopupMenu() override;

  // The scene's attachment: the view's window record (found at the first refresh) and 0 until
  // the scene was created on it, 1 after. AttachScene writes both.
  HWND m_hwndView;
  int m_sceneState;
  // Toolbar settings, per slot: entries of the colour cycle (0 .. 14) of the background and the
  // lines, and the size step -4 .. 4 (the zoom is 1 + 0.2 step). The button handlers write them
  // and the scene's colours and zoom follow.
  int m_bgIndex[2];
  int m_fgIndex[2];
  int m_absSize;
  // Game on: m_gameOnSeen is 1 once it was pressed (its button then stays pressed);
  // m_gamePending is 1 from a press to the next refresh, which starts the game; m_gameStarted
  // is 1 once the first game set the game colours and N 3, and the status line shows the rule.
  int m_gameOnSeen;
  int m_gamePending;
  int m_gameStarted;
  // The widgets, children of the frame; made by OnCreate.
  QStatusBar* m_wndStatusBar;
  QLabel* m_statusPane;  // the status bar's one pane
  QToolBar* m_wndToolBar;
  CCubeView* m_wndView;
  CFrameCubes m_cubes;  // the scene, published as g_inputScene while the frame lives
  QTimer m_timer;       // the 50 ms heartbeat
  // The game controller over the scene, and the computer's seat at it (a child of the frame).
  CGameController m_game;
  CComputerSeat* m_computer = nullptr;
  // The network game, a child of the frame; its status pane beside the scene's.
  CNetGame* m_net = nullptr;
  QLabel* m_netPane = nullptr;
  // Opens a URL in the desktop's viewer; true when a viewer took it. Tests put a recorder here.
  bool (*m_openUrl)(const QUrl& url) = OpenUrlWithDesktop;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // The button images and tooltips that show the computer's side and strength.
  void ShowComputerSettings();
  bool LoadToolBar();
  // The frame-wide shortcuts of the play conveniences.
  void AddShortcuts();
  void SetButtonStates(int slot);
  // The accessible descriptions of the buttons (each one's present value) and of the board;
  // run with the button states, at every change of the game, and by every refresh.
  void DescribeButtons();
  void DescribeBoard();
  // How many moves Undo move would take back now.
  int MovesToUndo() const;

  // Nothing on the screen can change until an event wakes the heartbeat.
  bool AtRest() const;
  // The window system showed or hid the view; a view shown again gets its picture at once.
  void SetExposed(bool exposed);

  bool m_exposed = true;          // see Exposed
  bool m_asleep = false;          // the heartbeat stopped itself; Wake starts it
  bool m_watchingWindow = false;  // the window's expose events reach eventFilter
  // The fields of the scene and the frame that StatusText reads, as ShowStatus last showed
  // them (m_statusShown: once it has).
  struct StatusInputs {
    int gameStarted, n, lineAdjust, loseToWin;
    int advice[4];  // the computer's advice that stands: kind, place, winner, mover
    char result[16], input[16], unknownTyped[16];
  };
  StatusInputs m_statusInputs{};
  // What the board's description was last made from: the game, the cursor (shown, i, j, k)
  // and the computer's advice, so that a heartbeat that changes none makes no new text.
  GameSnapshot m_describedGame;
  int m_describedCursor[4] = {-1, -1, -1, -1};
  CAdvice m_describedAdvice;
  bool m_described = false;
  bool m_statusShown = false;
  QMessageBox* m_helpBox = nullptr;  // the built-in help, made at its first use
  CNetDialog* m_netDialog = nullptr;  // made at the first Open net
  int m_netTurnShown = -1;            // the turn the player buttons last showed

  QHash<unsigned, QAction*> m_buttonActions;  // the toolbar's buttons by command id

 public:
  // The toolbar's keys and F6, made with the toolbar (a child of the frame).
  CToolbarKeys* m_toolbarKeys = nullptr;
};

// A toolbar image, :/toolbar/NAME.xpm with its NAME@2x.xpm rendering where there is one.
QIcon ToolbarIcon(const char* name);

// Sets one toolbar button: hidden buttons are also disabled, shown ones enabled and drawn
// pushed in while pressed.
void SetButtonState(QToolBar* toolbar, unsigned id, bool pressed, bool hidden);

// Asks the desktop to open a local file, relative to the current directory; verb null or
// "open". 1 when the request was accepted, -1 otherwise (no such file, no handler).
int RunShellOpen(const char* file, const char* verb);


// The user guide's places, in the order F1 tries them: the README installed beside the
// program, the one of the source tree the program was built in, then the man page.
QList<QUrl> UserGuideUrls();

extern CMainFrame* g_mainFrame;
extern CCubes* g_inputScene;
