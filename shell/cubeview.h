// The view in the middle of the main frame: shows the scene's picture, hands input to the scene.
#pragma once

#include "platform/qt/windowhost.h"

class CCubeView : public CWindowHost {
  Q_OBJECT

 public:
  explicit CCubeView(QWidget* parent = nullptr);
  ~CCubeView() override;

 protected:
  // Pointer messages, the five keys and every character go to the input scene once the frame
  // has published it, before anything else sees them.
  void OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A resized view tells the frame, whose scene then draws at the new size.
  void OnClientResized() override;
};

extern CCubeView* g_cubeView;
