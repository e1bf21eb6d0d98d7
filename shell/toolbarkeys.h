// The toolbar from the keyboard: F6 between the board and the toolbar, the keys that move
// between its buttons and press them, and the mark of the focused button.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QToolBar;
class QToolButton;
class QWidget;

class CToolbarKeys : public QObject {
  Q_OBJECT

 public:
  // Watches the buttons the toolbar holds now; the board is where Escape and F6 go back to.
  CToolbarKeys(QToolBar* toolbar, QWidget* board, QObject* parent = nullptr);

  // F6 and Shift+F6: from the board to the button focused last (the first shown one at first),
  // from the toolbar back to the board.
  void SwitchPane();
  // The buttons the keys move between: the shown and enabled ones, in toolbar order.
  QList<QToolButton*> ShownButtons() const;

 protected:
  // Left, Up and Shift+Tab go to the previous button, Right, Down and Tab to the next (round
  // the ends), Space and Enter press the focused one, Escape goes back to the board. The
  // focused button is drawn with a frame of its own over the style's look.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusButton(QToolButton* button);
  void Step(QToolButton* from, int step);

  QToolBar* m_toolbar;
  QWidget* m_board;
  QPointer<QToolButton> m_last;  // the button focused last
};
