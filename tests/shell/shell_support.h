// Helpers of the shell tests: a built main frame, its toolbar buttons and cell positions.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "res/strings.h"
#include "shell/cubeview.h"
#include "shell/mainframe.h"

// A main frame built and shown as the program does it, with the heartbeat stopped so that
// every frame in a test is one the test asked for.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(m_frame->Create("Cubilon"));
    // No test waits for the pause after an input-driven redraw.
    m_frame->m_cubes.m_changePause = nullptr;
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    StopHeartbeat();
  }
  void TearDown() override { m_frame.reset(); }

  void StopHeartbeat() { m_frame->m_timer.stop(); }

  CMainFrame& frame() { return *m_frame; }
  CFrameCubes& scene() { return m_frame->m_cubes; }
  CCubeView& view() { return *m_frame->m_wndView; }
  HWND record() { return m_frame->m_wndView->hostedWindow(); }

  QAction* Action(unsigned id) {
    for (QAction* a : m_frame->m_wndToolBar->actions())
      if (!a->isSeparator() && a->data().toUInt() == id) return a;
    return nullptr;
  }
  QToolButton* Button(unsigned id) {
    return qobject_cast<QToolButton*>(m_frame->m_wndToolBar->widgetForAction(Action(id)));
  }
  void Click(unsigned id) {
    QToolButton* b = Button(id);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  QString Status() const { return m_frame->m_statusPane->text(); }

  // Where the face of cell (i, j, k) seen across k appears in the view, from the projection
  // of the last frame of a still view.
  QPoint CellCentre(int i, int j, int k) {
    const CCubes& s = scene();
    const double n = s.m_n;
    const double ox =
        0.5 * s.m_width - 0.5 * n * (s.m_stepX[0] + s.m_stepX[1] + s.m_stepX[2]) + s.m_left;
    const double oy = 0.5 * s.m_height - 0.5 * n * (s.m_stepY[0] + s.m_stepY[1]) + s.m_top;
    const double x = ox + i * s.m_stepX[0] + j * s.m_stepX[1] + k * s.m_stepX[2];
    const double y = oy + i * s.m_stepY[0] + j * s.m_stepY[1];
    double cx = 0, cy = 0;
    for (int p = 0; p < 4; ++p) {
      cx += s.m_face[2][p].x / 4;
      cy += s.m_face[2][p].y / 4;
    }
    // The scene's points are device pixels, the view's logical ones.
    const double ratio = view().PictureRatio();
    return view().contentsRect().topLeft() + QPoint(static_cast<int>(std::floor((x + cx) / ratio)),
                                                    static_cast<int>(std::floor((y + cy) / ratio)));
  }

  // The picture's pixel at a client position.
  std::uint32_t Pixel(int x, int y) {
    HWND w = record();
    return w->pixels[static_cast<std::size_t>(y) * w->clientWidth + x];
  }

  std::unique_ptr<CMainFrame> m_frame;
};
