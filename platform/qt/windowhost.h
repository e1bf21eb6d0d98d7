// A Qt widget that shows one of our window records and turns Qt input into our messages.
#pragma once

#include <QFrame>
#include <QImage>

#include "platform/win.h"

class QKeyEvent;
class QMouseEvent;

// Key-state flags of a pointer message (MK_...) from Qt's held buttons and modifiers.
WPARAM KeyStateFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// Packs a pointer position for a client area of the given size. Qt keeps reporting the
// pointer outside the widget while a button is held; such positions are clamped to the
// nearest client pixel, so the unsigned halves never wrap to huge values.
LPARAM PackClientPoint(double x, double y, int clientWidth, int clientHeight);

// The virtual-key code of the five keys that go to the scene as key-downs, or 0.
int VirtualKeyFromQt(int qtKey);

// Owns a window record (client area = the widget's contents, inside its frame), paints the
// record's picture whenever a copy into it announces itself, and hands every pointer and key
// event on as (message, wParam, lParam) to OnMessage.
class CWindowHost : public QFrame {
  Q_OBJECT

 public:
  explicit CWindowHost(const char* title, QWidget* parent = nullptr);
  ~CWindowHost() override;

  CWindowHost(const CWindowHost&) = delete;
  CWindowHost& operator=(const CWindowHost&) = delete;

  // The record shown here; null when it could not be made.
  HWND hostedWindow() const { return m_window; }

  // Gives the record the widget's present contents size in device pixels (the contents size
  // times the device pixel ratio, so one picture pixel is one screen pixel), erased to the
  // background colour when it changes, and no larger than the screen: pixels beyond it are
  // never seen. Runs at every resize; callers that need the size before the widget is first
  // shown (resize events wait until then) call it themselves.
  void SyncClientSize();

  // Whether the picture is kept within the screen's size (the default). A picture that goes
  // to a file rather than a screen may be as large as the window.
  void SetScreenBound(bool bound) { m_screenBound = bound; }
  bool ScreenBound() const { return m_screenBound; }

  // The device pixel ratio the picture is drawn at: device pixels per logical pixel.
  double PictureRatio() const;

 protected:
  // Receives every translated input message, in the order Qt delivers the events.
  virtual void OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Called after the record took a new client size (and lost its picture).
  virtual void OnClientResized();

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  static void PictureChanged(Window* window, void* context);
  void SendPointer(UINT message, const QMouseEvent* event);

  HWND m_window = nullptr;
  bool m_screenBound = true;
  // The picture wrapped without a copy; rebuilt only when the record's buffer moves or resizes.
  QImage m_image;
  const void* m_imageBits = nullptr;
};
