// The toolbar's keyboard use: switching panes, moving between buttons, pressing them, and the
// focus mark.
#include "shell/toolbarkeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

// Each button gets the filter itself, since key and paint events go to the button and not to the
// toolbar. Separators have widgets of another class, which the cast skips. A button added to the
// toolbar later is not watched.
CToolbarKeys::CToolbarKeys(QToolBar* toolbar, QWidget* board, QObject* parent)
    : QObject(parent), m_toolbar(toolbar), m_board(board) {
  for (QAction* action : m_toolbar->actions())
    if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(action)))
      button->installEventFilter(this);
}

// Built afresh on each call, because buttons are shown and hidden while the program runs.
QList<QToolButton*> CToolbarKeys::ShownButtons() const {
  QList<QToolButton*> buttons;
  for (QAction* action : m_toolbar->actions()) {
    if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
    if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(action)))
      buttons << button;
  }
  return buttons;
}

void CToolbarKeys::SwitchPane() {
  QWidget* focus = m_toolbar->window()->focusWidget();
  if (focus != nullptr && m_toolbar->isAncestorOf(focus)) {
    m_board->setFocus(Qt::OtherFocusReason);
    return;
  }
  const QList<QToolButton*> buttons = ShownButtons();
  if (buttons.isEmpty()) return;
  // The last button may have been hidden or disabled since, or deleted, which leaves the QPointer
  // null; the first shown button then takes its place.
  FocusButton(m_last != nullptr && buttons.contains(m_last) ? m_last.data() : buttons.first());
}

void CToolbarKeys::FocusButton(QToolButton* button) {
  m_last = button;
  button->setFocus(Qt::TabFocusReason);
}

void CToolbarKeys::Step(QToolButton* from, int step) {
  const QList<QToolButton*> buttons = ShownButtons();
  if (buttons.isEmpty()) return;
  const int at = buttons.indexOf(from);
  const int count = static_cast<int>(buttons.size());
  // Adding count keeps the left side of % from going negative: with 14 buttons, a step of -1 from
  // 0 gives 13, and +1 from 13 gives 0. A button no longer in the list (-1) leads to the first.
  const int next = at < 0 ? 0 : (at + step + count) % count;
  FocusButton(buttons[next]);
}

bool CToolbarKeys::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<QToolButton*>(watched);
  if (button == nullptr) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      // Focus can also come without FocusButton, by a click for instance, so the button is
      // remembered here too.
      m_last = button;
      button->update();
      break;
    case QEvent::FocusOut:
      button->update();
      break;
    case QEvent::Paint:
      // Calling event() directly does not pass through this filter again, so there is no
      // recursion. Returning true then keeps the button from painting a second time over the mark.
      if (button->hasFocus()) {
        // The button paints itself first; the mark goes on top: a dark frame round the edge
        // with the highlight colour inside it, clear on the toolbar's face and on the icon.
        static_cast<QObject*>(button)->event(event);
        QPainter painter(button);
        const QRect r = button->rect();
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(button->palette().color(QPalette::Highlight), 2));
        // The pen of width 2 is centred on the rectangle's edge, so it covers pixels 1 and 2, just
        // inside the black frame at pixel 0.
        painter.drawRect(r.adjusted(2, 2, -2, -2));
        return true;
      }
      break;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Combinations with Alt or Ctrl pass through untouched; Shift does not count here, as
      // Shift+Tab needs it.
      if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) break;
      switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Backtab:
          Step(button, -1);
          return true;
        case Qt::Key_Tab:
          Step(button, (key->modifiers() & Qt::ShiftModifier) ? -1 : 1);
          return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
          Step(button, 1);
          return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
          // A key held down clicks once; its repeats are swallowed.
          if (!key->isAutoRepeat()) button->click();
          return true;
        case Qt::Key_Escape:
          m_board->setFocus(Qt::OtherFocusReason);
          return true;
        default:
          break;
      }
      break;
    }
    case QEvent::KeyRelease: {
      // Space was taken at its press: the button must not press itself a second time.
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Space) return true;
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
