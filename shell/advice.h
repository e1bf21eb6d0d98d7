// What the computer tells the person at this window beside the board: a hint's place, or its
// own move when it has found a forced win, each with the colour that wins by force where the
// engine knows it; and the texts that say so.
#pragma once

#include <QString>

struct CAdvice {
  enum Kind { kNone, kHint, kMove };
  Kind kind = kNone;
  int place = -1;   // the hinted place or the computer's move, i * 36 + j * 6 + k
  int winner = -1;  // the colour that wins by force (CGameController::kWhite, kBlack); -1 unknown
  int mover = -1;   // the colour that was to move when the engine judged

  bool operator==(const CAdvice& o) const {
    return kind == o.kind && place == o.place && winner == o.winner && mover == o.mover;
  }
  bool operator!=(const CAdvice& o) const { return !(*this == o); }
};

// Who wins by force, as a sentence of its own: "White wins by force" where the winner was to
// move, "Black cannot be stopped" where the side to move is lost; empty when nobody is known.
QString VerdictText(const CAdvice& advice);

// The place ("1, 2, 0") followed by the verdict where there is one
// ("1, 2, 0 · White wins by force"): the value after "Hint: " or "Computer: ".
QString AdviceValue(const CAdvice& advice);
