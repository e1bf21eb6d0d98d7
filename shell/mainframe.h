// The main frame: toolbar, view, one-pane status line, the scene, its heartbeat and commands.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include "scene/cubes.h"

class CCubeView;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

// The frame's scene: every input event that asks for a redraw gets two frames at once.
class CFrameCubes : public CCubes {
 public:
  int OnChange(int level, unsigned message) override;
};

// The pause after an input-driven redraw, 2 ms; benchmarks and tests set it to null.
extern void (*g_changePause)(DWORD milliseconds);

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
  void OnTimer();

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

  // The status text for the scene's present state, into a 64-byte buffer.
  void FormatStatus(char (&text)[64]) const;
  // Replaces the text of the one status pane.
  void SetPaneText(const char* text);

  // The toolbar cannot be hidden or moved, so there is no toolbar menu.
  QMenu* createPopupMenu() override;

  HWND m_hwndView;
  int m_sceneState;
  int m_bgIndex[2];
  int m_fgIndex[2];
  int m_absSize;
  int m_gameOnSeen;
  int m_gamePending;
  int m_gameStarted;
  QStatusBar* m_wndStatusBar;
  QLabel* m_statusPane;
  QToolBar* m_wndToolBar;
  CCubeView* m_wndView;
  CFrameCubes m_cubes;
  QTimer m_timer;  // the 50 ms heartbeat

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool LoadToolBar();
  void SetButtonStates(int slot);

  char m_paneText[64];
};

// Sets one toolbar button: hidden buttons are also disabled, shown ones enabled and drawn
// pushed in while pressed.
void SetButtonState(QToolBar* toolbar, unsigned id, bool pressed, bool hidden);

// Asks the desktop to open a local file, relative to the current directory; verb null or
// "open". 1 when the request was accepted, -1 otherwise (no such file, no handler).
int RunShellOpen(const char* file, const char* verb);

extern CMainFrame* g_mainFrame;
extern CCubes* g_inputScene;
