<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CBoard</name>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s accessible name, read by a screen reader: the canvas of the game.</extracomment>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>What stands on the cursor&apos;s place: nothing (&quot;Place 1, 2, 0: free.&quot;).</extracomment>
        <translation>libero</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>What stands on the cursor&apos;s place: a cube of Black&apos;s or White&apos;s, the players named as in &quot;Black wins&quot; (&quot;Place 1, 2, 0: Black.&quot;).</extracomment>
        <translation>occupato dal Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>occupato dal Bianco</translation>
    </message>
    <message>
        <source>Place %1: %2.</source>
        <extracomment>The keyboard cursor&apos;s place in a screen reader&apos;s description of the board: %1 its coordinates (&quot;1, 2, 0&quot;), %2 &quot;free&quot;, &quot;Black&quot; or &quot;White&quot;.</extracomment>
        <translation>Posto %1: %2.</translation>
    </message>
    <message>
        <source>%1 × %1 × %1</source>
        <extracomment>The lattice&apos;s size in the board&apos;s description: %1 cubes a side.</extracomment>
        <translation>%1 × %1 × %1</translation>
    </message>
    <message>
        <source>%1, no game on.</source>
        <extracomment>The board&apos;s description without a game: %1 is the size (&quot;3 × 3 × 3&quot;).</extracomment>
        <translation>%1, nessuna partita in corso.</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule in the board&apos;s description (&quot;3 × 3 × 3, 3 in a row to lose, White to move.&quot;).</extracomment>
        <translation>
            <numerusform>%n in fila per perdere</numerusform>
            <numerusform>%n in fila per perdere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <translation>
            <numerusform>%n in fila per vincere</numerusform>
            <numerusform>%n in fila per vincere</numerusform>
        </translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>tocca al Bianco</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>tocca al Nero</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>patta</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>vince il Bianco</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>vince il Nero</translation>
    </message>
    <message>
        <source>White loses</source>
        <translation>perde il Bianco</translation>
    </message>
    <message>
        <source>Black loses</source>
        <translation>perde il Nero</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <extracomment>The board&apos;s description in a game: the size (%1, &quot;3 × 3 × 3&quot;), the rule (%2, &quot;3 in a row to win&quot;) and the turn or the result (%3, &quot;White to move&quot;, &quot;Black wins&quot;).</extracomment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <extracomment>The last move in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Ultima mossa del Bianco: %1.</translation>
    </message>
    <message>
        <source>Black played %1.</source>
        <translation>Ultima mossa del Nero: %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>A hint in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Suggerimento: %1.</translation>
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
        <translation>Vince il Bianco</translation>
    </message>
    <message>
        <source>White loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: White completed a line.</extracomment>
        <translation>Perde il Bianco</translation>
    </message>
    <message>
        <source>Black wins</source>
        <extracomment>The status line after a game: Black completed the line.</extracomment>
        <translation>Vince il Nero</translation>
    </message>
    <message>
        <source>Black loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: Black completed a line.</extracomment>
        <translation>Perde il Nero</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The status line after a game that filled every place without a line.</extracomment>
        <translation>Patta</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes loses (&quot;Lose to win&quot; is on). Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>%n in fila per perdere</numerusform>
            <numerusform>%n in fila per perdere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes wins. Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>%n in fila per vincere</numerusform>
            <numerusform>%n in fila per vincere</numerusform>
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
        <translation>Computer: non gioca</translation>
    </message>
    <message>
        <source>Computer player: plays Black</source>
        <extracomment>Tooltip of the computer player button while the computer has the black cubes. Use the player&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Computer: gioca col Nero</translation>
    </message>
    <message>
        <source>Computer player: plays White</source>
        <extracomment>Tooltip of the computer player button while the computer has the white cubes. Use the player&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Computer: gioca col Bianco</translation>
    </message>
    <message>
        <source>Computer strength: %1 of 4</source>
        <extracomment>Tooltip of the computer strength button: %1 is the level, 1 (a beginner beats it) to 4 (full strength).</extracomment>
        <translation>Forza del computer: %1 su 4</translation>
    </message>
    <message>
        <source>Cubilon help</source>
        <extracomment>Title of the window with the short help.</extracomment>
        <translation>Guida di Cubilon</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A colour of the background and line colour buttons, read by a screen reader as the value of &quot;Background color: %1&quot; and &quot;Line color: %1&quot;: a bare name that fits both.</extracomment>
        <translation>nero</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>menta</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>verde mare</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The value of a switch button, read by a screen reader (&quot;Lose to win: on&quot;, &quot;Lose to win: off&quot;); off also stands for the computer player playing no side.</extracomment>
        <translation>attivato</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>The value of the computer player button: the side it plays, named as in &quot;Black wins&quot; (&quot;Computer player: Black&quot;).</extracomment>
        <translation>gioca col Nero</translation>
    </message>
    <message>
        <source>White</source>
        <translation>gioca col Bianco</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <extracomment>What the undo move button would do, read by a screen reader after &quot;Undo move: &quot;.</extracomment>
        <translation>niente da annullare</translation>
    </message>
    <message>
        <source>takes back the last move</source>
        <translation>annulla l’ultima mossa</translation>
    </message>
    <message>
        <source>no hint now</source>
        <extracomment>What the hint button would do, read by a screen reader after &quot;Hint: &quot;.</extracomment>
        <translation>nessun suggerimento ora</translation>
    </message>
    <message>
        <source>shows a move for White</source>
        <translation>mostra una mossa per il Bianco</translation>
    </message>
    <message>
        <source>shows a move for Black</source>
        <translation>mostra una mossa per il Nero</translation>
    </message>
    <message>
        <source>Background color: %1</source>
        <extracomment>The background colour button&apos;s value, read by a screen reader: %1 is a colour&apos;s name (&quot;black&quot;, &quot;sea green&quot;), its name alone.</extracomment>
        <translation>Colore di sfondo: %1</translation>
    </message>
    <message>
        <source>Line color: %1</source>
        <translation>Colore delle linee: %1</translation>
    </message>
    <message>
        <source>Cube size: %1 tenths of the spacing</source>
        <extracomment>%1 from 1 to 10: each cube&apos;s side in tenths of the distance between places.</extracomment>
        <translation>Dimensione del cubo: %1 decimi della spaziatura</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <extracomment>%1 is the lattice&apos;s scale, 0.2 to 1.8 in steps of 0.2.</extracomment>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>Game on: a game is on</source>
        <translation>Nuova partita: una partita è in corso</translation>
    </message>
    <message>
        <source>Game on: no game</source>
        <translation>Nuova partita: nessuna partita</translation>
    </message>
    <message>
        <source>Winning length: %1</source>
        <translation>Lunghezza vincente: %1</translation>
    </message>
    <message>
        <source>Number of cubes: %1</source>
        <translation>Numero di cubi: %1</translation>
    </message>
    <message>
        <source>3 dimensions game: %1</source>
        <translation>Partita in 3 dimensioni: %1</translation>
    </message>
    <message>
        <source>Lose to win: %1</source>
        <translation>Chi perde vince: %1</translation>
    </message>
    <message>
        <source>Computer player: %1</source>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>Undo move: %1</source>
        <translation>Annulla mossa: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The hint button&apos;s value, read by a screen reader (&quot;Hint: shows a move for White&quot;), and the status line after a hint: its place and what the engine knows of the game (&quot;Hint: 1, 2, 0 · White wins by force&quot;, or the place alone, &quot;Hint: 1, 2, 0&quot;).</extracomment>
        <translation>Suggerimento: %1</translation>
    </message>
    <message>
        <source>Cubilon: a lattice of cubes and a k-in-a-row game.

Type a command and press Enter, for example fa45 (an angle), ns3 (three cubes a side) or tm (still view). Game on (Ctrl+N) starts a game: White and Black click free places in turn, and a straight line of the winning length decides it. Ctrl+Z takes a move back, Ctrl+Shift+Z plays it again, Ctrl+H shows a hint, Ctrl+Q quits.

In the still view a left drag turns the lattice (with 3 dimensions game on) and a right drag pulls a slice (type np2 first).

Keyboard play: in a game the arrow keys show and move a cursor over the places (Page Up and Page Down move it in depth in three dimensions), and Space or Enter plays the place under it. F6 moves between the board and the toolbar; there the arrows and Tab choose a button, Space or Enter presses it and Escape goes back. Screen readers find every button&apos;s name and value and the board&apos;s description of the game and the cursor&apos;s place. The README and &apos;man 6 cubilon&apos; say more.</source>
        <extracomment>The short help shown by F1 when no viewer can open the user guide. The commands (fa45, ns3, tm, np2) are typed as they stand; name the keys as the toolbar&apos;s tooltips do in your language (German: Strg+N), and the buttons by their tooltips (&quot;Game on&quot;, &quot;3 dimensions game&quot;).</extracomment>
        <translation>Cubilon: un reticolo di cubi e un gioco di k in fila.

Scrivi un comando e premi Invio, per esempio fa45 (un angolo), ns3 (tre cubi per lato) o tm (vista ferma). «Nuova partita» (Ctrl+N) inizia una partita: il Bianco e il Nero fanno clic a turno su posti liberi, e una linea retta della lunghezza vincente la decide. Ctrl+Z annulla una mossa, Ctrl+Shift+Z la rigioca, Ctrl+H mostra un suggerimento, Ctrl+Q esce.

Nella vista ferma, trascinare col tasto sinistro gira il reticolo (con «Partita in 3 dimensioni» attiva) e trascinare col destro estrae una fetta (scrivi prima np2).

Gioco con la tastiera: in una partita i tasti freccia mostrano e muovono un cursore sui posti (Pag su e Pag giù lo muovono in profondità in 3 dimensioni), e Spazio o Invio gioca il posto sotto il cursore. F6 passa dalla scacchiera alla barra degli strumenti e viceversa; lì le frecce e Tab scelgono un pulsante, Spazio o Invio lo preme ed Esc torna indietro. I lettori di schermo trovano il nome e il valore di ogni pulsante e la descrizione della scacchiera, con lo stato della partita e il posto del cursore. Il README e «man 6 cubilon» dicono di più.</translation>
    </message>
    <message numerus="yes">
        <source>takes back the last %n moves</source>
        <extracomment>%n is 2 or more: the moves back to and with the last of a player at this window.</extracomment>
        <translation>
            <numerusform>annulla %n mossa</numerusform>
            <numerusform>annulla le ultime %n mosse</numerusform>
        </translation>
    </message>
    <message>
        <source>Open net: a network game is open</source>
        <extracomment>The network button&apos;s value, read by a screen reader.</extracomment>
        <translation>Apri rete: una partita in rete è aperta</translation>
    </message>
    <message>
        <source>Open net: no network game</source>
        <translation>Apri rete: nessuna partita in rete</translation>
    </message>
    <message>
        <source>Message: sends up to 15 characters to the other player</source>
        <extracomment>The message button&apos;s value, read by a screen reader: what it does.</extracomment>
        <translation>Messaggio: invia fino a 15 caratteri all’altro giocatore</translation>
    </message>
    <message>
        <source>Player is white: White to move</source>
        <extracomment>The player buttons&apos; values in a network game, read by a screen reader.</extracomment>
        <translation>Il giocatore ha il Bianco: tocca al Bianco</translation>
    </message>
    <message>
        <source>Player is black: Black to move</source>
        <translation>Il giocatore ha il Nero: tocca al Nero</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Partita in rete</translation>
    </message>
    <message>
        <source>Black cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: White, the player to move, is lost whatever it plays; Black (the other) wins. The players named as in &quot;Black wins&quot;.</extracomment>
        <translation>Niente ferma più il Nero</translation>
    </message>
    <message>
        <source>Black wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: Black, the side to move, can force a win from here whatever White does.</extracomment>
        <translation>Il Nero forza la vittoria</translation>
    </message>
    <message>
        <source>White cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: Black, the player to move, is lost whatever it plays; White (the other) wins.</extracomment>
        <translation>Niente ferma più il Bianco</translation>
    </message>
    <message>
        <source>White wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: White, the side to move, can force a win from here whatever Black does.</extracomment>
        <translation>Il Bianco forza la vittoria</translation>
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
        <translation>Partita in rete</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>&amp;Port (0 picks a free one):</source>
        <translation>&amp;Porta (0 ne sceglie una libera):</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>&amp;Your colour in the first game:</source>
        <translation>Il tuo &amp;colore nella prima partita:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <extracomment>Starts hosting a network game with the port and colour above.</extracomment>
        <translation>&amp;Ospita</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Ospita una partita</translation>
    </message>
    <message>
        <source>name, 192.0.2.7 or [2001:db8::7]</source>
        <translation>nome, 192.0.2.7 o [2001:db8::7]</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Nome o indirizzo dell’host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Codice:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unisciti</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Unisciti a una partita</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Stato della partita</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accetta</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Rifiuta</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Take back my move</source>
        <extracomment>Asks the other player to let this window&apos;s last move be taken back.</extracomment>
        <translation>Annulla la mia m&amp;ossa</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <translation>Messaggio (max 15 caratteri)</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Messaggio:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>A&amp;bbandona</translation>
    </message>
    <message>
        <source>&amp;Leave the game</source>
        <translation>&amp;Esci dalla partita</translation>
    </message>
    <message>
        <source>Addresses:
%1
Port: %2    Code: %3</source>
        <extracomment>%1 is this machine&apos;s addresses, one a line; %3 is the join code, as K7QX-2MPA.</extracomment>
        <translation>Indirizzi:
%1
Porta: %2    Codice: %3</translation>
    </message>
    <message>
        <source>Joined game</source>
        <extracomment>On the joining side, where the host sees its addresses.</extracomment>
        <translation>Partita raggiunta</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Impossibile ascoltare sulla porta %1: %2</translation>
    </message>
    <message>
        <source>Give the host&apos;s name or address</source>
        <translation>Indica il nome o l’indirizzo dell’host</translation>
    </message>
    <message>
        <source>A code has 8 letters and digits, like K7QX-2MPA</source>
        <translation>Un codice ha 8 lettere e cifre, come K7QX-2MPA</translation>
    </message>
    <message>
        <source>The network game cannot start: %1</source>
        <extracomment>%1 says why, e.g. that the network module is not installed.</extracomment>
        <translation>La partita in rete non può iniziare: %1</translation>
    </message>
</context>
<context>
    <name>CNetGame</name>
    <message>
        <source>White</source>
        <extracomment>The colour this window plays, %1 of &quot;You play %1 · your move&quot;.</extracomment>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Connecting to %1 …</source>
        <extracomment>%1 is the host&apos;s name or address, with :port when the port is not the default.</extracomment>
        <translation>Connessione a %1 …</translation>
    </message>
    <message>
        <source>A new game offered</source>
        <extracomment>In the status line: this window&apos;s offer was sent to the other player.</extracomment>
        <translation>Nuova partita proposta</translation>
    </message>
    <message>
        <source>A new game can be offered while they are to move, or after the end</source>
        <extracomment>&quot;They&quot; is the other player, at the other machine.</extracomment>
        <translation>Una nuova partita si può proporre quando tocca all’avversario, o dopo la fine</translation>
    </message>
    <message>
        <source>Taking back your move offered</source>
        <translation>Chiesto di annullare la tua mossa</translation>
    </message>
    <message>
        <source>Your last move can be taken back while they are to move</source>
        <translation>La tua ultima mossa si può annullare finché tocca all’avversario</translation>
    </message>
    <message>
        <source>They offer a new game: answer in Open net</source>
        <extracomment>Open net is the toolbar button, named as its tooltip; its dialog has Accept and Decline.</extracomment>
        <translation>L’avversario propone una nuova partita: rispondi in Apri rete</translation>
    </message>
    <message>
        <source>They ask to take back their move: answer in Open net</source>
        <translation>L’avversario chiede di annullare la sua mossa: rispondi in Apri rete</translation>
    </message>
    <message>
        <source>They declined</source>
        <translation>L’avversario ha rifiutato</translation>
    </message>
    <message>
        <source>They say: %1</source>
        <translation>L’avversario dice: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>Written to stderr after &quot;cubilon: &quot; when a --join run ends; %1 is a reason in lower case.</extracomment>
        <translation>rifiutato: %1</translation>
    </message>
    <message>
        <source>connection lost: %1</source>
        <translation>connessione persa: %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>In the status line; %1 is a reason in lower case, as &quot;the code is wrong&quot;.</extracomment>
        <translation>Rifiutato: %1</translation>
    </message>
    <message>
        <source>Connection lost: %1</source>
        <translation>Connessione persa: %1</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1, code %2</source>
        <extracomment>%2 is the join code, as K7QX-2MPA.</extracomment>
        <translation>In attesa di un giocatore sulla porta %1, codice %2</translation>
    </message>
    <message>
        <source>Waiting for the host&apos;s game</source>
        <translation>In attesa della partita dell’host</translation>
    </message>
    <message>
        <source>You play %1 · the next game is on its way</source>
        <translation>Giochi col %1 · la prossima partita sta arrivando</translation>
    </message>
    <message>
        <source>You play %1 · game over</source>
        <translation>Giochi col %1 · partita finita</translation>
    </message>
    <message>
        <source>You play %1 · your move</source>
        <extracomment>The status line of a network game: %1 is White or Black, then whose move it is.</extracomment>
        <translation>Giochi col %1 · tocca a te</translation>
    </message>
    <message>
        <source>You play %1 · their move</source>
        <translation>Giochi col %1 · tocca all’avversario</translation>
    </message>
    <message>
        <source>%1 is not this version&apos;s network module</source>
        <extracomment>Why the network game cannot start: %1 is the network module&apos;s file.</extracomment>
        <translation>%1 non è il modulo di rete di questa versione</translation>
    </message>
    <message>
        <source>the network module is not installed (%1)</source>
        <extracomment>Why the network game cannot start: %1 lists the places the module was looked for.</extracomment>
        <translation>il modulo di rete non è installato (%1)</translation>
    </message>
</context>
<context>
    <name>CNetLink</name>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>impossibile raggiungere %1: %2</translation>
    </message>
    <message>
        <source>no answer from %1 within 10 s</source>
        <translation>nessuna risposta da %1 entro 10 s</translation>
    </message>
    <message>
        <source>the other side closed the connection</source>
        <translation>l’altra parte ha chiuso la connessione</translation>
    </message>
    <message>
        <source>the other side reads nothing</source>
        <translation>l’altra parte non legge nulla</translation>
    </message>
</context>
<context>
    <name>CNetReason</name>
    <message>
        <source>ACCEPT of no standing offer</source>
        <extracomment>A reason a network game&apos;s connection ended, shown after &quot;Connection lost: &quot;. The words in capitals, i,j,k, code, busy, locked, new and undo are the protocol&apos;s own: keep them.</extracomment>
        <translation>ACCEPT senza un’offerta in sospeso</translation>
    </message>
    <message>
        <source>BYE text beyond ASCII</source>
        <translation>BYE con testo fuori da ASCII</translation>
    </message>
    <message>
        <source>CUBILON VERSION NONCE expected</source>
        <translation>atteso CUBILON VERSION NONCE</translation>
    </message>
    <message>
        <source>DECLINE of moves not played</source>
        <translation>DECLINE di mosse non giocate</translation>
    </message>
    <message>
        <source>GAME N L M COLOUR COUNT expected</source>
        <translation>atteso GAME N L M COLOUR COUNT</translation>
    </message>
    <message>
        <source>JOIN NONCE PROOF expected</source>
        <translation>atteso JOIN NONCE PROOF</translation>
    </message>
    <message>
        <source>MOVE i,j,k expected</source>
        <translation>atteso MOVE i,j,k</translation>
    </message>
    <message>
        <source>REFUSED code, busy or locked expected</source>
        <translation>atteso REFUSED code, busy o locked</translation>
    </message>
    <message>
        <source>RESIGN after the end</source>
        <translation>RESIGN dopo la fine</translation>
    </message>
    <message>
        <source>SAY text is not UTF-8</source>
        <translation>SAY con testo che non è UTF-8</translation>
    </message>
    <message>
        <source>SAY text of 1 to 15 characters expected</source>
        <translation>atteso SAY con un testo da 1 a 15 caratteri</translation>
    </message>
    <message>
        <source>WELCOME PROOF expected</source>
        <translation>atteso WELCOME PROOF</translation>
    </message>
    <message>
        <source>a move after the end of the game</source>
        <translation>una mossa dopo la fine della partita</translation>
    </message>
    <message>
        <source>a move of the game is not legal</source>
        <translation>una mossa della partita non è valida</translation>
    </message>
    <message>
        <source>a move off the board</source>
        <translation>una mossa fuori dalla scacchiera</translation>
    </message>
    <message>
        <source>a move on a taken place</source>
        <translation>una mossa su un posto occupato</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>una mossa fuori turno</translation>
    </message>
    <message>
        <source>a wrong code was tried</source>
        <translation>è stato provato un codice errato</translation>
    </message>
    <message>
        <source>an offer for moves not played</source>
        <translation>un’offerta per mosse non giocate</translation>
    </message>
    <message>
        <source>an offer out of turn</source>
        <translation>un’offerta fuori turno</translation>
    </message>
    <message>
        <source>byte beyond ASCII in a line</source>
        <translation>byte fuori da ASCII in una riga</translation>
    </message>
    <message>
        <source>control character in a line</source>
        <translation>carattere di controllo in una riga</translation>
    </message>
    <message>
        <source>line longer than 512 bytes</source>
        <translation>riga più lunga di 512 byte</translation>
    </message>
    <message>
        <source>new or undo and a move count expected</source>
        <translation>attesi new o undo e un numero di mosse</translation>
    </message>
    <message>
        <source>no fields expected</source>
        <translation>nessun campo atteso</translation>
    </message>
    <message>
        <source>no word from the other side for 30 s</source>
        <translation>nessuna parola dall’altra parte da 30 s</translation>
    </message>
    <message>
        <source>the game&apos;s moves were cut short</source>
        <translation>le mosse della partita sono arrivate incomplete</translation>
    </message>
    <message>
        <source>the host does not know the code</source>
        <translation>l’host non conosce il codice</translation>
    </message>
    <message>
        <source>the joiner&apos;s nonce repeats the host&apos;s</source>
        <extracomment>The joiner: the player who connects; a nonce is the random word of each side&apos;s greeting.</extracomment>
        <translation>il nonce di chi si unisce ripete quello dell’host</translation>
    </message>
    <message>
        <source>too many lines</source>
        <translation>troppe righe</translation>
    </message>
    <message>
        <source>too many pings</source>
        <translation>troppi ping</translation>
    </message>
    <message>
        <source>unknown message</source>
        <translation>messaggio sconosciuto</translation>
    </message>
    <message>
        <source>the code is wrong</source>
        <translation>il codice è errato</translation>
    </message>
    <message>
        <source>a game is already on</source>
        <translation>una partita è già in corso</translation>
    </message>
    <message>
        <source>the host takes no players for a minute after five wrong codes</source>
        <translation>dopo cinque codici errati l’host non accetta giocatori per un minuto</translation>
    </message>
    <message>
        <source>no answer to the greeting within 10 s</source>
        <translation>nessuna risposta al saluto entro 10 s</translation>
    </message>
    <message>
        <source>no greeting from the host within 10 s</source>
        <translation>nessun saluto dall’host entro 10 s</translation>
    </message>
    <message>
        <source>the other side left</source>
        <translation>l’altra parte se n’è andata</translation>
    </message>
    <message>
        <source>the boards disagree</source>
        <translation>le scacchiere non coincidono</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help in the help text.</extracomment>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>--version in the help text.</extracomment>
        <translation>Stampa la versione ed esce.</translation>
    </message>
    <message>
        <source>Run the command TEXT once, right after the lattice appears, for example &quot;ng1&quot; (a game board) or &quot;ns3 c1***&quot;.</source>
        <extracomment>--run in the help text. TEXT is the option&apos;s value as the help shows it (&quot;--run &lt;TEXT&gt;&quot;); the commands are typed as they stand.</extracomment>
        <translation>Esegue il comando TESTO una volta, appena appare il reticolo, per esempio &quot;ng1&quot; (una griglia di gioco) o &quot;ns3 c1***&quot;.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --run as the help shows it: a command text.</extracomment>
        <translation>TESTO</translation>
    </message>
    <message>
        <source>Start without a display, save the whole window as a PNG picture in FILE and exit.</source>
        <extracomment>--screenshot in the help text. FILE is the option&apos;s value.</extracomment>
        <translation>Si avvia senza display, salva l&apos;intera finestra come immagine PNG in FILE ed esce.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --screenshot as the help shows it: a file name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>With --screenshot: let N frames of 50 ms pass before the picture is taken, 1 to %1 (default 1).</source>
        <extracomment>--frames in the help text. N is the option&apos;s value, %1 the largest count.</extracomment>
        <translation>Con --screenshot: lascia passare N fotogrammi da 50 ms prima di scattare l&apos;immagine, da 1 a %1 (predefinito 1).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --frames as the help shows it: a count of frames.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Flash calmly after a decided game: at most two colour changes a second instead of ten (also CUBILON_CALM=1).</source>
        <extracomment>--calm in the help text. CUBILON_CALM=1 is typed as it stands.</extracomment>
        <translation>Lampeggia con calma dopo una partita decisa: al massimo due cambi di colore al secondo invece di dieci (anche CUBILON_CALM=1).</translation>
    </message>
    <message>
        <source>SIDE</source>
        <extracomment>The value of --computer as the help shows it: a side.</extracomment>
        <translation>COLORE</translation>
    </message>
    <message>
        <source>The computer&apos;s strength, 1 (a beginner beats it) to 4 (full strength); default 3.</source>
        <extracomment>--strength in the help text.</extracomment>
        <translation>La forza del computer, da 1 (lo batte un principiante) a 4 (piena forza); predefinito 3.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The value of --strength as the help shows it: a level.</extracomment>
        <translation>LIVELLO</translation>
    </message>
    <message>
        <source>The window&apos;s size in pixels, WIDTHxHEIGHT, each side 1 to %1 (default 400x500); the window keeps a minimum size.</source>
        <extracomment>--size in the help text. WIDTHxHEIGHT spells out the option&apos;s value (WxH), %1 is the largest side.</extracomment>
        <translation>La dimensione della finestra in pixel, LARGHEZZAxALTEZZA, ogni lato da 1 a %1 (predefinito 400x500); la finestra mantiene una dimensione minima.</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --size as the help shows it: width x height.</extracomment>
        <translation>LxA</translation>
    </message>
    <message>
        <source>A turning lattice of cubes and a k-in-a-row game in three dimensions.</source>
        <extracomment>The first line of the help text after the usage line.</extracomment>
        <translation>Un reticolo di cubi che gira e un gioco di k in fila in tre dimensioni.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is the option as typed (&quot;--colour&quot;).</extracomment>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is a word that is no option and no option&apos;s value.</extracomment>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--screenshot needs a file name</source>
        <extracomment>A bad command line: --screenshot was given an empty file name.</extracomment>
        <translation>--screenshot richiede un nome di file</translation>
    </message>
    <message>
        <source>--frames works only with --screenshot</source>
        <extracomment>A bad command line: --frames without --screenshot.</extracomment>
        <translation>--frames funziona solo con --screenshot</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: %1 is the largest count, %2 what was typed.</extracomment>
        <translation>--frames richiede un numero intero da 1 a %1, non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--computer needs off, black or white, not &apos;%1&apos;</source>
        <extracomment>A bad command line: off, black and white are typed as they stand; %1 is what was typed.</extracomment>
        <translation>--computer richiede off, black o white, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--strength needs a level from 1 to 4, not &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is what was typed.</extracomment>
        <translation>--strength richiede un livello da 1 a 4, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size needs WIDTHxHEIGHT, each side a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: WIDTHxHEIGHT as in the help text of --size; %1 is the largest side, %2 what was typed.</extracomment>
        <translation>--size richiede LARGHEZZAxALTEZZA, ogni lato un numero intero da 1 a %1, non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Try &apos;cubilon --help&apos;.</source>
        <extracomment>The line after a bad command line&apos;s message; &apos;cubilon --help&apos; is typed as it stands.</extracomment>
        <translation>Prova &apos;cubilon --help&apos;.</translation>
    </message>
    <message>
        <source>write failed</source>
        <extracomment>--screenshot could not write its file, and the system gave no reason.</extracomment>
        <translation>scrittura non riuscita</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <extracomment>--screenshot could not make its picture.</extracomment>
        <translation>non è stato possibile codificare l&apos;immagine in PNG</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are not set); to make a picture without a display, run: cubilon --screenshot FILE</source>
        <extracomment>The program was started with no display to show its window on. DISPLAY, WAYLAND_DISPLAY and &apos;cubilon --screenshot FILE&apos; are typed as they stand (FILE as the help names the value of --screenshot).</extracomment>
        <translation>nessun display trovato (DISPLAY e WAYLAND_DISPLAY non sono impostate); per fare un&apos;immagine senza display, esegui: cubilon --screenshot FILE</translation>
    </message>
    <message>
        <source>the main window could not be created</source>
        <extracomment>The window could not be built (a part of it failed to load).</extracomment>
        <translation>non è stato possibile creare la finestra principale</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>--screenshot failed: %1 is the file, %2 the reason (&quot;No space left on device&quot;).</extracomment>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Let the computer play a side of the game: off (the default), black or white; in a network game any side but off plays this window&apos;s colour.</source>
        <extracomment>--computer in the help text. The values off, black and white are typed as they stand. SIDE is the option&apos;s value.</extracomment>
        <translation>Fa giocare al computer un colore della partita: off (predefinito), black o white; in una partita in rete ogni colore tranne off gioca il colore di questa finestra.</translation>
    </message>
    <message>
        <source>Host a network game on PORT (0 picks a free port, written to stderr as &apos;port NNNN&apos;); the window starts a game as Game on does, runs the --run texts, then waits for the other player.</source>
        <extracomment>--host in the help text. &apos;port NNNN&apos; is printed as it stands.</extracomment>
        <translation>Ospita una partita in rete su PORT (0 sceglie una porta libera, scritta su stderr come &apos;port NNNN&apos;); la finestra inizia una partita come «Nuova partita», esegue i testi di --run e poi attende l&apos;altro giocatore.</translation>
    </message>
    <message>
        <source>PORT</source>
        <extracomment>The value of --host as the help shows it: a TCP port number.</extracomment>
        <translation>PORT</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST, a name or address, with an optional :PORT (default 47474); IPv6 as [::1]:PORT.</source>
        <extracomment>--join in the help text. [::1]:PORT is typed as it stands.</extracomment>
        <translation>Si unisce alla partita in rete ospitata su HOST, un nome o un indirizzo, con un :PORT facoltativo (predefinito 47474); IPv6 come [::1]:PORT.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <extracomment>The value of --join as the help shows it: a host and a port.</extracomment>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>The network game&apos;s join code, such as K7QX-2MPA: the host&apos;s code to join, or the code to host with instead of a fresh one. CUBILON_CODE keeps it out of the process list.</source>
        <extracomment>--code in the help text. K7QX-2MPA is an example code and CUBILON_CODE an environment variable: both stand as they are.</extracomment>
        <translation>Il codice di accesso della partita in rete, come K7QX-2MPA: il codice dell&apos;host per unirsi, o il codice con cui ospitare invece di uno nuovo. CUBILON_CODE lo tiene fuori dall&apos;elenco dei processi.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --code as the help shows it.</extracomment>
        <translation>CODICE</translation>
    </message>
    <message>
        <source>The host&apos;s colour in the first game: white (the default) or black; each next game swaps colours.</source>
        <extracomment>--side in the help text. white and black are typed as they stand.</extracomment>
        <translation>Il colore dell&apos;host nella prima partita: white (predefinito) o black; ogni partita successiva scambia i colori.</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <extracomment>The value of --side as the help shows it: a colour.</extracomment>
        <translation>COLORE</translation>
    </message>
    <message>
        <source>Write each finished network game to stdout as two lines: &apos;N L M&apos; and the moves i,j,k, then the result.</source>
        <extracomment>--print-game in the help text. &apos;N L M&apos; and i,j,k stand as they are.</extracomment>
        <translation>Scrive ogni partita in rete finita su stdout in due righe: &apos;N L M&apos; e le mosse i,j,k, poi il risultato.</translation>
    </message>
    <message>
        <source>End with status 0 after K finished network games; each side offers the next game two seconds after an end.</source>
        <extracomment>--games in the help text.</extracomment>
        <translation>Termina con stato 0 dopo K partite in rete finite; ogni parte propone la partita successiva due secondi dopo una fine.</translation>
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
        <translation>Senza --screenshot il programma ha bisogno di un display (DISPLAY o
WAYLAND_DISPLAY).
L&apos;host di una partita in rete accetta un giocatore, che deve conoscerne il
codice di accesso; la porta è TCP 47474 salvo diversa indicazione di --host.
Stato di uscita: 0 successo; 1 l&apos;immagine non può essere scritta, la finestra
non può essere creata, la porta non è disponibile, o chi si unisce è stato
rifiutato o ha perso l&apos;host; 2 un&apos;opzione errata, nessun display, o un display o
un sistema di finestre che non si può aprire.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot load the window system &apos;%1&apos; (available: %2)</source>
        <extracomment>Qt has no window system (platform plugin) of the name %1 that was asked for; %2 lists those it has.</extracomment>
        <translation>impossibile caricare il sistema di finestre &apos;%1&apos; (disponibili: %2)</translation>
    </message>
    <message>
        <source>cannot start the window system &apos;%1&apos;</source>
        <extracomment>The window system (Qt platform plugin) %1 was found but failed to start.</extracomment>
        <translation>impossibile avviare il sistema di finestre &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open a display: DISPLAY is not set</source>
        <extracomment>No display to show the window on; DISPLAY is typed as it stands.</extracomment>
        <translation>impossibile aprire un display: DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;</source>
        <extracomment>The display %1 (such as &quot;:0&quot;) could not be opened.</extracomment>
        <translation>impossibile aprire il display &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Background color</source>
        <extracomment>Tooltip of the button that steps the window&apos;s background through its colours.</extracomment>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Foreground (line) color</source>
        <extracomment>Tooltip of the button that steps the colour of the cubes&apos; outlines.</extracomment>
        <translation>Colore di primo piano (linee)</translation>
    </message>
    <message>
        <source>Cube relative size</source>
        <extracomment>Tooltip of the button that makes each cube smaller within its place in the lattice.</extracomment>
        <translation>Dimensione relativa del cubo</translation>
    </message>
    <message>
        <source>Cubes absolute size</source>
        <extracomment>Tooltip of the button that zooms the whole lattice in steps.</extracomment>
        <translation>Dimensione assoluta dei cubi</translation>
    </message>
    <message>
        <source>Game on</source>
        <extracomment>Tooltip of the button that starts a new k-in-a-row game (a shortcut such as &quot;(Ctrl+N)&quot; is added after it).</extracomment>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Adjust winning line length</source>
        <extracomment>Tooltip of the button that shortens the line a player needs to complete, below the lattice&apos;s side length.</extracomment>
        <translation>Regola la lunghezza della linea vincente</translation>
    </message>
    <message>
        <source>Number of cubes</source>
        <extracomment>Tooltip of the button that steps the lattice&apos;s side (2 to 6 cubes).</extracomment>
        <translation>Numero di cubi</translation>
    </message>
    <message>
        <source>3 dimensions game</source>
        <extracomment>Tooltip of the button that plays the game inside the whole turned lattice instead of on its flat front face.</extracomment>
        <translation>Partita in 3 dimensioni</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Tooltip of a hidden button that would open the help page.</extracomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <extracomment>Tooltip of a hidden button of network play: send a message of at most 15 characters.</extracomment>
        <translation>Messaggio (max 15 caratteri)</translation>
    </message>
    <message>
        <source>Open net</source>
        <extracomment>Tooltip of a hidden button of network play: open the connection.</extracomment>
        <translation>Apri rete</translation>
    </message>
    <message>
        <source>Player is black</source>
        <extracomment>Tooltip of a button of network play: this player has the black cubes. Use the colour&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Il giocatore ha il Nero</translation>
    </message>
    <message>
        <source>Player is white</source>
        <extracomment>Tooltip of a button of network play: this player has the white cubes. Use the colour&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Il giocatore ha il Bianco</translation>
    </message>
    <message>
        <source>Lose to win</source>
        <extracomment>Tooltip of the button that turns the rule around: whoever completes a line loses.</extracomment>
        <translation>Chi perde vince</translation>
    </message>
    <message>
        <source>Computer player</source>
        <extracomment>Tooltip of the button that lets the computer play a side; replaced by &quot;Computer player: off&quot; and the like as soon as the window shows.</extracomment>
        <translation>Giocatore computer</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <extracomment>Tooltip of the button that steps the computer&apos;s strength; replaced by &quot;Computer strength: 3 of 4&quot; and the like as soon as the window shows.</extracomment>
        <translation>Forza del computer</translation>
    </message>
    <message>
        <source>Undo move</source>
        <extracomment>Tooltip of the button that takes the last move of the game back (a shortcut such as &quot;(Ctrl+Z)&quot; is added after it).</extracomment>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Tooltip of the button that makes the computer&apos;s best move for the player to move blink (a shortcut such as &quot;(Ctrl+H)&quot; is added after it).</extracomment>
        <translation>Suggerimento</translation>
    </message>
</context>
</TS>
