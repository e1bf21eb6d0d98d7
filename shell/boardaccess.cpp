// The board's accessible interface (a canvas named Board whose description tells the game) and
// the texts it reports.
#include "shell/boardaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "shell/cubeview.h"

namespace {

// The translations' context of the board's texts. Each is written out in a CBoard::tr call, so
// that lupdate finds it.
class CBoard {
  Q_DECLARE_TR_FUNCTIONS(CBoard)
};

// The view as assistive technology sees it: a focusable canvas whose name says what it is and
// whose description the frame keeps up to date after every change.
class CBoardAccessible : public QAccessibleWidget {
 public:
  explicit CBoardAccessible(CCubeView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

  QString text(QAccessible::Text t) const override {
    const auto* view = static_cast<const CCubeView*>(widget());
    switch (t) {
      case QAccessible::Name:
        //: The board's accessible name, read by a screen reader: the canvas of the game.
        return CBoard::tr("Board");
      case QAccessible::Description:
        return view->BoardText();
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("CCubeView") && object != nullptr && object->isWidgetType())
    return new CBoardAccessible(static_cast<CCubeView*>(object));
  return nullptr;
}

}  // namespace

void InstallBoardAccessible() {
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(BoardFactory);
  installed = true;
}

QString PlaceText(int place) {
  const PlaceCoords at = PlaceAt(place);
  return QString("%1, %2, %3").arg(at.i).arg(at.j).arg(at.k);
}

QString BoardDescription(const CCubes& scene, const GameSnapshot& game, const CAdvice& advice) {
  QStringList parts;
  const int n = scene.StoredN();
  if (game.on && scene.m_cursorShown != 0 && n > 0) {
    const PlaceCoords at = scene.CursorPlace();
    const CubeCell& cell = scene.m_cells[PlaceIndex(at.i, at.j, at.k)];
    //: What stands on the cursor's place: nothing ("Place 1, 2, 0: free.").
    QString what = CBoard::tr("free");
    //: What stands on the cursor's place: a cube of Black's or White's, the players named as
    //: in "Black wins" ("Place 1, 2, 0: Black.").
    if (cell.on == kSolid)
      what = cell.color == 0x000000 ? CBoard::tr("Black") : CBoard::tr("White");
    //: The keyboard cursor's place in a screen reader's description of the board: %1 its
    //: coordinates ("1, 2, 0"), %2 "free", "Black" or "White".
    parts << CBoard::tr("Place %1: %2.").arg(PlaceText(PlaceIndex(at.i, at.j, at.k)), what);
  }
  //: The lattice's size in the board's description: %1 cubes a side.
  const QString size = CBoard::tr("%1 × %1 × %1").arg(n);
  if (!game.on) {
    //: The board's description without a game: %1 is the size ("3 × 3 × 3").
    parts << CBoard::tr("%1, no game on.").arg(size);
    return parts.join(' ');
  }
  //: The rule in the board's description ("3 × 3 × 3, 3 in a row to lose, White to move.").
  const QString rule = game.loseToWin ? CBoard::tr("%n in a row to lose", nullptr, game.length)
                                      : CBoard::tr("%n in a row to win", nullptr, game.length);
  QString state;
  switch (game.end) {
    case GameEnd::kOpen:
      state = game.whiteToMove ? CBoard::tr("White to move") : CBoard::tr("Black to move");
      break;
    case GameEnd::kDraw:
      state = CBoard::tr("Draw");
      break;
    case GameEnd::kLineWins:
      state = game.lastByWhite ? CBoard::tr("White wins") : CBoard::tr("Black wins");
      break;
    case GameEnd::kLineLoses:
      state = game.lastByWhite ? CBoard::tr("White loses") : CBoard::tr("Black loses");
      break;
  }
  //: The board's description in a game: the size (%1, "3 × 3 × 3"), the rule (%2, "3 in a row to
  //: win") and the turn or the result (%3, "White to move", "Black wins").
  parts << CBoard::tr("%1, %2, %3.").arg(size, rule, state);
  if (game.moveCount > 0) {
    const int last = game.moveCount - 1;
    const QString place = PlaceText(game.moves[static_cast<std::size_t>(last)]);
    //: The last move in the board's description: %1 its place ("1, 2, 0").
    parts << (game.ByWhite(last) ? CBoard::tr("White played %1.") : CBoard::tr("Black played %1."))
                 .arg(place);
  }
  //: A hint in the board's description: %1 its place ("1, 2, 0").
  if (advice.kind == CAdvice::kHint) parts << CBoard::tr("Hint: %1.").arg(PlaceText(advice.place));
  const QString verdict = VerdictText(advice);
  //: The engine's verdict as a sentence of the board's description: %1 is "White wins by
  //: force" or "Black cannot be stopped", after the hint or the computer's move.
  if (advice.kind != CAdvice::kNone && !verdict.isEmpty()) parts << CBoard::tr("%1.").arg(verdict);
  return parts.join(' ');
}
