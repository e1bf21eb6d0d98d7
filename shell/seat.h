// A seat at the game: what produces one colour's moves. A person at this window moves by
// clicking the board; other seats (the computer) hand their moves to the game controller.
#pragma once

#include <QObject>

class CSeat : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // True for the person at this window: the board takes their clicks while they are to move,
  // Undo goes back to their turn and Hint helps them.
  virtual bool AtThisWindow() const { return false; }
};

// The person at this window. Their moves come from the board's picks, which the scene turns
// into game steps itself while the controller allows them.
class CPersonSeat : public CSeat {
  Q_OBJECT

 public:
  using CSeat::CSeat;
  bool AtThisWindow() const override { return true; }
};
