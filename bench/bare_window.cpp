// The yardstick of bench/cpu_usage.sh: a bare Qt 6 main window of the program's size with a
// toolbar of nine icons, a one-pane status line and a label in the middle whose text changes
// 20 times a second, the least a Qt program that animates at that rhythm does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare window");
  auto* toolbar = window.addToolBar("toolbar");
  toolbar->setMovable(false);
  toolbar->setIconSize(QSize(16, 15));
  for (int n = 0; n < 9; ++n) {
    QPixmap icon(16, 15);
    icon.fill(QColor::fromHsv(n * 40, 200, 220));
    toolbar->addAction(QIcon(icon), QString("Button %1").arg(n));
  }
  auto* label = new QLabel;
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  auto* pane = new QLabel;
  window.statusBar()->addWidget(pane, 1);
  window.setGeometry(10, 10, 400, 500);
  int frame = 0;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&]() {
    ++frame;
    label->setText(QString("frame %1").arg(frame));
    pane->setText(QString("%1 s").arg(frame / 20));
  });
  timer.start(50);
  window.show();
  return app.exec();
}
