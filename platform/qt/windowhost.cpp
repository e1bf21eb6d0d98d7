// Shows a window record's picture in a QFrame and translates Qt pointer and key events.
#include "platform/qt/windowhost.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

WPARAM KeyStateFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  WPARAM flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

namespace {

// Clamps one coordinate into 0 .. size - 1, and into the 16 bits a message carries; NaN and
// infinities land on an edge, never in a cast.
unsigned ClampCoordinate(double v, int size) {
  const int last = std::min(std::max(size, 1), 0x10000) - 1;
  if (!(v >= 0.0)) return 0;  // negative or NaN
  if (v >= static_cast<double>(last)) return static_cast<unsigned>(last);
  return static_cast<unsigned>(std::floor(v));
}

}  // namespace

LPARAM PackClientPoint(double x, double y, int clientWidth, int clientHeight) {
  return MAKELPARAM(ClampCoordinate(x, clientWidth), ClampCoordinate(y, clientHeight));
}

int VirtualKeyFromQt(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Delete:
      return VK_DELETE;
    default:
      return 0;
  }
}

CWindowHost::CWindowHost(const char* title, QWidget* parent) : QFrame(parent) {
  m_window = CreateHostWindow(title, 0, 0);
  if (m_window != nullptr) {
    m_window->onPicture = &CWindowHost::PictureChanged;
    m_window->onPictureContext = this;
  }
  // Moves arrive with no button held too, as the scene expects of a window.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers every pixel of the contents itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CWindowHost::~CWindowHost() {
  if (m_window != nullptr) {
    m_window->onPicture = nullptr;
    m_window->onPictureContext = nullptr;
    DestroyWindow(m_window);
    m_window = nullptr;
  }
}

void CWindowHost::PictureChanged(Window* window, void* context) {
  // Only the part the copy changed is repainted, in logical pixels around its device pixels;
  // a copy that changed nothing sends nothing to the window system.
  CWindowHost* host = static_cast<CWindowHost*>(context);
  const RECT& c = window->changed;
  if (c.left >= c.right || c.top >= c.bottom) return;
  const double ratio = host->PictureRatio();
  const QPoint origin = host->contentsRect().topLeft();
  const int left = static_cast<int>(std::floor(c.left / ratio));
  const int top = static_cast<int>(std::floor(c.top / ratio));
  const int right = static_cast<int>(std::ceil(c.right / ratio));
  const int bottom = static_cast<int>(std::ceil(c.bottom / ratio));
  host->update(QRect(origin + QPoint(left, top), QSize(right - left, bottom - top)) &
               host->contentsRect());
}

double CWindowHost::PictureRatio() const {
  const double ratio = devicePixelRatioF();
  return ratio > 0.0 ? ratio : 1.0;
}

void CWindowHost::SyncClientSize() {
  if (m_window == nullptr) return;
  const QRect contents = contentsRect();
  const double ratio = PictureRatio();
  int width = static_cast<int>(std::lround(std::max(contents.width(), 0) * ratio));
  int height = static_cast<int>(std::lround(std::max(contents.height(), 0) * ratio));
  if (m_screenBound && screen() != nullptr) {
    const QSize screenSize = screen()->virtualSize() * ratio;
    width = std::min(width, std::max(screenSize.width(), 1));
    height = std::min(height, std::max(screenSize.height(), 1));
  }
  if (width == m_window->clientWidth && height == m_window->clientHeight) return;
  SetClientSize(m_window, width, height);
  // A resized window is erased with its background until the next copy paints over it.
  const QRgb background = palette().color(QPalette::Base).rgb() | 0xFF000000u;
  std::fill(m_window->pixels.begin(), m_window->pixels.end(), background);
  // The old image wrapped the freed pixels.
  m_image = QImage();
  m_imageBits = nullptr;
  update();
  OnClientResized();
}

void CWindowHost::OnClientResized() {}

bool CWindowHost::event(QEvent* event) {
  const bool handled = QFrame::event(event);
  // Moved to a screen of another pixel density: the same contents take another number of
  // device pixels.
  if (event->type() == QEvent::ScreenChangeInternal) SyncClientSize();
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event->type() == QEvent::DevicePixelRatioChange) SyncClientSize();
#endif
  return handled;
}

void CWindowHost::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  SyncClientSize();
}

void CWindowHost::paintEvent(QPaintEvent* event) {
  const QRect contents = contentsRect();
  // A new picture repaints the contents alone; the frame is drawn when it is exposed.
  if (!contents.contains(event->rect())) QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(contents);
  if (m_window == nullptr || m_window->pixels.empty()) {
    painter.fillRect(contents, palette().color(QPalette::Base));
    return;
  }
  const int width = m_window->clientWidth;
  const int height = m_window->clientHeight;
  const void* bits = m_window->pixels.data();
  if (bits != m_imageBits || m_image.width() != width || m_image.height() != height) {
    // Our pixels are 0xFFRRGGBB, exactly Format_RGB32: the image reads them in place.
    m_image =
        QImage(static_cast<const uchar*>(bits), width, height, width * 4, QImage::Format_RGB32);
    m_imageBits = bits;
  }
  // The picture is in device pixels: at the same ratio it lands one to one, unscaled.
  const double ratio = PictureRatio();
  if (m_image.devicePixelRatio() != ratio) m_image.setDevicePixelRatio(ratio);
  painter.drawImage(contents.topLeft(), m_image);
  const QRect shown(contents.topLeft(), (QSizeF(width, height) / ratio).toSize());
  if (!shown.contains(contents)) {
    const QRegion rest = QRegion(contents).subtracted(QRegion(shown));
    for (const QRect& r : rest) painter.fillRect(r, palette().color(QPalette::Base));
  }
}

void CWindowHost::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  (void)message;
  (void)wParam;
  (void)lParam;
}

void CWindowHost::SendPointer(UINT message, const QMouseEvent* event) {
  // Logical pixels from Qt, device pixels for the picture.
  const QPointF p = (event->position() - QPointF(contentsRect().topLeft())) * PictureRatio();
  const int width = m_window != nullptr ? m_window->clientWidth : contentsRect().width();
  const int height = m_window != nullptr ? m_window->clientHeight : contentsRect().height();
  OnMessage(message, KeyStateFromQt(event->buttons(), event->modifiers()),
            PackClientPoint(p.x(), p.y(), width, height));
}

void CWindowHost::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    SendPointer(WM_LBUTTONDOWN, event);
  else if (event->button() == Qt::RightButton)
    SendPointer(WM_RBUTTONDOWN, event);
  else
    QFrame::mousePressEvent(event);
}

void CWindowHost::mouseReleaseEvent(QMouseEvent* event) {
  // Qt delivers the release here even when the pointer left the widget, so a drag
  // always ends with its button.
  if (event->button() == Qt::LeftButton)
    SendPointer(WM_LBUTTONUP, event);
  else if (event->button() == Qt::RightButton)
    SendPointer(WM_RBUTTONUP, event);
  else
    QFrame::mouseReleaseEvent(event);
}

void CWindowHost::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt's second press of a double-click comes only as this event: down, up, dblclk, up.
  if (event->button() == Qt::LeftButton)
    SendPointer(WM_LBUTTONDBLCLK, event);
  else if (event->button() == Qt::RightButton)
    SendPointer(WM_RBUTTONDBLCLK, event);
  else
    QFrame::mouseDoubleClickEvent(event);
}

void CWindowHost::mouseMoveEvent(QMouseEvent* event) { SendPointer(WM_MOUSEMOVE, event); }

void CWindowHost::keyPressEvent(QKeyEvent* event) {
  // Keys pressed with Alt are system keys, meant for menus: none of them is handed on.
  if (event->modifiers() & Qt::AltModifier) {
    QFrame::keyPressEvent(event);
    return;
  }
  // Five keys go as key-downs and bring no character with them: Backspace edits the typed
  // line once and Enter runs it once.
  const int vk = VirtualKeyFromQt(event->key());
  if (vk != 0) {
    OnMessage(WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
    event->accept();
    return;
  }
  const QString text = event->text();
  if (text.isEmpty()) {
    QFrame::keyPressEvent(event);
    return;
  }
  // One character message per character, as its Latin-1 byte; others have no byte and go.
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    if (code < 256) OnMessage(WM_CHAR, static_cast<WPARAM>(code), 1);
  }
  event->accept();
}

bool CWindowHost::focusNextPrevChild(bool next) {
  // Tab is a character for the scene, not a move to the next widget.
  (void)next;
  return false;
}
