// The texts of the computer's advice: who wins by force, and a place with it.
#include "shell/advice.h"

#include <QCoreApplication>

#include "shell/boardaccess.h"
#include "shell/gamecontrol.h"

namespace {

// Whole sentences per colour, so that each language can put the name in its own form: by the
// winner (CGameController::kBlack, kWhite), then whether the winner is the side to move.
const char* const kVerdicts[2][2] = {
    {
        //: The engine's verdict beside a hint: White, the player to move, is lost whatever it
        //: plays; Black (the other) wins. The players named as in "Black wins".
        QT_TRANSLATE_NOOP("CMainFrame", "Black cannot be stopped"),
        //: The engine's verdict beside a hint or the computer's move: Black, the side to move,
        //: can force a win from here whatever White does.
        QT_TRANSLATE_NOOP("CMainFrame", "Black wins by force"),
    },
    {
        //: The engine's verdict beside a hint: Black, the player to move, is lost whatever it
        //: plays; White (the other) wins.
        QT_TRANSLATE_NOOP("CMainFrame", "White cannot be stopped"),
        //: The engine's verdict beside a hint or the computer's move: White, the side to move,
        //: can force a win from here whatever Black does.
        QT_TRANSLATE_NOOP("CMainFrame", "White wins by force"),
    },
};

}  // namespace

QString VerdictText(const CAdvice& advice) {
  if (advice.winner != CGameController::kWhite && advice.winner != CGameController::kBlack)
    return QString();
  return QCoreApplication::translate("CMainFrame",
                                     kVerdicts[advice.winner][advice.winner == advice.mover]);
}

QString AdviceValue(const CAdvice& advice) {
  const QString place = PlaceText(advice.place);
  const QString verdict = VerdictText(advice);
  if (verdict.isEmpty()) return place;
  //: A hint's place or the computer's move (%1, "1, 2, 0") and the engine's verdict (%2,
  //: "White wins by force"), after "Hint: " or "Computer: " in the status line. Short: the
  //: status line of the 400 pixel wide window holds it.
  return QCoreApplication::translate("CMainFrame", "%1 · %2").arg(place, verdict);
}
