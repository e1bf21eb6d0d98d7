<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CBoard</name>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s accessible name, read by a screen reader: the canvas of the game.</extracomment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>What stands on the cursor&apos;s place: nothing (&quot;Place 1, 2, 0: free.&quot;).</extracomment>
        <translation>wolne</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>What stands on the cursor&apos;s place: a cube of Black&apos;s or White&apos;s, the players named as in &quot;Black wins&quot; (&quot;Place 1, 2, 0: Black.&quot;).</extracomment>
        <translation>zajęte przez czarne</translation>
    </message>
    <message>
        <source>White</source>
        <translation>zajęte przez białe</translation>
    </message>
    <message>
        <source>Place %1: %2.</source>
        <extracomment>The keyboard cursor&apos;s place in a screen reader&apos;s description of the board: %1 its coordinates (&quot;1, 2, 0&quot;), %2 &quot;free&quot;, &quot;Black&quot; or &quot;White&quot;.</extracomment>
        <translation>Pole %1: %2.</translation>
    </message>
    <message>
        <source>%1 × %1 × %1</source>
        <extracomment>The lattice&apos;s size in the board&apos;s description: %1 cubes a side.</extracomment>
        <translation>%1 × %1 × %1</translation>
    </message>
    <message>
        <source>%1, no game on.</source>
        <extracomment>The board&apos;s description without a game: %1 is the size (&quot;3 × 3 × 3&quot;).</extracomment>
        <translation>%1, gra nie trwa.</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule in the board&apos;s description (&quot;3 × 3 × 3, 3 in a row to lose, White to move.&quot;).</extracomment>
        <translation>
            <numerusform>przegrana: %n kostka w rzędzie</numerusform>
            <numerusform>przegrana: %n kostki w rzędzie</numerusform>
            <numerusform>przegrana: %n kostek w rzędzie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <translation>
            <numerusform>wygrana: %n kostka w rzędzie</numerusform>
            <numerusform>wygrana: %n kostki w rzędzie</numerusform>
            <numerusform>wygrana: %n kostek w rzędzie</numerusform>
        </translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>ruch białych</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>ruch czarnych</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>remis</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>białe wygrywają</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>czarne wygrywają</translation>
    </message>
    <message>
        <source>White loses</source>
        <translation>białe przegrywają</translation>
    </message>
    <message>
        <source>Black loses</source>
        <translation>czarne przegrywają</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <extracomment>The board&apos;s description in a game: the size (%1, &quot;3 × 3 × 3&quot;), the rule (%2, &quot;3 in a row to win&quot;) and the turn or the result (%3, &quot;White to move&quot;, &quot;Black wins&quot;).</extracomment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <extracomment>The last move in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Ostatni ruch białych: %1.</translation>
    </message>
    <message>
        <source>Black played %1.</source>
        <translation>Ostatni ruch czarnych: %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>A hint in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Podpowiedź: %1.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The engine&apos;s verdict as a sentence of the board&apos;s description: %1 is &quot;White wins by force&quot; or &quot;Black cannot be stopped&quot;, after the hint or the computer&apos;s move.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>White wins</source>
        <extracomment>The status line after a game: White completed the line. White and Black are the players&apos; names, as chess players say them.</extracomment>
        <translation>Białe wygrywają</translation>
    </message>
    <message>
        <source>White loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: White completed a line.</extracomment>
        <translation>Białe przegrywają</translation>
    </message>
    <message>
        <source>Black wins</source>
        <extracomment>The status line after a game: Black completed the line.</extracomment>
        <translation>Czarne wygrywają</translation>
    </message>
    <message>
        <source>Black loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: Black completed a line.</extracomment>
        <translation>Czarne przegrywają</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The status line after a game that filled every place without a line.</extracomment>
        <translation>Remis</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes loses (&quot;Lose to win&quot; is on). Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>Przegrana: %n kostka w rzędzie</numerusform>
            <numerusform>Przegrana: %n kostki w rzędzie</numerusform>
            <numerusform>Przegrana: %n kostek w rzędzie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes wins. Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>Wygrana: %n kostka w rzędzie</numerusform>
            <numerusform>Wygrana: %n kostki w rzędzie</numerusform>
            <numerusform>Wygrana: %n kostek w rzędzie</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The status line after a decided game: the rule (%1, &quot;3 in a row to win&quot;) and the result (%2, &quot;White wins&quot;). A separator may stand between them.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>&gt; %1</source>
        <extracomment>The status line while a command is typed: %1 is the line so far.</extracomment>
        <translation>&gt; %1</translation>
    </message>
    <message>
        <source>&gt; %1 ?</source>
        <extracomment>The status line after a typed command that was not understood: %1 is the command.</extracomment>
        <translation>&gt; %1 ?</translation>
    </message>
    <message>
        <source>Computer player: off</source>
        <extracomment>Tooltip of the computer player button while the computer plays no side.</extracomment>
        <translation>Komputer: nie gra</translation>
    </message>
    <message>
        <source>Computer player: plays Black</source>
        <extracomment>Tooltip of the computer player button while the computer has the black cubes. Use the player&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Komputer: gra czarnymi</translation>
    </message>
    <message>
        <source>Computer player: plays White</source>
        <extracomment>Tooltip of the computer player button while the computer has the white cubes. Use the player&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Komputer: gra białymi</translation>
    </message>
    <message>
        <source>Computer strength: %1 of 4</source>
        <extracomment>Tooltip of the computer strength button: %1 is the level, 1 (a beginner beats it) to 4 (full strength).</extracomment>
        <translation>Siła komputera: %1 z 4</translation>
    </message>
    <message>
        <source>Cubilon help</source>
        <extracomment>Title of the window with the short help.</extracomment>
        <translation>Cubilon – pomoc</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A colour of the background and line colour buttons, read by a screen reader as the value of &quot;Background color: %1&quot; and &quot;Line color: %1&quot;: a bare name that fits both.</extracomment>
        <translation>czarny</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyjan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>miętowy</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lawendowy</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>morska zieleń</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The value of a switch button, read by a screen reader (&quot;Lose to win: on&quot;, &quot;Lose to win: off&quot;); off also stands for the computer player playing no side.</extracomment>
        <translation>włączone</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wyłączone</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>The value of the computer player button: the side it plays, named as in &quot;Black wins&quot; (&quot;Computer player: Black&quot;).</extracomment>
        <translation>gra czarnymi</translation>
    </message>
    <message>
        <source>White</source>
        <translation>gra białymi</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <extracomment>What the undo move button would do, read by a screen reader after &quot;Undo move: &quot;.</extracomment>
        <translation>nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>takes back the last move</source>
        <translation>cofa ostatni ruch</translation>
    </message>
    <message>
        <source>no hint now</source>
        <extracomment>What the hint button would do, read by a screen reader after &quot;Hint: &quot;.</extracomment>
        <translation>teraz brak podpowiedzi</translation>
    </message>
    <message>
        <source>shows a move for White</source>
        <translation>pokazuje ruch dla białych</translation>
    </message>
    <message>
        <source>shows a move for Black</source>
        <translation>pokazuje ruch dla czarnych</translation>
    </message>
    <message>
        <source>Background color: %1</source>
        <extracomment>The background colour button&apos;s value, read by a screen reader: %1 is a colour&apos;s name (&quot;black&quot;, &quot;sea green&quot;), its name alone.</extracomment>
        <translation>Kolor tła: %1</translation>
    </message>
    <message>
        <source>Line color: %1</source>
        <translation>Kolor linii: %1</translation>
    </message>
    <message>
        <source>Cube size: %1 tenths of the spacing</source>
        <extracomment>%1 from 1 to 10: each cube&apos;s side in tenths of the distance between places.</extracomment>
        <translation>Rozmiar kostki: %1 z 10 części odstępu</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <extracomment>%1 is the lattice&apos;s scale, 0.2 to 1.8 in steps of 0.2.</extracomment>
        <translation>Powiększenie: %1</translation>
    </message>
    <message>
        <source>Game on: a game is on</source>
        <translation>Nowa gra: gra trwa</translation>
    </message>
    <message>
        <source>Game on: no game</source>
        <translation>Nowa gra: brak gry</translation>
    </message>
    <message>
        <source>Winning length: %1</source>
        <translation>Długość linii wygrywającej: %1</translation>
    </message>
    <message>
        <source>Number of cubes: %1</source>
        <translation>Liczba kostek: %1</translation>
    </message>
    <message>
        <source>3 dimensions game: %1</source>
        <translation>Gra w 3 wymiarach: %1</translation>
    </message>
    <message>
        <source>Lose to win: %1</source>
        <translation>Przegraj, by wygrać: %1</translation>
    </message>
    <message>
        <source>Computer player: %1</source>
        <translation>Komputer: %1</translation>
    </message>
    <message>
        <source>Undo move: %1</source>
        <translation>Cofnij ruch: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The hint button&apos;s value, read by a screen reader (&quot;Hint: shows a move for White&quot;), and the status line after a hint: its place and what the engine knows of the game (&quot;Hint: 1, 2, 0 · White wins by force&quot;, or the place alone, &quot;Hint: 1, 2, 0&quot;).</extracomment>
        <translation>Podpowiedź: %1</translation>
    </message>
    <message>
        <source>Cubilon: a lattice of cubes and a k-in-a-row game.

Type a command and press Enter, for example fa45 (an angle), ns3 (three cubes a side) or tm (still view). Game on (Ctrl+N) starts a game: White and Black click free places in turn, and a straight line of the winning length decides it. Ctrl+Z takes a move back, Ctrl+Shift+Z plays it again, Ctrl+H shows a hint, Ctrl+Q quits.

In the still view a left drag turns the lattice (with 3 dimensions game on) and a right drag pulls a slice (type np2 first).

Keyboard play: in a game the arrow keys show and move a cursor over the places (Page Up and Page Down move it in depth in three dimensions), and Space or Enter plays the place under it. F6 moves between the board and the toolbar; there the arrows and Tab choose a button, Space or Enter presses it and Escape goes back. Screen readers find every button&apos;s name and value and the board&apos;s description of the game and the cursor&apos;s place. The README and &apos;man 6 cubilon&apos; say more.</source>
        <extracomment>The short help shown by F1 when no viewer can open the user guide. The commands (fa45, ns3, tm, np2) are typed as they stand; name the keys as the toolbar&apos;s tooltips do in your language (German: Strg+N), and the buttons by their tooltips (&quot;Game on&quot;, &quot;3 dimensions game&quot;).</extracomment>
        <translation>Cubilon: siatka kostek i gra w k w rzędzie.

Wpisz polecenie i naciśnij Enter, na przykład fa45 (kąt), ns3 (trzy kostki na bok) lub tm (widok nieruchomy). „Nowa gra” (Ctrl+N) zaczyna grę: białe i czarne na zmianę klikają wolne pola, a prosta linia o długości wygrywającej rozstrzyga grę. Ctrl+Z cofa ruch, Ctrl+Shift+Z powtarza go, Ctrl+H pokazuje podpowiedź, Ctrl+Q kończy.

W widoku nieruchomym przeciąganie lewym przyciskiem obraca siatkę (gdy „Gra w 3 wymiarach” jest włączona), a przeciąganie prawym wysuwa warstwę (najpierw wpisz np2).

Gra z klawiatury: w czasie gry klawisze strzałek pokazują i przesuwają kursor po polach (Page Up i Page Down przesuwają go w głąb w trzech wymiarach), a spacja lub Enter zajmuje pole pod kursorem. F6 przechodzi między planszą a paskiem narzędzi; tam strzałki i Tab wybierają przycisk, spacja lub Enter go naciska, a Esc wraca. Czytniki ekranu znajdą nazwę i wartość każdego przycisku oraz opis planszy ze stanem gry i polem kursora. Więcej mówią README i „man 6 cubilon”.</translation>
    </message>
    <message numerus="yes">
        <source>takes back the last %n moves</source>
        <extracomment>%n is 2 or more: the moves back to and with the last of a player at this window.</extracomment>
        <translation>
            <numerusform>cofa ostatni %n ruch</numerusform>
            <numerusform>cofa ostatnie %n ruchy</numerusform>
            <numerusform>cofa ostatnich %n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>Open net: a network game is open</source>
        <extracomment>The network button&apos;s value, read by a screen reader.</extracomment>
        <translation>Otwórz sieć: gra sieciowa jest otwarta</translation>
    </message>
    <message>
        <source>Open net: no network game</source>
        <translation>Otwórz sieć: brak gry sieciowej</translation>
    </message>
    <message>
        <source>Message: sends up to 15 characters to the other player</source>
        <extracomment>The message button&apos;s value, read by a screen reader: what it does.</extracomment>
        <translation>Wiadomość: wysyła do 15 znaków drugiemu graczowi</translation>
    </message>
    <message>
        <source>Player is white: White to move</source>
        <extracomment>The player buttons&apos; values in a network game, read by a screen reader.</extracomment>
        <translation>Gracz ma białe: ruch białych</translation>
    </message>
    <message>
        <source>Player is black: Black to move</source>
        <translation>Gracz ma czarne: ruch czarnych</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <source>Black cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: White, the player to move, is lost whatever it plays; Black (the other) wins. The players named as in &quot;Black wins&quot;.</extracomment>
        <translation>Czarnych już nic nie zatrzyma</translation>
    </message>
    <message>
        <source>Black wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: Black, the side to move, can force a win from here whatever White does.</extracomment>
        <translation>Czarne wygrywają forsownie</translation>
    </message>
    <message>
        <source>White cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: Black, the player to move, is lost whatever it plays; White (the other) wins.</extracomment>
        <translation>Białych już nic nie zatrzyma</translation>
    </message>
    <message>
        <source>White wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: White, the side to move, can force a win from here whatever Black does.</extracomment>
        <translation>Białe wygrywają forsownie</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A hint&apos;s place or the computer&apos;s move (%1, &quot;1, 2, 0&quot;) and the engine&apos;s verdict (%2, &quot;White wins by force&quot;), after &quot;Hint: &quot; or &quot;Computer: &quot; in the status line. Short: the status line of the 400 pixel wide window holds it.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>The status line after the computer&apos;s move when it has found a forced win: its place and the verdict (%1, &quot;2, 2, 0 · Black wins by force&quot;).</extracomment>
        <translation>Komputer: %1</translation>
    </message>
</context>
<context>
    <name>CNetDialog</name>
    <message>
        <source>Network game</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Port (0 picks a free one):</source>
        <translation>&amp;Port (0 wybiera wolny):</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Białe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarne</translation>
    </message>
    <message>
        <source>&amp;Your colour in the first game:</source>
        <translation>&amp;Twój kolor w pierwszej grze:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <extracomment>Starts hosting a network game with the port and colour above.</extracomment>
        <translation>&amp;Załóż</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Załóż grę</translation>
    </message>
    <message>
        <source>name, 192.0.2.7 or [2001:db8::7]</source>
        <translation>nazwa, 192.0.2.7 lub [2001:db8::7]</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Nazwa lub adres hosta:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Kod:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Dołącz</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Dołącz do gry</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Stan gry</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Przyjmij</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Take back my move</source>
        <extracomment>Asks the other player to let this window&apos;s last move be taken back.</extracomment>
        <translation>&amp;Cofnij mój ruch</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <translation>Wiadomość (maks. 15 znaków)</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Wiadomość:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>Wyś&amp;lij</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>Po&amp;ddaj się</translation>
    </message>
    <message>
        <source>&amp;Leave the game</source>
        <translation>Opuść &amp;grę</translation>
    </message>
    <message>
        <source>Addresses:
%1
Port: %2    Code: %3</source>
        <extracomment>%1 is this machine&apos;s addresses, one a line; %3 is the join code, as K7QX-2MPA.</extracomment>
        <translation>Adresy:
%1
Port: %2    Kod: %3</translation>
    </message>
    <message>
        <source>Joined game</source>
        <extracomment>On the joining side, where the host sees its addresses.</extracomment>
        <translation>Dołączono do gry</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Nie można nasłuchiwać na porcie %1: %2</translation>
    </message>
    <message>
        <source>Give the host&apos;s name or address</source>
        <translation>Podaj nazwę lub adres gospodarza</translation>
    </message>
    <message>
        <source>A code has 8 letters and digits, like K7QX-2MPA</source>
        <translation>Kod ma 8 liter i cyfr, na przykład K7QX-2MPA</translation>
    </message>
    <message>
        <source>The network game cannot start: %1</source>
        <extracomment>%1 says why, e.g. that the network module is not installed.</extracomment>
        <translation>Gra sieciowa nie może się rozpocząć: %1</translation>
    </message>
</context>
<context>
    <name>CNetGame</name>
    <message>
        <source>White</source>
        <extracomment>The colour this window plays, %1 of &quot;You play %1 · your move&quot;.</extracomment>
        <translation>białymi</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>czarnymi</translation>
    </message>
    <message>
        <source>Connecting to %1 …</source>
        <extracomment>%1 is the host&apos;s name or address, with :port when the port is not the default.</extracomment>
        <translation>Łączenie z %1 …</translation>
    </message>
    <message>
        <source>A new game offered</source>
        <extracomment>In the status line: this window&apos;s offer was sent to the other player.</extracomment>
        <translation>Zaproponowano nową grę</translation>
    </message>
    <message>
        <source>A new game can be offered while they are to move, or after the end</source>
        <extracomment>&quot;They&quot; is the other player, at the other machine.</extracomment>
        <translation>Nową grę można zaproponować w ruchu przeciwnika albo po końcu gry</translation>
    </message>
    <message>
        <source>Taking back your move offered</source>
        <translation>Poproszono o cofnięcie twojego ruchu</translation>
    </message>
    <message>
        <source>Your last move can be taken back while they are to move</source>
        <translation>Ostatni ruch można cofnąć, dopóki ruch ma przeciwnik</translation>
    </message>
    <message>
        <source>They offer a new game: answer in Open net</source>
        <extracomment>Open net is the toolbar button, named as its tooltip; its dialog has Accept and Decline.</extracomment>
        <translation>Przeciwnik proponuje nową grę: odpowiedz w „Otwórz sieć”</translation>
    </message>
    <message>
        <source>They ask to take back their move: answer in Open net</source>
        <translation>Przeciwnik prosi o cofnięcie swojego ruchu: odpowiedz w „Otwórz sieć”</translation>
    </message>
    <message>
        <source>They declined</source>
        <translation>Przeciwnik odmówił</translation>
    </message>
    <message>
        <source>They say: %1</source>
        <translation>Przeciwnik pisze: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>Written to stderr after &quot;cubilon: &quot; when a --join run ends; %1 is a reason in lower case.</extracomment>
        <translation>odrzucono: %1</translation>
    </message>
    <message>
        <source>connection lost: %1</source>
        <translation>utracono połączenie: %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>In the status line; %1 is a reason in lower case, as &quot;the code is wrong&quot;.</extracomment>
        <translation>Odrzucono: %1</translation>
    </message>
    <message>
        <source>Connection lost: %1</source>
        <translation>Utracono połączenie: %1</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1, code %2</source>
        <extracomment>%2 is the join code, as K7QX-2MPA.</extracomment>
        <translation>Czekanie na gracza na porcie %1, kod %2</translation>
    </message>
    <message>
        <source>Waiting for the host&apos;s game</source>
        <translation>Czekanie na grę gospodarza</translation>
    </message>
    <message>
        <source>You play %1 · the next game is on its way</source>
        <translation>Grasz %1 · następna gra w drodze</translation>
    </message>
    <message>
        <source>You play %1 · game over</source>
        <translation>Grasz %1 · koniec gry</translation>
    </message>
    <message>
        <source>You play %1 · your move</source>
        <extracomment>The status line of a network game: %1 is White or Black, then whose move it is.</extracomment>
        <translation>Grasz %1 · twój ruch</translation>
    </message>
    <message>
        <source>You play %1 · their move</source>
        <translation>Grasz %1 · ruch przeciwnika</translation>
    </message>
    <message>
        <source>%1 is not this version&apos;s network module</source>
        <extracomment>Why the network game cannot start: %1 is the network module&apos;s file.</extracomment>
        <translation>%1 nie jest modułem sieciowym tej wersji</translation>
    </message>
    <message>
        <source>the network module is not installed (%1)</source>
        <extracomment>Why the network game cannot start: %1 lists the places the module was looked for.</extracomment>
        <translation>moduł sieciowy nie jest zainstalowany (%1)</translation>
    </message>
</context>
<context>
    <name>CNetLink</name>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>nie można połączyć się z %1: %2</translation>
    </message>
    <message>
        <source>no answer from %1 within 10 s</source>
        <translation>brak odpowiedzi od %1 w ciągu 10 s</translation>
    </message>
    <message>
        <source>the other side closed the connection</source>
        <translation>druga strona zamknęła połączenie</translation>
    </message>
    <message>
        <source>the other side reads nothing</source>
        <translation>druga strona nic nie odczytuje</translation>
    </message>
</context>
<context>
    <name>CNetReason</name>
    <message>
        <source>ACCEPT of no standing offer</source>
        <extracomment>A reason a network game&apos;s connection ended, shown after &quot;Connection lost: &quot;. The words in capitals, i,j,k, code, busy, locked, new and undo are the protocol&apos;s own: keep them.</extracomment>
        <translation>ACCEPT bez oczekującej propozycji</translation>
    </message>
    <message>
        <source>BYE text beyond ASCII</source>
        <translation>BYE z tekstem spoza ASCII</translation>
    </message>
    <message>
        <source>CUBILON VERSION NONCE expected</source>
        <translation>oczekiwano CUBILON VERSION NONCE</translation>
    </message>
    <message>
        <source>DECLINE of moves not played</source>
        <translation>DECLINE dla niezagranych ruchów</translation>
    </message>
    <message>
        <source>GAME N L M COLOUR COUNT expected</source>
        <translation>oczekiwano GAME N L M COLOUR COUNT</translation>
    </message>
    <message>
        <source>JOIN NONCE PROOF expected</source>
        <translation>oczekiwano JOIN NONCE PROOF</translation>
    </message>
    <message>
        <source>MOVE i,j,k expected</source>
        <translation>oczekiwano MOVE i,j,k</translation>
    </message>
    <message>
        <source>REFUSED code, busy or locked expected</source>
        <translation>oczekiwano REFUSED code, busy lub locked</translation>
    </message>
    <message>
        <source>RESIGN after the end</source>
        <translation>RESIGN po końcu gry</translation>
    </message>
    <message>
        <source>SAY text is not UTF-8</source>
        <translation>SAY z tekstem, który nie jest w UTF-8</translation>
    </message>
    <message>
        <source>SAY text of 1 to 15 characters expected</source>
        <translation>oczekiwano SAY z tekstem od 1 do 15 znaków</translation>
    </message>
    <message>
        <source>WELCOME PROOF expected</source>
        <translation>oczekiwano WELCOME PROOF</translation>
    </message>
    <message>
        <source>a move after the end of the game</source>
        <translation>ruch po końcu gry</translation>
    </message>
    <message>
        <source>a move of the game is not legal</source>
        <translation>ruch gry jest niedozwolony</translation>
    </message>
    <message>
        <source>a move off the board</source>
        <translation>ruch poza planszę</translation>
    </message>
    <message>
        <source>a move on a taken place</source>
        <translation>ruch na zajęte pole</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>ruch nie w swojej kolejce</translation>
    </message>
    <message>
        <source>a wrong code was tried</source>
        <translation>wypróbowano błędny kod</translation>
    </message>
    <message>
        <source>an offer for moves not played</source>
        <translation>propozycja dla niezagranych ruchów</translation>
    </message>
    <message>
        <source>an offer out of turn</source>
        <translation>propozycja nie w swojej kolejce</translation>
    </message>
    <message>
        <source>byte beyond ASCII in a line</source>
        <translation>bajt spoza ASCII w wierszu</translation>
    </message>
    <message>
        <source>control character in a line</source>
        <translation>znak sterujący w wierszu</translation>
    </message>
    <message>
        <source>line longer than 512 bytes</source>
        <translation>wiersz dłuższy niż 512 bajtów</translation>
    </message>
    <message>
        <source>new or undo and a move count expected</source>
        <translation>oczekiwano new lub undo i liczby ruchów</translation>
    </message>
    <message>
        <source>no fields expected</source>
        <translation>nie oczekiwano pól</translation>
    </message>
    <message>
        <source>no word from the other side for 30 s</source>
        <translation>od 30 s nic od drugiej strony</translation>
    </message>
    <message>
        <source>the game&apos;s moves were cut short</source>
        <translation>ruchy gry zostały ucięte</translation>
    </message>
    <message>
        <source>the host does not know the code</source>
        <translation>gospodarz nie zna kodu</translation>
    </message>
    <message>
        <source>the joiner&apos;s nonce repeats the host&apos;s</source>
        <extracomment>The joiner: the player who connects; a nonce is the random word of each side&apos;s greeting.</extracomment>
        <translation>nonce dołączającego powtarza nonce gospodarza</translation>
    </message>
    <message>
        <source>too many lines</source>
        <translation>za dużo wierszy</translation>
    </message>
    <message>
        <source>too many pings</source>
        <translation>za dużo pingów</translation>
    </message>
    <message>
        <source>unknown message</source>
        <translation>nieznany komunikat</translation>
    </message>
    <message>
        <source>the code is wrong</source>
        <translation>kod jest błędny</translation>
    </message>
    <message>
        <source>a game is already on</source>
        <translation>gra już trwa</translation>
    </message>
    <message>
        <source>the host takes no players for a minute after five wrong codes</source>
        <translation>po pięciu błędnych kodach gospodarz przez minutę nie przyjmuje graczy</translation>
    </message>
    <message>
        <source>no answer to the greeting within 10 s</source>
        <translation>brak odpowiedzi na powitanie w ciągu 10 s</translation>
    </message>
    <message>
        <source>no greeting from the host within 10 s</source>
        <translation>brak powitania od gospodarza w ciągu 10 s</translation>
    </message>
    <message>
        <source>the other side left</source>
        <translation>druga strona odeszła</translation>
    </message>
    <message>
        <source>the boards disagree</source>
        <translation>plansze się nie zgadzają</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help in the help text.</extracomment>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>--version in the help text.</extracomment>
        <translation>Wypisz wersję i zakończ.</translation>
    </message>
    <message>
        <source>Run the command TEXT once, right after the lattice appears, for example &quot;ng1&quot; (a game board) or &quot;ns3 c1***&quot;.</source>
        <extracomment>--run in the help text. TEXT is the option&apos;s value as the help shows it (&quot;--run &lt;TEXT&gt;&quot;); the commands are typed as they stand.</extracomment>
        <translation>Wykonaj polecenie TEKST raz, zaraz po pojawieniu się siatki, na przykład &quot;ng1&quot; (plansza do gry) lub &quot;ns3 c1***&quot;.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --run as the help shows it: a command text.</extracomment>
        <translation>TEKST</translation>
    </message>
    <message>
        <source>Start without a display, save the whole window as a PNG picture in FILE and exit.</source>
        <extracomment>--screenshot in the help text. FILE is the option&apos;s value.</extracomment>
        <translation>Uruchom bez ekranu, zapisz całe okno jako obraz PNG w pliku PLIK i zakończ.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --screenshot as the help shows it: a file name.</extracomment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>With --screenshot: let N frames of 50 ms pass before the picture is taken, 1 to %1 (default 1).</source>
        <extracomment>--frames in the help text. N is the option&apos;s value, %1 the largest count.</extracomment>
        <translation>Z --screenshot: odczekaj N klatek po 50 ms przed zrobieniem obrazu, od 1 do %1 (domyślnie 1).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --frames as the help shows it: a count of frames.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Flash calmly after a decided game: at most two colour changes a second instead of ten (also CUBILON_CALM=1).</source>
        <extracomment>--calm in the help text. CUBILON_CALM=1 is typed as it stands.</extracomment>
        <translation>Migaj spokojnie po rozstrzygniętej grze: najwyżej dwie zmiany koloru na sekundę zamiast dziesięciu (także CUBILON_CALM=1).</translation>
    </message>
    <message>
        <source>SIDE</source>
        <extracomment>The value of --computer as the help shows it: a side.</extracomment>
        <translation>STRONA</translation>
    </message>
    <message>
        <source>The computer&apos;s strength, 1 (a beginner beats it) to 4 (full strength); default 3.</source>
        <extracomment>--strength in the help text.</extracomment>
        <translation>Siła komputera, od 1 (pokona go początkujący) do 4 (pełna siła); domyślnie 3.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The value of --strength as the help shows it: a level.</extracomment>
        <translation>POZIOM</translation>
    </message>
    <message>
        <source>The window&apos;s size in pixels, WIDTHxHEIGHT, each side 1 to %1 (default 400x500); the window keeps a minimum size.</source>
        <extracomment>--size in the help text. WIDTHxHEIGHT spells out the option&apos;s value (WxH), %1 is the largest side.</extracomment>
        <translation>Rozmiar okna w pikselach, SZEROKOŚĆxWYSOKOŚĆ, każdy bok od 1 do %1 (domyślnie 400x500); okno zachowuje minimalny rozmiar.</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --size as the help shows it: width x height.</extracomment>
        <translation>SxW</translation>
    </message>
    <message>
        <source>A turning lattice of cubes and a k-in-a-row game in three dimensions.</source>
        <extracomment>The first line of the help text after the usage line.</extracomment>
        <translation>Obracająca się siatka kostek i gra w k w rzędzie w trzech wymiarach.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is the option as typed (&quot;--colour&quot;).</extracomment>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is a word that is no option and no option&apos;s value.</extracomment>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--screenshot needs a file name</source>
        <extracomment>A bad command line: --screenshot was given an empty file name.</extracomment>
        <translation>--screenshot wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--frames works only with --screenshot</source>
        <extracomment>A bad command line: --frames without --screenshot.</extracomment>
        <translation>--frames działa tylko z --screenshot</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: %1 is the largest count, %2 what was typed.</extracomment>
        <translation>--frames wymaga liczby całkowitej od 1 do %1, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--computer needs off, black or white, not &apos;%1&apos;</source>
        <extracomment>A bad command line: off, black and white are typed as they stand; %1 is what was typed.</extracomment>
        <translation>--computer wymaga off, black lub white, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--strength needs a level from 1 to 4, not &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is what was typed.</extracomment>
        <translation>--strength wymaga poziomu od 1 do 4, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size needs WIDTHxHEIGHT, each side a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: WIDTHxHEIGHT as in the help text of --size; %1 is the largest side, %2 what was typed.</extracomment>
        <translation>--size wymaga SZEROKOŚĆxWYSOKOŚĆ, każdy bok liczbą całkowitą od 1 do %1, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Try &apos;cubilon --help&apos;.</source>
        <extracomment>The line after a bad command line&apos;s message; &apos;cubilon --help&apos; is typed as it stands.</extracomment>
        <translation>Spróbuj &apos;cubilon --help&apos;.</translation>
    </message>
    <message>
        <source>write failed</source>
        <extracomment>--screenshot could not write its file, and the system gave no reason.</extracomment>
        <translation>zapis nie powiódł się</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <extracomment>--screenshot could not make its picture.</extracomment>
        <translation>nie udało się zakodować obrazu jako PNG</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are not set); to make a picture without a display, run: cubilon --screenshot FILE</source>
        <extracomment>The program was started with no display to show its window on. DISPLAY, WAYLAND_DISPLAY and &apos;cubilon --screenshot FILE&apos; are typed as they stand (FILE as the help names the value of --screenshot).</extracomment>
        <translation>nie znaleziono ekranu (DISPLAY i WAYLAND_DISPLAY nie są ustawione); aby zrobić obraz bez ekranu, uruchom: cubilon --screenshot PLIK</translation>
    </message>
    <message>
        <source>the main window could not be created</source>
        <extracomment>The window could not be built (a part of it failed to load).</extracomment>
        <translation>nie udało się utworzyć głównego okna</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>--screenshot failed: %1 is the file, %2 the reason (&quot;No space left on device&quot;).</extracomment>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Let the computer play a side of the game: off (the default), black or white; in a network game any side but off plays this window&apos;s colour.</source>
        <extracomment>--computer in the help text. The values off, black and white are typed as they stand. SIDE is the option&apos;s value.</extracomment>
        <translation>Niech komputer gra jedną stroną: off (domyślnie), black lub white; w grze sieciowej każda strona oprócz off gra kolorem tego okna.</translation>
    </message>
    <message>
        <source>Host a network game on PORT (0 picks a free port, written to stderr as &apos;port NNNN&apos;); the window starts a game as Game on does, runs the --run texts, then waits for the other player.</source>
        <extracomment>--host in the help text. &apos;port NNNN&apos; is printed as it stands.</extracomment>
        <translation>Załóż grę sieciową na porcie PORT (0 wybiera wolny port, wypisany na stderr jako &apos;port NNNN&apos;); okno zaczyna grę tak jak „Nowa gra”, wykonuje teksty z --run, a potem czeka na drugiego gracza.</translation>
    </message>
    <message>
        <source>PORT</source>
        <extracomment>The value of --host as the help shows it: a TCP port number.</extracomment>
        <translation>PORT</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST, a name or address, with an optional :PORT (default 47474); IPv6 as [::1]:PORT.</source>
        <extracomment>--join in the help text. [::1]:PORT is typed as it stands.</extracomment>
        <translation>Dołącz do gry sieciowej założonej na HOST, nazwie lub adresie, z opcjonalnym :PORT (domyślnie 47474); IPv6 jako [::1]:PORT.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <extracomment>The value of --join as the help shows it: a host and a port.</extracomment>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>The network game&apos;s join code, such as K7QX-2MPA: the host&apos;s code to join, or the code to host with instead of a fresh one. CUBILON_CODE keeps it out of the process list.</source>
        <extracomment>--code in the help text. K7QX-2MPA is an example code and CUBILON_CODE an environment variable: both stand as they are.</extracomment>
        <translation>Kod dołączenia do gry sieciowej, na przykład K7QX-2MPA: kod gospodarza, by dołączyć, albo kod, z którym założyć grę zamiast nowego. CUBILON_CODE trzyma go poza listą procesów.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --code as the help shows it.</extracomment>
        <translation>KOD</translation>
    </message>
    <message>
        <source>The host&apos;s colour in the first game: white (the default) or black; each next game swaps colours.</source>
        <extracomment>--side in the help text. white and black are typed as they stand.</extracomment>
        <translation>Kolor gospodarza w pierwszej grze: white (domyślnie) lub black; każda następna gra zamienia kolory.</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <extracomment>The value of --side as the help shows it: a colour.</extracomment>
        <translation>KOLOR</translation>
    </message>
    <message>
        <source>Write each finished network game to stdout as two lines: &apos;N L M&apos; and the moves i,j,k, then the result.</source>
        <extracomment>--print-game in the help text. &apos;N L M&apos; and i,j,k stand as they are.</extracomment>
        <translation>Wypisz każdą zakończoną grę sieciową na stdout jako dwa wiersze: &apos;N L M&apos; i ruchy i,j,k, a potem wynik.</translation>
    </message>
    <message>
        <source>End with status 0 after K finished network games; each side offers the next game two seconds after an end.</source>
        <extracomment>--games in the help text.</extracomment>
        <translation>Zakończ ze stanem 0 po K zakończonych grach sieciowych; każda strona proponuje następną grę dwie sekundy po końcu.</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>The value of --games as the help shows it: a count.</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>Without --screenshot the program needs a display (DISPLAY or WAYLAND_DISPLAY).
A network game&apos;s host accepts one player, who must know its join code; the port is
TCP 47474 unless --host says otherwise.
Exit status: 0 success; 1 the picture cannot be written, the window cannot be
created, the port cannot be had, or a joiner was refused or lost its host; 2 a bad
option, no display, or a display or window system that cannot be opened.</source>
        <extracomment>The end of the help text, after the options. Keep its lines within 80 characters.</extracomment>
        <translation>Bez --screenshot program potrzebuje ekranu (DISPLAY lub WAYLAND_DISPLAY).
Gospodarz gry sieciowej przyjmuje jednego gracza, który musi znać jego kod
dołączenia; port to TCP 47474, chyba że --host mówi inaczej.
Kod wyjścia: 0 sukces; 1 nie można zapisać obrazu, utworzyć okna ani zająć
portu albo dołączający został odrzucony lub utracił gospodarza; 2 błędna opcja,
brak ekranu albo ekran lub system okien, którego nie można otworzyć.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot load the window system &apos;%1&apos; (available: %2)</source>
        <extracomment>Qt has no window system (platform plugin) of the name %1 that was asked for; %2 lists those it has.</extracomment>
        <translation>nie można wczytać systemu okien &apos;%1&apos; (dostępne: %2)</translation>
    </message>
    <message>
        <source>cannot start the window system &apos;%1&apos;</source>
        <extracomment>The window system (Qt platform plugin) %1 was found but failed to start.</extracomment>
        <translation>nie można uruchomić systemu okien &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open a display: DISPLAY is not set</source>
        <extracomment>No display to show the window on; DISPLAY is typed as it stands.</extracomment>
        <translation>nie można otworzyć ekranu: DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;</source>
        <extracomment>The display %1 (such as &quot;:0&quot;) could not be opened.</extracomment>
        <translation>nie można otworzyć ekranu &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Background color</source>
        <extracomment>Tooltip of the button that steps the window&apos;s background through its colours.</extracomment>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Foreground (line) color</source>
        <extracomment>Tooltip of the button that steps the colour of the cubes&apos; outlines.</extracomment>
        <translation>Kolor pierwszego planu (linii)</translation>
    </message>
    <message>
        <source>Cube relative size</source>
        <extracomment>Tooltip of the button that makes each cube smaller within its place in the lattice.</extracomment>
        <translation>Względny rozmiar kostki</translation>
    </message>
    <message>
        <source>Cubes absolute size</source>
        <extracomment>Tooltip of the button that zooms the whole lattice in steps.</extracomment>
        <translation>Bezwzględny rozmiar kostek</translation>
    </message>
    <message>
        <source>Game on</source>
        <extracomment>Tooltip of the button that starts a new k-in-a-row game (a shortcut such as &quot;(Ctrl+N)&quot; is added after it).</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Adjust winning line length</source>
        <extracomment>Tooltip of the button that shortens the line a player needs to complete, below the lattice&apos;s side length.</extracomment>
        <translation>Dostosuj długość linii wygrywającej</translation>
    </message>
    <message>
        <source>Number of cubes</source>
        <extracomment>Tooltip of the button that steps the lattice&apos;s side (2 to 6 cubes).</extracomment>
        <translation>Liczba kostek</translation>
    </message>
    <message>
        <source>3 dimensions game</source>
        <extracomment>Tooltip of the button that plays the game inside the whole turned lattice instead of on its flat front face.</extracomment>
        <translation>Gra w 3 wymiarach</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Tooltip of a hidden button that would open the help page.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <extracomment>Tooltip of a hidden button of network play: send a message of at most 15 characters.</extracomment>
        <translation>Wiadomość (maks. 15 znaków)</translation>
    </message>
    <message>
        <source>Open net</source>
        <extracomment>Tooltip of a hidden button of network play: open the connection.</extracomment>
        <translation>Otwórz sieć</translation>
    </message>
    <message>
        <source>Player is black</source>
        <extracomment>Tooltip of a button of network play: this player has the black cubes. Use the colour&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Gracz ma czarne</translation>
    </message>
    <message>
        <source>Player is white</source>
        <extracomment>Tooltip of a button of network play: this player has the white cubes. Use the colour&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Gracz ma białe</translation>
    </message>
    <message>
        <source>Lose to win</source>
        <extracomment>Tooltip of the button that turns the rule around: whoever completes a line loses.</extracomment>
        <translation>Przegraj, by wygrać</translation>
    </message>
    <message>
        <source>Computer player</source>
        <extracomment>Tooltip of the button that lets the computer play a side; replaced by &quot;Computer player: off&quot; and the like as soon as the window shows.</extracomment>
        <translation>Gracz komputerowy</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <extracomment>Tooltip of the button that steps the computer&apos;s strength; replaced by &quot;Computer strength: 3 of 4&quot; and the like as soon as the window shows.</extracomment>
        <translation>Siła komputera</translation>
    </message>
    <message>
        <source>Undo move</source>
        <extracomment>Tooltip of the button that takes the last move of the game back (a shortcut such as &quot;(Ctrl+Z)&quot; is added after it).</extracomment>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Tooltip of the button that makes the computer&apos;s best move for the player to move blink (a shortcut such as &quot;(Ctrl+H)&quot; is added after it).</extracomment>
        <translation>Podpowiedź</translation>
    </message>
</context>
</TS>
