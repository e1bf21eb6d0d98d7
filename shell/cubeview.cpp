// The cube view: a sunken window record host whose input goes to the published scene.
#include "shell/cubeview.h"

#include <QAccessible>
#include <QKeyEvent>

#include "scene/cubes.h"
#include "shell/boardaccess.h"
#include "shell/mainframe.h"

CCubeView* g_cubeView = nullptr;

CCubeView::CCubeView(QWidget* parent) : CWindowHost("", parent) {
  g_cubeView = this;
  // A sunken client edge, two pixels deep, around the picture.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setCursor(Qt::ArrowCursor);
  InstallBoardAccessible();
}

CCubeView::~CCubeView() {
  if (g_cubeView == this) g_cubeView = nullptr;
}

QSize CCubeView::PictureSize() const {
  RECT client = {0, 0, 0, 0};
  if (hostedWindow() != nullptr) GetClientRect(hostedWindow(), &client);
  return QSize(client.right, client.bottom);
}

void CCubeView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (g_inputScene == nullptr || g_cubeView != this || hostedWindow() == nullptr) return;
  g_inputScene->HandleInput(hostedWindow(), message, wParam, lParam);
}

void CCubeView::OnClientResized() { emit PictureResized(); }

void CCubeView::SetBoardText(const QString& text) {
  if (text == m_boardText) return;
  m_boardText = text;
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void CCubeView::keyPressEvent(QKeyEvent* event) {
  int key = 0;
  switch (event->key()) {
    case Qt::Key_Left:
      key = VK_LEFT;
      break;
    case Qt::Key_Right:
      key = VK_RIGHT;
      break;
    case Qt::Key_Up:
      key = VK_UP;
      break;
    case Qt::Key_Down:
      key = VK_DOWN;
      break;
    case Qt::Key_PageUp:
      key = VK_PRIOR;
      break;
    case Qt::Key_PageDown:
      key = VK_NEXT;
      break;
    default:
      break;
  }
  // With Alt or Ctrl held they are no cursor keys.
  if (key == 0 || (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
    CWindowHost::keyPressEvent(event);
    return;
  }
  OnMessage(WM_KEYDOWN, static_cast<WPARAM>(key), 1);
  event->accept();
}
