// The view in the middle of the main frame: shows the scene's picture, hands input to the scene.
#pragma once

#include <QSize>
#include <QString>

#include "platform/qt/windowhost.h"

class CCubeView : public CWindowHost {
  Q_OBJECT

 public:
  explicit CCubeView(QWidget* parent = nullptr);
  ~CCubeView() override;

  // The size the scene draws at: the hosted record's client size, in device pixels and within
  // the screen (SyncClientSize derives it from the contents rectangle). 0 x 0 without a record.
  QSize PictureSize() const;

  // What the board tells assistive technology (its accessible description); setting another
  // text raises the event a screen reader speaks.
  const QString& BoardText() const { return m_boardText; }
  void SetBoardText(const QString& text);

 signals:
  // The view took a new picture size (or erased its picture): the frame's scene follows.
  void PictureResized();

 protected:
  // Pointer messages, the editing and cursor keys and every character go to the input scene
  // once the frame has published it, before anything else sees them.
  void OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A resized view says so; the frame's scene then draws at the new size.
  void OnClientResized() override;
  // The arrows and Page Up and Down go to the scene as key-downs too: they move the keyboard
  // cursor of a game.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString m_boardText;
};

extern CCubeView* g_cubeView;
