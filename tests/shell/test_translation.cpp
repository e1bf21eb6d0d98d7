// The program in the user's language: the translation chosen from a locale, and what the frame
// then shows in it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <atomic>
#include <cstdio>
#include <utility>

#include "res/strings.h"
#include "shell/cubeview.h"
#include "shell/mainframe.h"
#include "shell/netdialog.h"
#include "shell/netgame.h"
#include "shell/translation.h"

namespace {

// Puts English back whatever a test left loaded.
struct EnglishAfterwards {
  ~EnglishAfterwards() { LoadTranslations(QLocale::c()); }
};

QString Tooltip(CMainFrame& frame, unsigned id) {
  for (QAction* a : frame.m_wndToolBar->actions())
    if (!a->isSeparator() && a->data().toUInt() == id) return a->toolTip();
  return {};
}

// The status text of a game of side n and the given rule and result, as the pane shows it.
QString Status(CMainFrame& frame, int n, bool lose, const char* result) {
  frame.m_gameStarted = 1;
  frame.m_cubes.m_n = n;
  frame.m_cubes.m_lineAdjust = 0;
  frame.m_cubes.m_loseToWin = lose ? 1 : 0;
  std::snprintf(frame.m_cubes.m_result, sizeof frame.m_cubes.m_result, "%s", result);
  frame.ShowStatus();
  return frame.m_statusPane->text();
}

}  // namespace

// The language LoadTranslations picks from a locale: ours for another country of it, English
// for a language we have no translation of, for English itself and for the C locale.
TEST(Translation, LanguageFromLocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE", "de"}, {"de_AT", "de"}, {"pt_BR", "pt_BR"}, {"pt", "pt_BR"}, {"ru_RU", "ru"},
      {"fi", "fi"},    {"sv_SE", ""},   {"ja_JP", ""},      {"en_GB", ""},   {"C", ""},
  };
  EnglishAfterwards restore;
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(LoadTranslations(QLocale(locale)).toStdString(), language) << locale;
}

// The frame in each shipped language: a tooltip with its shortcut in the language's key names,
// the computer's tooltip, the rule with its plural forms (Russian has three: 2, 5 and 21 take
// different ones), the results, the close button of the short help from Qt's own
// translation, and what a screen reader learns of a button and of the board in a game. Every
// status text fits the status line of the start window.
TEST(Translation, ShippedLanguagesInTheFrame) {
  struct Case {
    const char* locale;
    const char* language;  // what LoadTranslations reports, empty for English
    const char* gameOn;    // the Game on tooltip
    const char* computer;  // the computer player's tooltip while it plays Black
    const char* rule2;     // N 2 before a result
    const char* won3;      // N 3, White won
    const char* lost5;     // N 5 under Lose to win, Black lost
    const char* draw21;    // a length of 21 (a scene set from outside), a draw
    const char* close;     // the help's button, from Qt's translation
    const char* line;      // the Foreground (line) color button's value in a game
    const char* named;     // what a screen reader calls the board
    const char* board;     // the board's description at a game's start, the cursor shown
  } cases[] = {
      {"de_DE", "de", "Spiel starten (Strg+N)", "Computergegner: spielt Schwarz",
       "2 in einer Reihe gewinnt ", "3 in einer Reihe gewinnt – Weiß gewinnt",
       "5 in einer Reihe verliert – Schwarz verliert", "21 in einer Reihe gewinnt – Unentschieden",
       "Schließen", "Linienfarbe: Rot", "Spielbrett",
       "Platz 1, 1, 0: frei. 3 × 3 × 3, 3 in einer Reihe gewinnt, Weiß am Zug."},
      {"fr_FR", "fr", "Nouvelle partie (Ctrl+N)", "Ordinateur : joue les Noirs",
       "2 alignés pour gagner ", "3 alignés pour gagner – Les Blancs gagnent",
       "5 alignés pour perdre – Les Noirs perdent", "21 alignés pour gagner – Partie nulle",
       "Fermer", "Couleur des traits : rouge", "Plateau",
       "Case 1, 1, 0 : libre. 3 × 3 × 3, 3 alignés pour gagner, aux Blancs de jouer."},
      {"es_ES", "es", "Nueva partida (Control+N)", "Ordenador: juega con negras",
       "2 en raya para ganar ", "3 en raya para ganar – Ganan las blancas",
       "5 en raya para perder – Pierden las negras", "21 en raya para ganar – Empate", "Cerrar",
       "Color de las líneas: rojo", "Tablero",
       "Casilla 1, 1, 0: libre. 3 × 3 × 3, 3 en raya para ganar, turno de las blancas."},
      {"it_IT", "it", "Nuova partita (Ctrl+N)", "Computer: gioca col Nero",
       "2 in fila per vincere ", "3 in fila per vincere – Vince il Bianco",
       "5 in fila per perdere – Perde il Nero", "21 in fila per vincere – Patta", "Chiudi",
       "Colore delle linee: rosso", "Scacchiera",
       "Posto 1, 1, 0: libero. 3 × 3 × 3, 3 in fila per vincere, tocca al Bianco."},
      {"pt_BR", "pt_BR", "Nova partida (Ctrl+N)", "Computador: joga com as pretas",
       "2 em linha para vencer ", "3 em linha para vencer – As brancas vencem",
       "5 em linha para perder – As pretas perdem", "21 em linha para vencer – Empate", "Fechar",
       "Cor das linhas: vermelho", "Tabuleiro",
       "Casa 1, 1, 0: livre. 3 × 3 × 3, 3 em linha para vencer, vez das brancas."},
      {"pl_PL", "pl", "Nowa gra (Ctrl+N)", "Komputer: gra czarnymi", "Wygrana: 2 kostki w rzędzie ",
       "Wygrana: 3 kostki w rzędzie. Białe wygrywają",
       "Przegrana: 5 kostek w rzędzie. Czarne przegrywają", "Wygrana: 21 kostek w rzędzie. Remis",
       "Zamknij", "Kolor linii: czerwony", "Plansza",
       "Pole 1, 1, 0: wolne. 3 × 3 × 3, wygrana: 3 kostki w rzędzie, ruch białych."},
      {"ru_RU", "ru", "Новая игра (Ctrl+N)", "Компьютер: играет чёрными", "Победа: 2 кубика в ряд ",
       "Победа: 3 кубика в ряд. Белые выиграли", "Поражение: 5 кубиков в ряд. Чёрные проиграли",
       "Победа: 21 кубик в ряд. Ничья", "Закрыть", "Цвет линий: красный", "Игровое поле",
       "Место 1, 1, 0: свободно. 3 × 3 × 3, победа: 3 кубика в ряд, ход белых."},
      {"fi_FI", "fi", "Uusi peli (Ctrl+N)", "Tietokone: pelaa mustilla", "2 peräkkäin voittaa ",
       "3 peräkkäin voittaa – Valkea voittaa", "5 peräkkäin häviää – Musta häviää",
       "21 peräkkäin voittaa – Tasapeli", "Sulje", "Viivojen väri: punainen", "Pelilauta",
       "Paikka 1, 1, 0: vapaa. 3 × 3 × 3, 3 peräkkäin voittaa, valkean vuoro."},
      // English, the language of the code, as the C locale shows it.
      {"C", "", "Game on (Ctrl+N)", "Computer player: plays Black", "2 in a row to win ",
       "3 in a row to win White wins", "5 in a row to lose Black loses", "21 in a row to win Draw",
       "Close", "Line color: red", "Board",
       "Place 1, 1, 0: free. 3 × 3 × 3, 3 in a row to win, White to move."},
  };
  EnglishAfterwards restore;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(LoadTranslations(QLocale(c.locale)).toStdString(), c.language);
    CMainFrame frame;
    ASSERT_TRUE(frame.Create("Cubilon"));
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.m_timer.stop();
    frame.m_openUrl = [](const QUrl&) { return false; };
    EXPECT_EQ(Tooltip(frame, ID_GAME_ON).toStdString(), c.gameOn);
    frame.Computer().SetSide(kComputerBlack);
    frame.Refresh(1);
    EXPECT_EQ(Tooltip(frame, ID_COMPUTER_PLAYER).toStdString(), c.computer);

    const QString texts[] = {Status(frame, 2, false, ""), Status(frame, 3, false, "White wins"),
                             Status(frame, 5, true, "Black loses"),
                             Status(frame, 21, false, "Draw")};
    const char* const want[] = {c.rule2, c.won3, c.lost5, c.draw21};
    const QFontMetrics metrics(frame.m_statusPane->font());
    for (int n = 0; n < 4; ++n) {
      EXPECT_EQ(texts[n].toStdString(), want[n]);
      EXPECT_LE(metrics.horizontalAdvance(texts[n]), frame.m_statusPane->contentsRect().width())
          << texts[n].toStdString();
    }

    frame.OnUserGuide();
    auto* help = frame.findChild<QMessageBox*>();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->button(QMessageBox::Close), nullptr);
    EXPECT_EQ(help->button(QMessageBox::Close)->text().remove('&').toStdString(), c.close);

    // What a screen reader is told in a game: a button's value with a colour's name, and the
    // board's name and description with the cursor a first arrow key shows. The first
    // game of the window, as the status texts above only pretended one.
    frame.m_gameStarted = 0;
    frame.OnGameOn();
    QTest::keyClick(frame.m_wndView, Qt::Key_Up);
    QWidget* lineButton = nullptr;
    for (QAction* a : frame.m_wndToolBar->actions())
      if (a->data().toUInt() == ID_FOREGROUND_COLOR)
        lineButton = frame.m_wndToolBar->widgetForAction(a);
    ASSERT_NE(lineButton, nullptr);
    EXPECT_EQ(lineButton->accessibleDescription().toStdString(), c.line);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(frame.m_wndView);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name).toStdString(), c.named);
    EXPECT_EQ(board->text(QAccessible::Description).toStdString(), c.board);
  }
}

// The network dialog in each shipped language: on each of its pages (host, join, the open
// game) every label and button has one accelerator, on a letter, and no two share one; the
// dialog's own Close button counts on each page. And in Russian, the language whose texts run
// longest, the host's waiting text fits two lines of the status line's network pane.
TEST(Translation, TheNetworkDialogInEachShippedLanguage) {
  EnglishAfterwards restore;
  for (const char* locale :
       {"de_DE", "es_ES", "fi_FI", "fr_FR", "it_IT", "pl_PL", "pt_BR", "ru_RU", "C"}) {
    SCOPED_TRACE(locale);
    LoadTranslations(QLocale(locale));
    CMainFrame frame;
    ASSERT_TRUE(frame.Create("Cubilon"));
    frame.m_timer.stop();
    CNetDialog dialog(frame.Net(), &frame);
    QList<QAbstractButton*> shared;
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
      if (b->parentWidget() != nullptr && !dialog.m_tabs->isAncestorOf(b) &&
          !dialog.m_leave->parentWidget()->isAncestorOf(b) && b->parentWidget() != dialog.m_tabs)
        shared << b;
    for (QWidget* page :
         {dialog.m_tabs->widget(0), dialog.m_tabs->widget(1), dialog.m_leave->parentWidget()}) {
      QStringList texts;
      for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) texts << b->text();
      for (QAbstractButton* b : shared) texts << b->text();
      for (QLabel* l : page->findChildren<QLabel*>())
        if (l->buddy() != nullptr) texts << l->text();
      QString keys;
      for (const QString& text : texts) {
        if (!text.contains('&')) continue;  // Qt's own Close has none
        const qsizetype at = text.indexOf('&');
        EXPECT_EQ(text.count('&'), 1) << text.toStdString();
        ASSERT_LT(at + 1, text.size()) << text.toStdString();
        const QChar key = text[at + 1].toLower();
        EXPECT_TRUE(key.isLetter()) << text.toStdString();
        EXPECT_FALSE(keys.contains(key)) << text.toStdString() << " shares its accelerator";
        keys += key;
      }
      EXPECT_GE(keys.size(), 3);
    }
    if (QString(locale) != "ru_RU") continue;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QString reason;
    ASSERT_TRUE(frame.Net().Host(0, "K7QX2MPA", true, &reason)) << reason.toStdString();
    QApplication::processEvents();
    const QLabel* pane = frame.m_netPane;
    EXPECT_TRUE(pane->text().startsWith("Ожидание игрока на порту ")) << pane->text().toStdString();
    const QFontMetrics metrics(pane->font());
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, pane->contentsRect().width(), 1000),
                                               Qt::TextWordWrap, pane->text());
    EXPECT_LE(wrapped.height(), 2 * metrics.lineSpacing()) << pane->text().toStdString();
    frame.Net().Leave();
    g_gameOver = 0;
  }
}

// The computer's advice in each shipped language: the hint with each of the four verdicts and
// the computer's own forced win, every one of them whole in the status line of the start
// window, and one hint in full.
TEST(Translation, TheVerdictInEachShippedLanguage) {
  const struct {
    const char* locale;
    const char* hint;  // Black to move, Black wins by force
  } cases[] = {
      {"de_DE", "Tipp: 0, 0, 0 · Schwarz erzwingt den Sieg"},
      {"fr_FR", "Indice : 0, 0, 0 · Les Noirs gagnent par force"},
      {"es_ES", "Pista: 0, 0, 0 · Las negras fuerzan la victoria"},
      {"it_IT", "Suggerimento: 0, 0, 0 · Il Nero forza la vittoria"},
      {"pt_BR", "Dica: 0, 0, 0 · As pretas forçam a vitória"},
      {"pl_PL", "Podpowiedź: 0, 0, 0 · Czarne wygrywają forsownie"},
      {"ru_RU", "Подсказка: 0, 0, 0 · У чёрных форсированный выигрыш"},
      {"fi_FI", "Vihje: 0, 0, 0 · Musta pakottaa voiton"},
      {"C", "Hint: 0, 0, 0 · Black wins by force"},
  };
  EnglishAfterwards restore;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    LoadTranslations(QLocale(c.locale));
    CMainFrame frame;
    ASSERT_TRUE(frame.Create("Cubilon"));
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.m_timer.stop();
    QLabel* pane = frame.m_statusPane;
    // The status text once the answer with the given verdict came.
    auto advised = [&](int verdict, bool hint) {
      frame.Computer().SetMoveChooser(
          [verdict](const CMoveRequest& r, const std::atomic<bool>& stop) {
            CMoveAnswer answer = FreePlaceChooser()(r, stop);
            answer.verdict = verdict;
            return answer;
          });
      const QString before = pane->text();
      if (hint)
        frame.OnHint();
      else
        frame.Computer().SetSide(kComputerBlack);
      EXPECT_TRUE(QTest::qWaitFor([&] { return pane->text() != before; }, 3000));
      return pane->text();
    };
    QStringList texts;
    frame.OnGameOn();
    frame.Refresh(1);
    texts << advised(1, true) << advised(-1, true);  // White to move
    frame.m_cubes.GameStep(1, 1, 1, 0);
    frame.Refresh(1);
    texts << advised(1, true) << advised(-1, true);  // Black to move
    EXPECT_EQ(texts[2].toStdString(), c.hint);
    texts << advised(1, false);  // the computer, now playing Black, beside its forced win
    const QFontMetrics metrics(pane->font());
    for (const QString& text : texts)
      EXPECT_LE(metrics.horizontalAdvance(text), pane->contentsRect().width())
          << text.toStdString();
    frame.Computer().SetSide(kComputerOff);
  }
}
