// The cube view: a sunken window record host whose input goes to the published scene.
#include "shell/cubeview.h"

#include <QAccessible>
#include <QKeyEvent>

#include "scene/cubes.h"
#include "shell/boardaccess.h"
#include "shell/mainframe.h"

// Carries input from the hosted window to the scene and reports size and text changes outward.
// Window messages and translated cursor keys both pass through OnMessage, which hands them to
// g_inputScene. The frame finds the view's size through PictureSize and redraws on PictureResized.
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
  // A view that is no longer the registered one leaves its successor's pointer alone.
  if (g_cubeView == this) g_cubeView = nullptr;
}

QSize CCubeView::PictureSize() const {
  RECT client = {0, 0, 0, 0};
  // A client rectangle starts at 0, 0, so right and bottom are its width and height.
  if (hostedWindow() != nullptr) GetClientRect(hostedWindow(), &client);
  return QSize(client.right, client.bottom);
}

void CCubeView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Input is dropped until CMainFrame::OnCreate sets g_inputScene, and again once the frame's
  // destructor clears it.
  if (g_inputScene == nullptr || g_cubeView != this || hostedWindow() == nullptr) return;
  g_inputScene->HandleInput(hostedWindow(), message, wParam, lParam);
}

void CCubeView::OnClientResized() { emit PictureResized(); }

void CCubeView::SetBoardText(const QString& text) {
  if (text == m_boardText) return;
  m_boardText = text;
  // Raised after the text is stored, so a listener asking back reads the new one.
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void CCubeView::keyPressEvent(QKeyEvent* event) {
  static const struct {
    int qt;
    int vk;
  } kCursorKeys[] = {{Qt::Key_Left, VK_LEFT},    {Qt::Key_Right, VK_RIGHT},
                     {Qt::Key_Up, VK_UP},        {Qt::Key_Down, VK_DOWN},
                     {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT}};
  int key = 0;
  for (const auto& k : kCursorKeys)
    if (event->key() == k.qt) key = k.vk;
  // With Alt or Ctrl held they are no cursor keys.
  if (key == 0 || (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
    CWindowHost::keyPressEvent(event);
    return;
  }
  // The lParam of 1 is a repeat count of one: Page Up arrives as a single VK_PRIOR press.
  OnMessage(WM_KEYDOWN, static_cast<WPARAM>(key), 1);
  event->accept();
}
