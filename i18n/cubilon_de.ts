<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CBoard</name>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s accessible name, read by a screen reader: the canvas of the game.</extracomment>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>What stands on the cursor&apos;s place: nothing (&quot;Place 1, 2, 0: free.&quot;).</extracomment>
        <translation>frei</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>What stands on the cursor&apos;s place: a cube of Black&apos;s or White&apos;s, the players named as in &quot;Black wins&quot; (&quot;Place 1, 2, 0: Black.&quot;).</extracomment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Place %1: %2.</source>
        <extracomment>The keyboard cursor&apos;s place in a screen reader&apos;s description of the board: %1 its coordinates (&quot;1, 2, 0&quot;), %2 &quot;free&quot;, &quot;Black&quot; or &quot;White&quot;.</extracomment>
        <translation>Platz %1: %2.</translation>
    </message>
    <message>
        <source>%1 × %1 × %1</source>
        <extracomment>The lattice&apos;s size in the board&apos;s description: %1 cubes a side.</extracomment>
        <translation>%1 × %1 × %1</translation>
    </message>
    <message>
        <source>%1, no game on.</source>
        <extracomment>The board&apos;s description without a game: %1 is the size (&quot;3 × 3 × 3&quot;).</extracomment>
        <translation>%1, kein laufendes Spiel.</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule in the board&apos;s description (&quot;3 × 3 × 3, 3 in a row to lose, White to move.&quot;).</extracomment>
        <translation>
            <numerusform>%n in einer Reihe verliert</numerusform>
            <numerusform>%n in einer Reihe verliert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <translation>
            <numerusform>%n in einer Reihe gewinnt</numerusform>
            <numerusform>%n in einer Reihe gewinnt</numerusform>
        </translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>Weiß am Zug</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>Schwarz am Zug</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>Weiß gewinnt</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>Schwarz gewinnt</translation>
    </message>
    <message>
        <source>White loses</source>
        <translation>Weiß verliert</translation>
    </message>
    <message>
        <source>Black loses</source>
        <translation>Schwarz verliert</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <extracomment>The board&apos;s description in a game: the size (%1, &quot;3 × 3 × 3&quot;), the rule (%2, &quot;3 in a row to win&quot;) and the turn or the result (%3, &quot;White to move&quot;, &quot;Black wins&quot;).</extracomment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <extracomment>The last move in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Letzter Zug: Weiß auf %1.</translation>
    </message>
    <message>
        <source>Black played %1.</source>
        <translation>Letzter Zug: Schwarz auf %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>A hint in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Tipp: %1.</translation>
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
        <translation>Weiß gewinnt</translation>
    </message>
    <message>
        <source>White loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: White completed a line.</extracomment>
        <translation>Weiß verliert</translation>
    </message>
    <message>
        <source>Black wins</source>
        <extracomment>The status line after a game: Black completed the line.</extracomment>
        <translation>Schwarz gewinnt</translation>
    </message>
    <message>
        <source>Black loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: Black completed a line.</extracomment>
        <translation>Schwarz verliert</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The status line after a game that filled every place without a line.</extracomment>
        <translation>Unentschieden</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes loses (&quot;Lose to win&quot; is on). Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>%n in einer Reihe verliert</numerusform>
            <numerusform>%n in einer Reihe verliert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes wins. Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>%n in einer Reihe gewinnt</numerusform>
            <numerusform>%n in einer Reihe gewinnt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The status line after a decided game: the rule (%1, &quot;3 in a row to win&quot;) and the result (%2, &quot;White wins&quot;). A separator may stand between them.</extracomment>
        <translation>%1 – %2</translation>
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
        <translation>Computergegner: aus</translation>
    </message>
    <message>
        <source>Computer player: plays Black</source>
        <extracomment>Tooltip of the computer player button while the computer has the black cubes. Use the player&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Computergegner: spielt Schwarz</translation>
    </message>
    <message>
        <source>Computer player: plays White</source>
        <extracomment>Tooltip of the computer player button while the computer has the white cubes. Use the player&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Computergegner: spielt Weiß</translation>
    </message>
    <message>
        <source>Computer strength: %1 of 4</source>
        <extracomment>Tooltip of the computer strength button: %1 is the level, 1 (a beginner beats it) to 4 (full strength).</extracomment>
        <translation>Spielstärke des Computers: %1 von 4</translation>
    </message>
    <message>
        <source>Cubilon help</source>
        <extracomment>Title of the window with the short help.</extracomment>
        <translation>Cubilon-Hilfe</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A colour of the background and line colour buttons, read by a screen reader as the value of &quot;Background color: %1&quot; and &quot;Line color: %1&quot;: a bare name that fits both.</extracomment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>Mintgrün</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>Seegrün</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The value of a switch button, read by a screen reader (&quot;Lose to win: on&quot;, &quot;Lose to win: off&quot;); off also stands for the computer player playing no side.</extracomment>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>The value of the computer player button: the side it plays, named as in &quot;Black wins&quot; (&quot;Computer player: Black&quot;).</extracomment>
        <translation>spielt Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>spielt Weiß</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <extracomment>What the undo move button would do, read by a screen reader after &quot;Undo move: &quot;.</extracomment>
        <translation>nichts zurückzunehmen</translation>
    </message>
    <message>
        <source>takes back the last move</source>
        <translation>nimmt den letzten Zug zurück</translation>
    </message>
    <message>
        <source>no hint now</source>
        <extracomment>What the hint button would do, read by a screen reader after &quot;Hint: &quot;.</extracomment>
        <translation>zurzeit kein Tipp</translation>
    </message>
    <message>
        <source>shows a move for White</source>
        <translation>zeigt einen Zug für Weiß</translation>
    </message>
    <message>
        <source>shows a move for Black</source>
        <translation>zeigt einen Zug für Schwarz</translation>
    </message>
    <message>
        <source>Background color: %1</source>
        <extracomment>The background colour button&apos;s value, read by a screen reader: %1 is a colour&apos;s name (&quot;black&quot;, &quot;sea green&quot;), its name alone.</extracomment>
        <translation>Hintergrundfarbe: %1</translation>
    </message>
    <message>
        <source>Line color: %1</source>
        <translation>Linienfarbe: %1</translation>
    </message>
    <message>
        <source>Cube size: %1 tenths of the spacing</source>
        <extracomment>%1 from 1 to 10: each cube&apos;s side in tenths of the distance between places.</extracomment>
        <translation>Würfelgröße: %1 Zehntel des Abstands</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <extracomment>%1 is the lattice&apos;s scale, 0.2 to 1.8 in steps of 0.2.</extracomment>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>Game on: a game is on</source>
        <translation>Spiel starten: ein Spiel läuft</translation>
    </message>
    <message>
        <source>Game on: no game</source>
        <translation>Spiel starten: kein Spiel</translation>
    </message>
    <message>
        <source>Winning length: %1</source>
        <translation>Gewinnlänge: %1</translation>
    </message>
    <message>
        <source>Number of cubes: %1</source>
        <translation>Anzahl der Würfel: %1</translation>
    </message>
    <message>
        <source>3 dimensions game: %1</source>
        <translation>Spiel in 3 Dimensionen: %1</translation>
    </message>
    <message>
        <source>Lose to win: %1</source>
        <translation>Verlieren gewinnt: %1</translation>
    </message>
    <message>
        <source>Computer player: %1</source>
        <translation>Computergegner: %1</translation>
    </message>
    <message>
        <source>Undo move: %1</source>
        <translation>Zug zurücknehmen: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The hint button&apos;s value, read by a screen reader (&quot;Hint: shows a move for White&quot;), and the status line after a hint: its place and what the engine knows of the game (&quot;Hint: 1, 2, 0 · White wins by force&quot;, or the place alone, &quot;Hint: 1, 2, 0&quot;).</extracomment>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Cubilon: a lattice of cubes and a k-in-a-row game.

Type a command and press Enter, for example fa45 (an angle), ns3 (three cubes a side) or tm (still view). Game on (Ctrl+N) starts a game: White and Black click free places in turn, and a straight line of the winning length decides it. Ctrl+Z takes a move back, Ctrl+Shift+Z plays it again, Ctrl+H shows a hint, Ctrl+Q quits.

In the still view a left drag turns the lattice (with 3 dimensions game on) and a right drag pulls a slice (type np2 first).

Keyboard play: in a game the arrow keys show and move a cursor over the places (Page Up and Page Down move it in depth in three dimensions), and Space or Enter plays the place under it. F6 moves between the board and the toolbar; there the arrows and Tab choose a button, Space or Enter presses it and Escape goes back. Screen readers find every button&apos;s name and value and the board&apos;s description of the game and the cursor&apos;s place. The README and &apos;man 6 cubilon&apos; say more.</source>
        <extracomment>The short help shown by F1 when no viewer can open the user guide. The commands (fa45, ns3, tm, np2) are typed as they stand; name the keys as the toolbar&apos;s tooltips do in your language (German: Strg+N), and the buttons by their tooltips (&quot;Game on&quot;, &quot;3 dimensions game&quot;).</extracomment>
        <translation>Cubilon: ein Gitter aus Würfeln und ein Spiel „k in einer Reihe“.

Tippen Sie einen Befehl und drücken Sie die Eingabetaste, zum Beispiel fa45 (ein Winkel), ns3 (drei Würfel je Kante) oder tm (stehende Ansicht). „Spiel starten“ (Strg+N) beginnt ein Spiel: Weiß und Schwarz klicken abwechselnd auf freie Plätze, und eine gerade Linie der Gewinnlänge entscheidet es. Strg+Z nimmt einen Zug zurück, Strg+Umschalt+Z spielt ihn wieder, Strg+H zeigt einen Tipp, Strg+Q beendet.

In der stehenden Ansicht dreht Ziehen mit der linken Maustaste das Gitter (wenn „Spiel in 3 Dimensionen“ an ist), Ziehen mit der rechten zieht eine Scheibe heraus (zuerst np2 tippen).

Spielen mit der Tastatur: In einem Spiel zeigen und bewegen die Pfeiltasten einen Cursor über die Plätze (Bild auf und Bild ab bewegen ihn bei „Spiel in 3 Dimensionen“ in die Tiefe), und die Leertaste oder die Eingabetaste spielt den Platz unter ihm. F6 wechselt zwischen dem Spielbrett und der Werkzeugleiste; dort wählen die Pfeiltasten und Tab eine Schaltfläche, die Leertaste oder die Eingabetaste drückt sie, und Esc kehrt zurück. Bildschirmleser finden Namen und Wert jeder Schaltfläche und die Beschreibung des Spielbretts mit dem Stand des Spiels und dem Platz des Cursors. Mehr steht in der README und in „man 6 cubilon“.</translation>
    </message>
    <message numerus="yes">
        <source>takes back the last %n moves</source>
        <extracomment>%n is 2 or more: the moves back to and with the last of a player at this window.</extracomment>
        <translation>
            <numerusform>nimmt %n Zug zurück</numerusform>
            <numerusform>nimmt die letzten %n Züge zurück</numerusform>
        </translation>
    </message>
    <message>
        <source>Open net: a network game is open</source>
        <extracomment>The network button&apos;s value, read by a screen reader.</extracomment>
        <translation>Netzwerk öffnen: ein Netzwerkspiel ist offen</translation>
    </message>
    <message>
        <source>Open net: no network game</source>
        <translation>Netzwerk öffnen: kein Netzwerkspiel</translation>
    </message>
    <message>
        <source>Message: sends up to 15 characters to the other player</source>
        <extracomment>The message button&apos;s value, read by a screen reader: what it does.</extracomment>
        <translation>Nachricht: sendet bis zu 15 Zeichen an den anderen Spieler</translation>
    </message>
    <message>
        <source>Player is white: White to move</source>
        <extracomment>The player buttons&apos; values in a network game, read by a screen reader.</extracomment>
        <translation>Spieler hat Weiß: Weiß am Zug</translation>
    </message>
    <message>
        <source>Player is black: Black to move</source>
        <translation>Spieler hat Schwarz: Schwarz am Zug</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Black cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: White, the player to move, is lost whatever it plays; Black (the other) wins. The players named as in &quot;Black wins&quot;.</extracomment>
        <translation>Schwarz ist nicht mehr aufzuhalten</translation>
    </message>
    <message>
        <source>Black wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: Black, the side to move, can force a win from here whatever White does.</extracomment>
        <translation>Schwarz erzwingt den Sieg</translation>
    </message>
    <message>
        <source>White cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: Black, the player to move, is lost whatever it plays; White (the other) wins.</extracomment>
        <translation>Weiß ist nicht mehr aufzuhalten</translation>
    </message>
    <message>
        <source>White wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: White, the side to move, can force a win from here whatever Black does.</extracomment>
        <translation>Weiß erzwingt den Sieg</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A hint&apos;s place or the computer&apos;s move (%1, &quot;1, 2, 0&quot;) and the engine&apos;s verdict (%2, &quot;White wins by force&quot;), after &quot;Hint: &quot; or &quot;Computer: &quot; in the status line. Short: the status line of the 400 pixel wide window holds it.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>The status line after the computer&apos;s move when it has found a forced win: its place and the verdict (%1, &quot;2, 2, 0 · Black wins by force&quot;).</extracomment>
        <translation>Computer: %1</translation>
    </message>
</context>
<context>
    <name>CNetDialog</name>
    <message>
        <source>Network game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Port (0 picks a free one):</source>
        <translation>&amp;Port (0 wählt einen freien):</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>&amp;Your colour in the first game:</source>
        <translation>&amp;Ihre Farbe im ersten Spiel:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <extracomment>Starts hosting a network game with the port and colour above.</extracomment>
        <translation>&amp;Eröffnen</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Spiel eröffnen</translation>
    </message>
    <message>
        <source>name, 192.0.2.7 or [2001:db8::7]</source>
        <translation>Name, 192.0.2.7 oder [2001:db8::7]</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Rechnername oder Adresse:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Spiel beitreten</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Annehmen</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>A&amp;blehnen</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Take back my move</source>
        <extracomment>Asks the other player to let this window&apos;s last move be taken back.</extracomment>
        <translation>Meinen Zug &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <translation>Nachricht (max. 15 Zeichen)</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>Nach&amp;richt:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>Au&amp;fgeben</translation>
    </message>
    <message>
        <source>&amp;Leave the game</source>
        <translation>Spiel &amp;verlassen</translation>
    </message>
    <message>
        <source>Addresses:
%1
Port: %2    Code: %3</source>
        <extracomment>%1 is this machine&apos;s addresses, one a line; %3 is the join code, as K7QX-2MPA.</extracomment>
        <translation>Adressen:
%1
Port: %2    Code: %3</translation>
    </message>
    <message>
        <source>Joined game</source>
        <extracomment>On the joining side, where the host sees its addresses.</extracomment>
        <translation>Spiel beigetreten</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Port %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Give the host&apos;s name or address</source>
        <translation>Geben Sie Namen oder Adresse des Gastgebers an</translation>
    </message>
    <message>
        <source>A code has 8 letters and digits, like K7QX-2MPA</source>
        <translation>Ein Code hat 8 Buchstaben und Ziffern, etwa K7QX-2MPA</translation>
    </message>
    <message>
        <source>The network game cannot start: %1</source>
        <extracomment>%1 says why, e.g. that the network module is not installed.</extracomment>
        <translation>Das Netzwerkspiel kann nicht starten: %1</translation>
    </message>
</context>
<context>
    <name>CNetGame</name>
    <message>
        <source>White</source>
        <extracomment>The colour this window plays, %1 of &quot;You play %1 · your move&quot;.</extracomment>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Connecting to %1 …</source>
        <extracomment>%1 is the host&apos;s name or address, with :port when the port is not the default.</extracomment>
        <translation>Verbinde mit %1 …</translation>
    </message>
    <message>
        <source>A new game offered</source>
        <extracomment>In the status line: this window&apos;s offer was sent to the other player.</extracomment>
        <translation>Neues Spiel angeboten</translation>
    </message>
    <message>
        <source>A new game can be offered while they are to move, or after the end</source>
        <extracomment>&quot;They&quot; is the other player, at the other machine.</extracomment>
        <translation>Ein neues Spiel lässt sich anbieten, wenn der Gegner am Zug ist, oder nach dem Ende</translation>
    </message>
    <message>
        <source>Taking back your move offered</source>
        <translation>Rücknahme Ihres Zuges erbeten</translation>
    </message>
    <message>
        <source>Your last move can be taken back while they are to move</source>
        <translation>Ihr letzter Zug lässt sich zurücknehmen, solange der Gegner am Zug ist</translation>
    </message>
    <message>
        <source>They offer a new game: answer in Open net</source>
        <extracomment>Open net is the toolbar button, named as its tooltip; its dialog has Accept and Decline.</extracomment>
        <translation>Gegner bietet neues Spiel an: Antwort in „Netzwerk öffnen“</translation>
    </message>
    <message>
        <source>They ask to take back their move: answer in Open net</source>
        <translation>Gegner will seinen Zug zurücknehmen: Antwort in „Netzwerk öffnen“</translation>
    </message>
    <message>
        <source>They declined</source>
        <translation>Der Gegner hat abgelehnt</translation>
    </message>
    <message>
        <source>They say: %1</source>
        <translation>Gegner sagt: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>Written to stderr after &quot;cubilon: &quot; when a --join run ends; %1 is a reason in lower case.</extracomment>
        <translation>abgewiesen: %1</translation>
    </message>
    <message>
        <source>connection lost: %1</source>
        <translation>Verbindung verloren: %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>In the status line; %1 is a reason in lower case, as &quot;the code is wrong&quot;.</extracomment>
        <translation>Abgewiesen: %1</translation>
    </message>
    <message>
        <source>Connection lost: %1</source>
        <translation>Verbindung verloren: %1</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1, code %2</source>
        <extracomment>%2 is the join code, as K7QX-2MPA.</extracomment>
        <translation>Warte auf einen Spieler an Port %1, Code %2</translation>
    </message>
    <message>
        <source>Waiting for the host&apos;s game</source>
        <translation>Warte auf das Spiel des Gastgebers</translation>
    </message>
    <message>
        <source>You play %1 · the next game is on its way</source>
        <translation>Sie spielen %1 · das nächste Spiel kommt gleich</translation>
    </message>
    <message>
        <source>You play %1 · game over</source>
        <translation>Sie spielen %1 · Spiel zu Ende</translation>
    </message>
    <message>
        <source>You play %1 · your move</source>
        <extracomment>The status line of a network game: %1 is White or Black, then whose move it is.</extracomment>
        <translation>Sie spielen %1 · Sie sind am Zug</translation>
    </message>
    <message>
        <source>You play %1 · their move</source>
        <translation>Sie spielen %1 · Gegner am Zug</translation>
    </message>
    <message>
        <source>%1 is not this version&apos;s network module</source>
        <extracomment>Why the network game cannot start: %1 is the network module&apos;s file.</extracomment>
        <translation>%1 ist nicht das Netzwerkmodul dieser Version</translation>
    </message>
    <message>
        <source>the network module is not installed (%1)</source>
        <extracomment>Why the network game cannot start: %1 lists the places the module was looked for.</extracomment>
        <translation>das Netzwerkmodul ist nicht installiert (%1)</translation>
    </message>
</context>
<context>
    <name>CNetLink</name>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>no answer from %1 within 10 s</source>
        <translation>keine Antwort von %1 binnen 10 s</translation>
    </message>
    <message>
        <source>the other side closed the connection</source>
        <translation>die Gegenseite hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the other side reads nothing</source>
        <translation>die Gegenseite liest nichts</translation>
    </message>
</context>
<context>
    <name>CNetReason</name>
    <message>
        <source>ACCEPT of no standing offer</source>
        <extracomment>A reason a network game&apos;s connection ended, shown after &quot;Connection lost: &quot;. The words in capitals, i,j,k, code, busy, locked, new and undo are the protocol&apos;s own: keep them.</extracomment>
        <translation>ACCEPT ohne offenes Angebot</translation>
    </message>
    <message>
        <source>BYE text beyond ASCII</source>
        <translation>BYE mit Text außerhalb von ASCII</translation>
    </message>
    <message>
        <source>CUBILON VERSION NONCE expected</source>
        <translation>CUBILON VERSION NONCE erwartet</translation>
    </message>
    <message>
        <source>DECLINE of moves not played</source>
        <translation>DECLINE für nicht gespielte Züge</translation>
    </message>
    <message>
        <source>GAME N L M COLOUR COUNT expected</source>
        <translation>GAME N L M COLOUR COUNT erwartet</translation>
    </message>
    <message>
        <source>JOIN NONCE PROOF expected</source>
        <translation>JOIN NONCE PROOF erwartet</translation>
    </message>
    <message>
        <source>MOVE i,j,k expected</source>
        <translation>MOVE i,j,k erwartet</translation>
    </message>
    <message>
        <source>REFUSED code, busy or locked expected</source>
        <translation>REFUSED code, busy oder locked erwartet</translation>
    </message>
    <message>
        <source>RESIGN after the end</source>
        <translation>RESIGN nach dem Spielende</translation>
    </message>
    <message>
        <source>SAY text is not UTF-8</source>
        <translation>SAY mit Text, der kein UTF-8 ist</translation>
    </message>
    <message>
        <source>SAY text of 1 to 15 characters expected</source>
        <translation>SAY mit Text von 1 bis 15 Zeichen erwartet</translation>
    </message>
    <message>
        <source>WELCOME PROOF expected</source>
        <translation>WELCOME PROOF erwartet</translation>
    </message>
    <message>
        <source>a move after the end of the game</source>
        <translation>ein Zug nach dem Spielende</translation>
    </message>
    <message>
        <source>a move of the game is not legal</source>
        <translation>ein Zug des Spiels ist nicht erlaubt</translation>
    </message>
    <message>
        <source>a move off the board</source>
        <translation>ein Zug außerhalb des Spielbretts</translation>
    </message>
    <message>
        <source>a move on a taken place</source>
        <translation>ein Zug auf einen besetzten Platz</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>ein Zug außer der Reihe</translation>
    </message>
    <message>
        <source>a wrong code was tried</source>
        <translation>ein falscher Code wurde versucht</translation>
    </message>
    <message>
        <source>an offer for moves not played</source>
        <translation>ein Angebot für nicht gespielte Züge</translation>
    </message>
    <message>
        <source>an offer out of turn</source>
        <translation>ein Angebot außer der Reihe</translation>
    </message>
    <message>
        <source>byte beyond ASCII in a line</source>
        <translation>Byte außerhalb von ASCII in einer Zeile</translation>
    </message>
    <message>
        <source>control character in a line</source>
        <translation>Steuerzeichen in einer Zeile</translation>
    </message>
    <message>
        <source>line longer than 512 bytes</source>
        <translation>Zeile länger als 512 Bytes</translation>
    </message>
    <message>
        <source>new or undo and a move count expected</source>
        <translation>new oder undo und eine Zugzahl erwartet</translation>
    </message>
    <message>
        <source>no fields expected</source>
        <translation>keine Felder erwartet</translation>
    </message>
    <message>
        <source>no word from the other side for 30 s</source>
        <translation>seit 30 s nichts von der Gegenseite</translation>
    </message>
    <message>
        <source>the game&apos;s moves were cut short</source>
        <translation>die Züge des Spiels kamen unvollständig</translation>
    </message>
    <message>
        <source>the host does not know the code</source>
        <translation>der Gastgeber kennt den Code nicht</translation>
    </message>
    <message>
        <source>the joiner&apos;s nonce repeats the host&apos;s</source>
        <extracomment>The joiner: the player who connects; a nonce is the random word of each side&apos;s greeting.</extracomment>
        <translation>die Nonce des Beitretenden wiederholt die des Gastgebers</translation>
    </message>
    <message>
        <source>too many lines</source>
        <translation>zu viele Zeilen</translation>
    </message>
    <message>
        <source>too many pings</source>
        <translation>zu viele Pings</translation>
    </message>
    <message>
        <source>unknown message</source>
        <translation>unbekannte Nachricht</translation>
    </message>
    <message>
        <source>the code is wrong</source>
        <translation>der Code ist falsch</translation>
    </message>
    <message>
        <source>a game is already on</source>
        <translation>es läuft schon ein Spiel</translation>
    </message>
    <message>
        <source>the host takes no players for a minute after five wrong codes</source>
        <translation>nach fünf falschen Codes nimmt der Gastgeber eine Minute lang keine Spieler an</translation>
    </message>
    <message>
        <source>no answer to the greeting within 10 s</source>
        <translation>keine Antwort auf die Begrüßung binnen 10 s</translation>
    </message>
    <message>
        <source>no greeting from the host within 10 s</source>
        <translation>keine Begrüßung vom Gastgeber binnen 10 s</translation>
    </message>
    <message>
        <source>the other side left</source>
        <translation>die Gegenseite ist gegangen</translation>
    </message>
    <message>
        <source>the boards disagree</source>
        <translation>die Spielbretter stimmen nicht überein</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help in the help text.</extracomment>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>--version in the help text.</extracomment>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Run the command TEXT once, right after the lattice appears, for example &quot;ng1&quot; (a game board) or &quot;ns3 c1***&quot;.</source>
        <extracomment>--run in the help text. TEXT is the option&apos;s value as the help shows it (&quot;--run &lt;TEXT&gt;&quot;); the commands are typed as they stand.</extracomment>
        <translation>Den Befehl TEXT einmal ausführen, gleich nachdem das Gitter erscheint, zum Beispiel &quot;ng1&quot; (ein Spielbrett) oder &quot;ns3 c1***&quot;.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --run as the help shows it: a command text.</extracomment>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Start without a display, save the whole window as a PNG picture in FILE and exit.</source>
        <extracomment>--screenshot in the help text. FILE is the option&apos;s value.</extracomment>
        <translation>Ohne Bildschirm starten, das ganze Fenster als PNG-Bild in DATEI speichern und beenden.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --screenshot as the help shows it: a file name.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>With --screenshot: let N frames of 50 ms pass before the picture is taken, 1 to %1 (default 1).</source>
        <extracomment>--frames in the help text. N is the option&apos;s value, %1 the largest count.</extracomment>
        <translation>Mit --screenshot: N Bilder zu je 50 ms vergehen lassen, bevor das Bild aufgenommen wird, 1 bis %1 (Vorgabe 1).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --frames as the help shows it: a count of frames.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Flash calmly after a decided game: at most two colour changes a second instead of ten (also CUBILON_CALM=1).</source>
        <extracomment>--calm in the help text. CUBILON_CALM=1 is typed as it stands.</extracomment>
        <translation>Nach einem entschiedenen Spiel ruhig blinken: höchstens zwei Farbwechsel pro Sekunde statt zehn (auch CUBILON_CALM=1).</translation>
    </message>
    <message>
        <source>SIDE</source>
        <extracomment>The value of --computer as the help shows it: a side.</extracomment>
        <translation>SEITE</translation>
    </message>
    <message>
        <source>The computer&apos;s strength, 1 (a beginner beats it) to 4 (full strength); default 3.</source>
        <extracomment>--strength in the help text.</extracomment>
        <translation>Die Spielstärke des Computers, 1 (ein Anfänger schlägt ihn) bis 4 (volle Stärke); Vorgabe 3.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The value of --strength as the help shows it: a level.</extracomment>
        <translation>STUFE</translation>
    </message>
    <message>
        <source>The window&apos;s size in pixels, WIDTHxHEIGHT, each side 1 to %1 (default 400x500); the window keeps a minimum size.</source>
        <extracomment>--size in the help text. WIDTHxHEIGHT spells out the option&apos;s value (WxH), %1 is the largest side.</extracomment>
        <translation>Die Fenstergröße in Pixeln, BREITExHÖHE, jede Seite 1 bis %1 (Vorgabe 400x500); das Fenster behält eine Mindestgröße.</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --size as the help shows it: width x height.</extracomment>
        <translation>BxH</translation>
    </message>
    <message>
        <source>A turning lattice of cubes and a k-in-a-row game in three dimensions.</source>
        <extracomment>The first line of the help text after the usage line.</extracomment>
        <translation>Ein sich drehendes Gitter aus Würfeln und ein Spiel „k in einer Reihe“ in drei Dimensionen.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is the option as typed (&quot;--colour&quot;).</extracomment>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is a word that is no option and no option&apos;s value.</extracomment>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--screenshot needs a file name</source>
        <extracomment>A bad command line: --screenshot was given an empty file name.</extracomment>
        <translation>--screenshot braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--frames works only with --screenshot</source>
        <extracomment>A bad command line: --frames without --screenshot.</extracomment>
        <translation>--frames geht nur zusammen mit --screenshot</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: %1 is the largest count, %2 what was typed.</extracomment>
        <translation>--frames braucht eine ganze Zahl von 1 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--computer needs off, black or white, not &apos;%1&apos;</source>
        <extracomment>A bad command line: off, black and white are typed as they stand; %1 is what was typed.</extracomment>
        <translation>--computer braucht off, black oder white, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--strength needs a level from 1 to 4, not &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is what was typed.</extracomment>
        <translation>--strength braucht eine Stufe von 1 bis 4, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size needs WIDTHxHEIGHT, each side a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: WIDTHxHEIGHT as in the help text of --size; %1 is the largest side, %2 what was typed.</extracomment>
        <translation>--size braucht BREITExHÖHE, jede Seite eine ganze Zahl von 1 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Try &apos;cubilon --help&apos;.</source>
        <extracomment>The line after a bad command line&apos;s message; &apos;cubilon --help&apos; is typed as it stands.</extracomment>
        <translation>Mehr dazu mit &apos;cubilon --help&apos;.</translation>
    </message>
    <message>
        <source>write failed</source>
        <extracomment>--screenshot could not write its file, and the system gave no reason.</extracomment>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <extracomment>--screenshot could not make its picture.</extracomment>
        <translation>das Bild ließ sich nicht als PNG kodieren</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are not set); to make a picture without a display, run: cubilon --screenshot FILE</source>
        <extracomment>The program was started with no display to show its window on. DISPLAY, WAYLAND_DISPLAY and &apos;cubilon --screenshot FILE&apos; are typed as they stand (FILE as the help names the value of --screenshot).</extracomment>
        <translation>kein Bildschirm gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); für ein Bild ohne Bildschirm starten Sie: cubilon --screenshot DATEI</translation>
    </message>
    <message>
        <source>the main window could not be created</source>
        <extracomment>The window could not be built (a part of it failed to load).</extracomment>
        <translation>das Hauptfenster ließ sich nicht erstellen</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>--screenshot failed: %1 is the file, %2 the reason (&quot;No space left on device&quot;).</extracomment>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Let the computer play a side of the game: off (the default), black or white; in a network game any side but off plays this window&apos;s colour.</source>
        <extracomment>--computer in the help text. The values off, black and white are typed as they stand. SIDE is the option&apos;s value.</extracomment>
        <translation>Den Computer eine Seite spielen lassen: off (Vorgabe), black oder white; in einem Netzwerkspiel spielt jede Seite außer off die Farbe dieses Fensters.</translation>
    </message>
    <message>
        <source>Host a network game on PORT (0 picks a free port, written to stderr as &apos;port NNNN&apos;); the window starts a game as Game on does, runs the --run texts, then waits for the other player.</source>
        <extracomment>--host in the help text. &apos;port NNNN&apos; is printed as it stands.</extracomment>
        <translation>Ein Netzwerkspiel auf PORT eröffnen (0 wählt einen freien Port und gibt ihn auf stderr als &apos;port NNNN&apos; aus); das Fenster beginnt ein Spiel wie „Spiel starten“, führt die Texte von --run aus und wartet dann auf den anderen Spieler.</translation>
    </message>
    <message>
        <source>PORT</source>
        <extracomment>The value of --host as the help shows it: a TCP port number.</extracomment>
        <translation>PORT</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST, a name or address, with an optional :PORT (default 47474); IPv6 as [::1]:PORT.</source>
        <extracomment>--join in the help text. [::1]:PORT is typed as it stands.</extracomment>
        <translation>Dem Netzwerkspiel beitreten, das HOST eröffnet hat, ein Name oder eine Adresse, mit optionalem :PORT (Vorgabe 47474); IPv6 als [::1]:PORT.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <extracomment>The value of --join as the help shows it: a host and a port.</extracomment>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>The network game&apos;s join code, such as K7QX-2MPA: the host&apos;s code to join, or the code to host with instead of a fresh one. CUBILON_CODE keeps it out of the process list.</source>
        <extracomment>--code in the help text. K7QX-2MPA is an example code and CUBILON_CODE an environment variable: both stand as they are.</extracomment>
        <translation>Der Beitrittscode des Netzwerkspiels, etwa K7QX-2MPA: der Code des Gastgebers zum Beitreten oder der Code, mit dem statt eines neuen eröffnet wird. CUBILON_CODE hält ihn aus der Prozessliste heraus.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --code as the help shows it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>The host&apos;s colour in the first game: white (the default) or black; each next game swaps colours.</source>
        <extracomment>--side in the help text. white and black are typed as they stand.</extracomment>
        <translation>Die Farbe des Gastgebers im ersten Spiel: white (Vorgabe) oder black; jedes weitere Spiel tauscht die Farben.</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <extracomment>The value of --side as the help shows it: a colour.</extracomment>
        <translation>FARBE</translation>
    </message>
    <message>
        <source>Write each finished network game to stdout as two lines: &apos;N L M&apos; and the moves i,j,k, then the result.</source>
        <extracomment>--print-game in the help text. &apos;N L M&apos; and i,j,k stand as they are.</extracomment>
        <translation>Jedes beendete Netzwerkspiel als zwei Zeilen auf stdout schreiben: &apos;N L M&apos; und die Züge i,j,k, dann das Ergebnis.</translation>
    </message>
    <message>
        <source>End with status 0 after K finished network games; each side offers the next game two seconds after an end.</source>
        <extracomment>--games in the help text.</extracomment>
        <translation>Nach K beendeten Netzwerkspielen mit Status 0 enden; jede Seite bietet das nächste Spiel zwei Sekunden nach einem Ende an.</translation>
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
        <translation>Ohne --screenshot braucht das Programm einen Bildschirm (DISPLAY oder
WAYLAND_DISPLAY).
Der Gastgeber eines Netzwerkspiels nimmt einen Spieler an, der seinen
Beitrittscode kennen muss; der Port ist TCP 47474, sofern --host nichts anderes
sagt.
Rückgabewert: 0 Erfolg; 1 das Bild kann nicht geschrieben, das Fenster nicht
erstellt oder der Port nicht belegt werden, oder ein Beitretender wurde
abgewiesen oder verlor seinen Gastgeber; 2 eine falsche Option, kein Bildschirm,
oder ein Bildschirm oder Fenstersystem, das sich nicht öffnen lässt.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot load the window system &apos;%1&apos; (available: %2)</source>
        <extracomment>Qt has no window system (platform plugin) of the name %1 that was asked for; %2 lists those it has.</extracomment>
        <translation>das Fenstersystem &apos;%1&apos; lässt sich nicht laden (verfügbar: %2)</translation>
    </message>
    <message>
        <source>cannot start the window system &apos;%1&apos;</source>
        <extracomment>The window system (Qt platform plugin) %1 was found but failed to start.</extracomment>
        <translation>das Fenstersystem &apos;%1&apos; lässt sich nicht starten</translation>
    </message>
    <message>
        <source>cannot open a display: DISPLAY is not set</source>
        <extracomment>No display to show the window on; DISPLAY is typed as it stands.</extracomment>
        <translation>kein Bildschirm lässt sich öffnen: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;</source>
        <extracomment>The display %1 (such as &quot;:0&quot;) could not be opened.</extracomment>
        <translation>der Bildschirm &apos;%1&apos; lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Background color</source>
        <extracomment>Tooltip of the button that steps the window&apos;s background through its colours.</extracomment>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Foreground (line) color</source>
        <extracomment>Tooltip of the button that steps the colour of the cubes&apos; outlines.</extracomment>
        <translation>Vordergrundfarbe (Linien)</translation>
    </message>
    <message>
        <source>Cube relative size</source>
        <extracomment>Tooltip of the button that makes each cube smaller within its place in the lattice.</extracomment>
        <translation>Relative Würfelgröße</translation>
    </message>
    <message>
        <source>Cubes absolute size</source>
        <extracomment>Tooltip of the button that zooms the whole lattice in steps.</extracomment>
        <translation>Absolute Größe der Würfel</translation>
    </message>
    <message>
        <source>Game on</source>
        <extracomment>Tooltip of the button that starts a new k-in-a-row game (a shortcut such as &quot;(Ctrl+N)&quot; is added after it).</extracomment>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Adjust winning line length</source>
        <extracomment>Tooltip of the button that shortens the line a player needs to complete, below the lattice&apos;s side length.</extracomment>
        <translation>Länge der Gewinnlinie anpassen</translation>
    </message>
    <message>
        <source>Number of cubes</source>
        <extracomment>Tooltip of the button that steps the lattice&apos;s side (2 to 6 cubes).</extracomment>
        <translation>Anzahl der Würfel</translation>
    </message>
    <message>
        <source>3 dimensions game</source>
        <extracomment>Tooltip of the button that plays the game inside the whole turned lattice instead of on its flat front face.</extracomment>
        <translation>Spiel in 3 Dimensionen</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Tooltip of a hidden button that would open the help page.</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <extracomment>Tooltip of a hidden button of network play: send a message of at most 15 characters.</extracomment>
        <translation>Nachricht (max. 15 Zeichen)</translation>
    </message>
    <message>
        <source>Open net</source>
        <extracomment>Tooltip of a hidden button of network play: open the connection.</extracomment>
        <translation>Netzwerk öffnen</translation>
    </message>
    <message>
        <source>Player is black</source>
        <extracomment>Tooltip of a button of network play: this player has the black cubes. Use the colour&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Spieler hat Schwarz</translation>
    </message>
    <message>
        <source>Player is white</source>
        <extracomment>Tooltip of a button of network play: this player has the white cubes. Use the colour&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Spieler hat Weiß</translation>
    </message>
    <message>
        <source>Lose to win</source>
        <extracomment>Tooltip of the button that turns the rule around: whoever completes a line loses.</extracomment>
        <translation>Verlieren gewinnt</translation>
    </message>
    <message>
        <source>Computer player</source>
        <extracomment>Tooltip of the button that lets the computer play a side; replaced by &quot;Computer player: off&quot; and the like as soon as the window shows.</extracomment>
        <translation>Computergegner</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <extracomment>Tooltip of the button that steps the computer&apos;s strength; replaced by &quot;Computer strength: 3 of 4&quot; and the like as soon as the window shows.</extracomment>
        <translation>Spielstärke des Computers</translation>
    </message>
    <message>
        <source>Undo move</source>
        <extracomment>Tooltip of the button that takes the last move of the game back (a shortcut such as &quot;(Ctrl+Z)&quot; is added after it).</extracomment>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Tooltip of the button that makes the computer&apos;s best move for the player to move blink (a shortcut such as &quot;(Ctrl+H)&quot; is added after it).</extracomment>
        <translation>Tipp</translation>
    </message>
</context>
</TS>
