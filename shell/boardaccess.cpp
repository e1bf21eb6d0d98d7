// The board's accessible interface (a canvas named Board whose description tells the game) and
// the texts it reports.
#include "shell/boardaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "shell/cubeview.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CBoard", text); }

// The view as assistive technology sees it: a focusable canvas whose name says what it is and
// whose description the frame keeps up to date after every change.
class CBoardAccessible : public QAccessibleWidget {
 public:
  explicit CBoardAccessible(CCubeView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

  QString text(QAccessible::Text t) const override {
    const auto* view = static_cast<const CCubeView*>(widget());
    switch (t) {
      case QAccessible::Name:
        return Tr("Board");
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

QString BoardDescription(const CCubes& scene, const GameSnapshot& game) {
  QStringList parts;
  const int n = scene.StoredN();
  if (game.on && scene.m_cursorShown != 0 && n > 0) {
    const PlaceCoords at = scene.CursorPlace();
    const CubeCell& cell = scene.m_cells[PlaceIndex(at.i, at.j, at.k)];
    QString what = Tr("free");
    if (cell.on == kSolid) what = cell.color == 0x000000 ? Tr("Black") : Tr("White");
    parts << Tr("Place %1: %2.").arg(PlaceText(PlaceIndex(at.i, at.j, at.k)), what);
  }
  const QString size = Tr("%1 × %1 × %1").arg(n);
  if (!game.on) {
    parts << Tr("%1, no game on.").arg(size);
    return parts.join(' ');
  }
  const QString rule = game.loseToWin ? Tr("%1 in a row to lose").arg(game.length)
                                      : Tr("%1 in a row to win").arg(game.length);
  QString state;
  switch (game.end) {
    case GameEnd::kOpen:
      state = game.whiteToMove ? Tr("White to move") : Tr("Black to move");
      break;
    case GameEnd::kDraw:
      state = Tr("Draw");
      break;
    case GameEnd::kLineWins:
      state = game.lastByWhite ? Tr("White wins") : Tr("Black wins");
      break;
    case GameEnd::kLineLoses:
      state = game.lastByWhite ? Tr("White loses") : Tr("Black loses");
      break;
  }
  parts << Tr("%1, %2, %3.").arg(size, rule, state);
  if (game.moveCount > 0) {
    const int last = game.moveCount - 1;
    const QString place = PlaceText(game.moves[static_cast<std::size_t>(last)]);
    parts << (game.ByWhite(last) ? Tr("White played %1.") : Tr("Black played %1.")).arg(place);
  }
  return parts.join(' ');
}
