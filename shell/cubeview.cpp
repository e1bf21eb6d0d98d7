// The cube view: a sunken window record host whose input goes to the published scene.
#include "shell/cubeview.h"

#include "scene/cubes.h"
#include "shell/mainframe.h"

CCubeView* g_cubeView = nullptr;

CCubeView::CCubeView(QWidget* parent) : CWindowHost("", parent) {
  g_cubeView = this;
  // A sunken client edge, two pixels deep, around the picture.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setCursor(Qt::ArrowCursor);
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
