<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CBoard</name>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s accessible name, read by a screen reader: the canvas of the game.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>What stands on the cursor&apos;s place: nothing (&quot;Place 1, 2, 0: free.&quot;).</extracomment>
        <translation>libre</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>What stands on the cursor&apos;s place: a cube of Black&apos;s or White&apos;s, the players named as in &quot;Black wins&quot; (&quot;Place 1, 2, 0: Black.&quot;).</extracomment>
        <translation>ocupada por las negras</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ocupada por las blancas</translation>
    </message>
    <message>
        <source>Place %1: %2.</source>
        <extracomment>The keyboard cursor&apos;s place in a screen reader&apos;s description of the board: %1 its coordinates (&quot;1, 2, 0&quot;), %2 &quot;free&quot;, &quot;Black&quot; or &quot;White&quot;.</extracomment>
        <translation>Casilla %1: %2.</translation>
    </message>
    <message>
        <source>%1 × %1 × %1</source>
        <extracomment>The lattice&apos;s size in the board&apos;s description: %1 cubes a side.</extracomment>
        <translation>%1 × %1 × %1</translation>
    </message>
    <message>
        <source>%1, no game on.</source>
        <extracomment>The board&apos;s description without a game: %1 is the size (&quot;3 × 3 × 3&quot;).</extracomment>
        <translation>%1, ninguna partida en curso.</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule in the board&apos;s description (&quot;3 × 3 × 3, 3 in a row to lose, White to move.&quot;).</extracomment>
        <translation>
            <numerusform>%n en raya para perder</numerusform>
            <numerusform>%n en raya para perder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <translation>
            <numerusform>%n en raya para ganar</numerusform>
            <numerusform>%n en raya para ganar</numerusform>
        </translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>turno de las blancas</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>turno de las negras</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>ganan las blancas</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>ganan las negras</translation>
    </message>
    <message>
        <source>White loses</source>
        <translation>pierden las blancas</translation>
    </message>
    <message>
        <source>Black loses</source>
        <translation>pierden las negras</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <extracomment>The board&apos;s description in a game: the size (%1, &quot;3 × 3 × 3&quot;), the rule (%2, &quot;3 in a row to win&quot;) and the turn or the result (%3, &quot;White to move&quot;, &quot;Black wins&quot;).</extracomment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <extracomment>The last move in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Última jugada de las blancas: %1.</translation>
    </message>
    <message>
        <source>Black played %1.</source>
        <translation>Última jugada de las negras: %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>A hint in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Pista: %1.</translation>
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
        <translation>Ganan las blancas</translation>
    </message>
    <message>
        <source>White loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: White completed a line.</extracomment>
        <translation>Pierden las blancas</translation>
    </message>
    <message>
        <source>Black wins</source>
        <extracomment>The status line after a game: Black completed the line.</extracomment>
        <translation>Ganan las negras</translation>
    </message>
    <message>
        <source>Black loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: Black completed a line.</extracomment>
        <translation>Pierden las negras</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The status line after a game that filled every place without a line.</extracomment>
        <translation>Empate</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes loses (&quot;Lose to win&quot; is on). Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>%n en raya para perder</numerusform>
            <numerusform>%n en raya para perder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes wins. Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>%n en raya para ganar</numerusform>
            <numerusform>%n en raya para ganar</numerusform>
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
        <translation>Ordenador: no juega</translation>
    </message>
    <message>
        <source>Computer player: plays Black</source>
        <extracomment>Tooltip of the computer player button while the computer has the black cubes. Use the player&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Ordenador: juega con negras</translation>
    </message>
    <message>
        <source>Computer player: plays White</source>
        <extracomment>Tooltip of the computer player button while the computer has the white cubes. Use the player&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Ordenador: juega con blancas</translation>
    </message>
    <message>
        <source>Computer strength: %1 of 4</source>
        <extracomment>Tooltip of the computer strength button: %1 is the level, 1 (a beginner beats it) to 4 (full strength).</extracomment>
        <translation>Fuerza del ordenador: %1 de 4</translation>
    </message>
    <message>
        <source>Cubilon help</source>
        <extracomment>Title of the window with the short help.</extracomment>
        <translation>Ayuda de Cubilon</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A colour of the background and line colour buttons, read by a screen reader as the value of &quot;Background color: %1&quot; and &quot;Line color: %1&quot;: a bare name that fits both.</extracomment>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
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
        <translation>verde mar</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The value of a switch button, read by a screen reader (&quot;Lose to win: on&quot;, &quot;Lose to win: off&quot;); off also stands for the computer player playing no side.</extracomment>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>The value of the computer player button: the side it plays, named as in &quot;Black wins&quot; (&quot;Computer player: Black&quot;).</extracomment>
        <translation>juega con negras</translation>
    </message>
    <message>
        <source>White</source>
        <translation>juega con blancas</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <extracomment>What the undo move button would do, read by a screen reader after &quot;Undo move: &quot;.</extracomment>
        <translation>nada que deshacer</translation>
    </message>
    <message>
        <source>takes back the last move</source>
        <translation>deshace la última jugada</translation>
    </message>
    <message>
        <source>no hint now</source>
        <extracomment>What the hint button would do, read by a screen reader after &quot;Hint: &quot;.</extracomment>
        <translation>ahora no hay pista</translation>
    </message>
    <message>
        <source>shows a move for White</source>
        <translation>muestra una jugada para las blancas</translation>
    </message>
    <message>
        <source>shows a move for Black</source>
        <translation>muestra una jugada para las negras</translation>
    </message>
    <message>
        <source>Background color: %1</source>
        <extracomment>The background colour button&apos;s value, read by a screen reader: %1 is a colour&apos;s name (&quot;black&quot;, &quot;sea green&quot;), its name alone.</extracomment>
        <translation>Color de fondo: %1</translation>
    </message>
    <message>
        <source>Line color: %1</source>
        <translation>Color de las líneas: %1</translation>
    </message>
    <message>
        <source>Cube size: %1 tenths of the spacing</source>
        <extracomment>%1 from 1 to 10: each cube&apos;s side in tenths of the distance between places.</extracomment>
        <translation>Tamaño del cubo: %1 décimas del espaciado</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <extracomment>%1 is the lattice&apos;s scale, 0.2 to 1.8 in steps of 0.2.</extracomment>
        <translation>Zoom: %1</translation>
    </message>
    <message>
        <source>Game on: a game is on</source>
        <translation>Nueva partida: hay una partida en curso</translation>
    </message>
    <message>
        <source>Game on: no game</source>
        <translation>Nueva partida: ninguna partida</translation>
    </message>
    <message>
        <source>Winning length: %1</source>
        <translation>Longitud ganadora: %1</translation>
    </message>
    <message>
        <source>Number of cubes: %1</source>
        <translation>Número de cubos: %1</translation>
    </message>
    <message>
        <source>3 dimensions game: %1</source>
        <translation>Partida en 3 dimensiones: %1</translation>
    </message>
    <message>
        <source>Lose to win: %1</source>
        <translation>Perder para ganar: %1</translation>
    </message>
    <message>
        <source>Computer player: %1</source>
        <translation>Ordenador: %1</translation>
    </message>
    <message>
        <source>Undo move: %1</source>
        <translation>Deshacer jugada: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The hint button&apos;s value, read by a screen reader (&quot;Hint: shows a move for White&quot;), and the status line after a hint: its place and what the engine knows of the game (&quot;Hint: 1, 2, 0 · White wins by force&quot;, or the place alone, &quot;Hint: 1, 2, 0&quot;).</extracomment>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Cubilon: a lattice of cubes and a k-in-a-row game.

Type a command and press Enter, for example fa45 (an angle), ns3 (three cubes a side) or tm (still view). Game on (Ctrl+N) starts a game: White and Black click free places in turn, and a straight line of the winning length decides it. Ctrl+Z takes a move back, Ctrl+Shift+Z plays it again, Ctrl+H shows a hint, Ctrl+Q quits.

In the still view a left drag turns the lattice (with 3 dimensions game on) and a right drag pulls a slice (type np2 first).

Keyboard play: in a game the arrow keys show and move a cursor over the places (Page Up and Page Down move it in depth in three dimensions), and Space or Enter plays the place under it. F6 moves between the board and the toolbar; there the arrows and Tab choose a button, Space or Enter presses it and Escape goes back. Screen readers find every button&apos;s name and value and the board&apos;s description of the game and the cursor&apos;s place. The README and &apos;man 6 cubilon&apos; say more.</source>
        <extracomment>The short help shown by F1 when no viewer can open the user guide. The commands (fa45, ns3, tm, np2) are typed as they stand; name the keys as the toolbar&apos;s tooltips do in your language (German: Strg+N), and the buttons by their tooltips (&quot;Game on&quot;, &quot;3 dimensions game&quot;).</extracomment>
        <translation>Cubilon: una retícula de cubos y un juego de k en raya.

Escriba una orden y pulse Intro, por ejemplo fa45 (un ángulo), ns3 (tres cubos por lado) o tm (vista fija). «Nueva partida» (Control+N) empieza una partida: blancas y negras hacen clic por turnos en casillas libres, y una línea recta de la longitud ganadora la decide. Control+Z deshace una jugada, Control+Mayúsculas+Z la repite, Control+H muestra una pista, Control+Q sale.

En la vista fija, arrastrar con el botón izquierdo gira la retícula (con «Partida en 3 dimensiones» activada) y arrastrar con el derecho saca una capa (escriba antes np2).

Juego con el teclado: en una partida, las flechas muestran y mueven un cursor por las casillas (Re Pág y Av Pág lo mueven en profundidad en 3 dimensiones), y Espacio o Intro juega la casilla en la que está. F6 pasa del tablero a la barra de herramientas y viceversa; allí las flechas y Tab eligen un botón, Espacio o Intro lo pulsa y Esc vuelve atrás. Los lectores de pantalla encuentran el nombre y el valor de cada botón y la descripción del tablero, con el estado de la partida y la casilla del cursor. El README y «man 6 cubilon» dicen más.</translation>
    </message>
    <message numerus="yes">
        <source>takes back the last %n moves</source>
        <extracomment>%n is 2 or more: the moves back to and with the last of a player at this window.</extracomment>
        <translation>
            <numerusform>deshace %n jugada</numerusform>
            <numerusform>deshace las %n últimas jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Open net: a network game is open</source>
        <extracomment>The network button&apos;s value, read by a screen reader.</extracomment>
        <translation>Abrir red: hay una partida en red abierta</translation>
    </message>
    <message>
        <source>Open net: no network game</source>
        <translation>Abrir red: ninguna partida en red</translation>
    </message>
    <message>
        <source>Message: sends up to 15 characters to the other player</source>
        <extracomment>The message button&apos;s value, read by a screen reader: what it does.</extracomment>
        <translation>Mensaje: envía hasta 15 caracteres al otro jugador</translation>
    </message>
    <message>
        <source>Player is white: White to move</source>
        <extracomment>The player buttons&apos; values in a network game, read by a screen reader.</extracomment>
        <translation>El jugador lleva blancas: turno de las blancas</translation>
    </message>
    <message>
        <source>Player is black: Black to move</source>
        <translation>El jugador lleva negras: turno de las negras</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <source>Black cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: White, the player to move, is lost whatever it plays; Black (the other) wins. The players named as in &quot;Black wins&quot;.</extracomment>
        <translation>Ya nada detiene a las negras</translation>
    </message>
    <message>
        <source>Black wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: Black, the side to move, can force a win from here whatever White does.</extracomment>
        <translation>Las negras fuerzan la victoria</translation>
    </message>
    <message>
        <source>White cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: Black, the player to move, is lost whatever it plays; White (the other) wins.</extracomment>
        <translation>Ya nada detiene a las blancas</translation>
    </message>
    <message>
        <source>White wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: White, the side to move, can force a win from here whatever Black does.</extracomment>
        <translation>Las blancas fuerzan la victoria</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A hint&apos;s place or the computer&apos;s move (%1, &quot;1, 2, 0&quot;) and the engine&apos;s verdict (%2, &quot;White wins by force&quot;), after &quot;Hint: &quot; or &quot;Computer: &quot; in the status line. Short: the status line of the 400 pixel wide window holds it.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>The status line after the computer&apos;s move when it has found a forced win: its place and the verdict (%1, &quot;2, 2, 0 · Black wins by force&quot;).</extracomment>
        <translation>Ordenador: %1</translation>
    </message>
</context>
<context>
    <name>CNetDialog</name>
    <message>
        <source>Network game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>&amp;Port (0 picks a free one):</source>
        <translation>&amp;Puerto (0 elige uno libre):</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negras</translation>
    </message>
    <message>
        <source>&amp;Your colour in the first game:</source>
        <translation>Su co&amp;lor en la primera partida:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <extracomment>Starts hosting a network game with the port and colour above.</extracomment>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Crear una partida</translation>
    </message>
    <message>
        <source>name, 192.0.2.7 or [2001:db8::7]</source>
        <translation>nombre, 192.0.2.7 o [2001:db8::7]</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Nombre o dirección del anfitrión:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>Pu&amp;erto:</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Código:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Unirse a una partida</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Estado de la partida</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Rechazar</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Take back my move</source>
        <extracomment>Asks the other player to let this window&apos;s last move be taken back.</extracomment>
        <translation>&amp;Deshacer mi jugada</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <translation>Mensaje (máx. 15 caracteres)</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Mensaje:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>Rend&amp;irse</translation>
    </message>
    <message>
        <source>&amp;Leave the game</source>
        <translation>&amp;Salir de la partida</translation>
    </message>
    <message>
        <source>Addresses:
%1
Port: %2    Code: %3</source>
        <extracomment>%1 is this machine&apos;s addresses, one a line; %3 is the join code, as K7QX-2MPA.</extracomment>
        <translation>Direcciones:
%1
Puerto: %2    Código: %3</translation>
    </message>
    <message>
        <source>Joined game</source>
        <extracomment>On the joining side, where the host sees its addresses.</extracomment>
        <translation>Unido a la partida</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>No se puede escuchar en el puerto %1: %2</translation>
    </message>
    <message>
        <source>Give the host&apos;s name or address</source>
        <translation>Indique el nombre o la dirección del anfitrión</translation>
    </message>
    <message>
        <source>A code has 8 letters and digits, like K7QX-2MPA</source>
        <translation>Un código tiene 8 letras y cifras, como K7QX-2MPA</translation>
    </message>
    <message>
        <source>The network game cannot start: %1</source>
        <extracomment>%1 says why, e.g. that the network module is not installed.</extracomment>
        <translation>La partida en red no puede empezar: %1</translation>
    </message>
</context>
<context>
    <name>CNetGame</name>
    <message>
        <source>White</source>
        <extracomment>The colour this window plays, %1 of &quot;You play %1 · your move&quot;.</extracomment>
        <translation>blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>negras</translation>
    </message>
    <message>
        <source>Connecting to %1 …</source>
        <extracomment>%1 is the host&apos;s name or address, with :port when the port is not the default.</extracomment>
        <translation>Conectando con %1 …</translation>
    </message>
    <message>
        <source>A new game offered</source>
        <extracomment>In the status line: this window&apos;s offer was sent to the other player.</extracomment>
        <translation>Se ofreció una partida nueva</translation>
    </message>
    <message>
        <source>A new game can be offered while they are to move, or after the end</source>
        <extracomment>&quot;They&quot; is the other player, at the other machine.</extracomment>
        <translation>Se puede ofrecer una partida nueva cuando le toca al rival, o tras el final</translation>
    </message>
    <message>
        <source>Taking back your move offered</source>
        <translation>Se pidió deshacer su jugada</translation>
    </message>
    <message>
        <source>Your last move can be taken back while they are to move</source>
        <translation>Su última jugada se puede deshacer mientras le toca al rival</translation>
    </message>
    <message>
        <source>They offer a new game: answer in Open net</source>
        <extracomment>Open net is the toolbar button, named as its tooltip; its dialog has Accept and Decline.</extracomment>
        <translation>El rival ofrece una partida nueva: responda en Abrir red</translation>
    </message>
    <message>
        <source>They ask to take back their move: answer in Open net</source>
        <translation>El rival pide deshacer su jugada: responda en Abrir red</translation>
    </message>
    <message>
        <source>They declined</source>
        <translation>El rival ha rechazado</translation>
    </message>
    <message>
        <source>They say: %1</source>
        <translation>El rival dice: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>Written to stderr after &quot;cubilon: &quot; when a --join run ends; %1 is a reason in lower case.</extracomment>
        <translation>rechazado: %1</translation>
    </message>
    <message>
        <source>connection lost: %1</source>
        <translation>conexión perdida: %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>In the status line; %1 is a reason in lower case, as &quot;the code is wrong&quot;.</extracomment>
        <translation>Rechazado: %1</translation>
    </message>
    <message>
        <source>Connection lost: %1</source>
        <translation>Conexión perdida: %1</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1, code %2</source>
        <extracomment>%2 is the join code, as K7QX-2MPA.</extracomment>
        <translation>Esperando a un jugador en el puerto %1, código %2</translation>
    </message>
    <message>
        <source>Waiting for the host&apos;s game</source>
        <translation>Esperando la partida del anfitrión</translation>
    </message>
    <message>
        <source>You play %1 · the next game is on its way</source>
        <translation>Juega con %1 · la siguiente partida está en camino</translation>
    </message>
    <message>
        <source>You play %1 · game over</source>
        <translation>Juega con %1 · partida terminada</translation>
    </message>
    <message>
        <source>You play %1 · your move</source>
        <extracomment>The status line of a network game: %1 is White or Black, then whose move it is.</extracomment>
        <translation>Juega con %1 · le toca</translation>
    </message>
    <message>
        <source>You play %1 · their move</source>
        <translation>Juega con %1 · le toca al rival</translation>
    </message>
    <message>
        <source>%1 is not this version&apos;s network module</source>
        <extracomment>Why the network game cannot start: %1 is the network module&apos;s file.</extracomment>
        <translation>%1 no es el módulo de red de esta versión</translation>
    </message>
    <message>
        <source>the network module is not installed (%1)</source>
        <extracomment>Why the network game cannot start: %1 lists the places the module was looked for.</extracomment>
        <translation>el módulo de red no está instalado (%1)</translation>
    </message>
</context>
<context>
    <name>CNetLink</name>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>no se puede llegar a %1: %2</translation>
    </message>
    <message>
        <source>no answer from %1 within 10 s</source>
        <translation>sin respuesta de %1 en 10 s</translation>
    </message>
    <message>
        <source>the other side closed the connection</source>
        <translation>el otro lado cerró la conexión</translation>
    </message>
    <message>
        <source>the other side reads nothing</source>
        <translation>el otro lado no lee nada</translation>
    </message>
</context>
<context>
    <name>CNetReason</name>
    <message>
        <source>ACCEPT of no standing offer</source>
        <extracomment>A reason a network game&apos;s connection ended, shown after &quot;Connection lost: &quot;. The words in capitals, i,j,k, code, busy, locked, new and undo are the protocol&apos;s own: keep them.</extracomment>
        <translation>ACCEPT sin ninguna oferta pendiente</translation>
    </message>
    <message>
        <source>BYE text beyond ASCII</source>
        <translation>BYE con texto fuera de ASCII</translation>
    </message>
    <message>
        <source>CUBILON VERSION NONCE expected</source>
        <translation>se esperaba CUBILON VERSION NONCE</translation>
    </message>
    <message>
        <source>DECLINE of moves not played</source>
        <translation>DECLINE de jugadas no hechas</translation>
    </message>
    <message>
        <source>GAME N L M COLOUR COUNT expected</source>
        <translation>se esperaba GAME N L M COLOUR COUNT</translation>
    </message>
    <message>
        <source>JOIN NONCE PROOF expected</source>
        <translation>se esperaba JOIN NONCE PROOF</translation>
    </message>
    <message>
        <source>MOVE i,j,k expected</source>
        <translation>se esperaba MOVE i,j,k</translation>
    </message>
    <message>
        <source>REFUSED code, busy or locked expected</source>
        <translation>se esperaba REFUSED code, busy o locked</translation>
    </message>
    <message>
        <source>RESIGN after the end</source>
        <translation>RESIGN tras el final</translation>
    </message>
    <message>
        <source>SAY text is not UTF-8</source>
        <translation>SAY con texto que no es UTF-8</translation>
    </message>
    <message>
        <source>SAY text of 1 to 15 characters expected</source>
        <translation>se esperaba SAY con un texto de 1 a 15 caracteres</translation>
    </message>
    <message>
        <source>WELCOME PROOF expected</source>
        <translation>se esperaba WELCOME PROOF</translation>
    </message>
    <message>
        <source>a move after the end of the game</source>
        <translation>una jugada tras el final de la partida</translation>
    </message>
    <message>
        <source>a move of the game is not legal</source>
        <translation>una jugada de la partida no es válida</translation>
    </message>
    <message>
        <source>a move off the board</source>
        <translation>una jugada fuera del tablero</translation>
    </message>
    <message>
        <source>a move on a taken place</source>
        <translation>una jugada en una casilla ocupada</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>una jugada fuera de turno</translation>
    </message>
    <message>
        <source>a wrong code was tried</source>
        <translation>se probó un código erróneo</translation>
    </message>
    <message>
        <source>an offer for moves not played</source>
        <translation>una oferta de jugadas no hechas</translation>
    </message>
    <message>
        <source>an offer out of turn</source>
        <translation>una oferta fuera de turno</translation>
    </message>
    <message>
        <source>byte beyond ASCII in a line</source>
        <translation>byte fuera de ASCII en una línea</translation>
    </message>
    <message>
        <source>control character in a line</source>
        <translation>carácter de control en una línea</translation>
    </message>
    <message>
        <source>line longer than 512 bytes</source>
        <translation>línea de más de 512 bytes</translation>
    </message>
    <message>
        <source>new or undo and a move count expected</source>
        <translation>se esperaba new o undo y un número de jugadas</translation>
    </message>
    <message>
        <source>no fields expected</source>
        <translation>no se esperaban campos</translation>
    </message>
    <message>
        <source>no word from the other side for 30 s</source>
        <translation>nada del otro lado en 30 s</translation>
    </message>
    <message>
        <source>the game&apos;s moves were cut short</source>
        <translation>las jugadas de la partida llegaron incompletas</translation>
    </message>
    <message>
        <source>the host does not know the code</source>
        <translation>el anfitrión no conoce el código</translation>
    </message>
    <message>
        <source>the joiner&apos;s nonce repeats the host&apos;s</source>
        <extracomment>The joiner: the player who connects; a nonce is the random word of each side&apos;s greeting.</extracomment>
        <translation>el nonce de quien se une repite el del anfitrión</translation>
    </message>
    <message>
        <source>too many lines</source>
        <translation>demasiadas líneas</translation>
    </message>
    <message>
        <source>too many pings</source>
        <translation>demasiados pings</translation>
    </message>
    <message>
        <source>unknown message</source>
        <translation>mensaje desconocido</translation>
    </message>
    <message>
        <source>the code is wrong</source>
        <translation>el código es erróneo</translation>
    </message>
    <message>
        <source>a game is already on</source>
        <translation>ya hay una partida en curso</translation>
    </message>
    <message>
        <source>the host takes no players for a minute after five wrong codes</source>
        <translation>tras cinco códigos erróneos el anfitrión no acepta jugadores durante un minuto</translation>
    </message>
    <message>
        <source>no answer to the greeting within 10 s</source>
        <translation>sin respuesta al saludo en 10 s</translation>
    </message>
    <message>
        <source>no greeting from the host within 10 s</source>
        <translation>sin saludo del anfitrión en 10 s</translation>
    </message>
    <message>
        <source>the other side left</source>
        <translation>el otro lado se fue</translation>
    </message>
    <message>
        <source>the boards disagree</source>
        <translation>los tableros no coinciden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help in the help text.</extracomment>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>--version in the help text.</extracomment>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Run the command TEXT once, right after the lattice appears, for example &quot;ng1&quot; (a game board) or &quot;ns3 c1***&quot;.</source>
        <extracomment>--run in the help text. TEXT is the option&apos;s value as the help shows it (&quot;--run &lt;TEXT&gt;&quot;); the commands are typed as they stand.</extracomment>
        <translation>Ejecutar la orden TEXTO una vez, nada más aparecer la retícula, por ejemplo &quot;ng1&quot; (un tablero de juego) o &quot;ns3 c1***&quot;.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --run as the help shows it: a command text.</extracomment>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>Start without a display, save the whole window as a PNG picture in FILE and exit.</source>
        <extracomment>--screenshot in the help text. FILE is the option&apos;s value.</extracomment>
        <translation>Arrancar sin pantalla, guardar la ventana entera como imagen PNG en ARCHIVO y salir.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --screenshot as the help shows it: a file name.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>With --screenshot: let N frames of 50 ms pass before the picture is taken, 1 to %1 (default 1).</source>
        <extracomment>--frames in the help text. N is the option&apos;s value, %1 the largest count.</extracomment>
        <translation>Con --screenshot: dejar pasar N fotogramas de 50 ms antes de tomar la imagen, de 1 a %1 (1 por omisión).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --frames as the help shows it: a count of frames.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Flash calmly after a decided game: at most two colour changes a second instead of ten (also CUBILON_CALM=1).</source>
        <extracomment>--calm in the help text. CUBILON_CALM=1 is typed as it stands.</extracomment>
        <translation>Parpadear con calma tras una partida decidida: como mucho dos cambios de color por segundo en lugar de diez (también CUBILON_CALM=1).</translation>
    </message>
    <message>
        <source>SIDE</source>
        <extracomment>The value of --computer as the help shows it: a side.</extracomment>
        <translation>BANDO</translation>
    </message>
    <message>
        <source>The computer&apos;s strength, 1 (a beginner beats it) to 4 (full strength); default 3.</source>
        <extracomment>--strength in the help text.</extracomment>
        <translation>La fuerza del ordenador, de 1 (un principiante le gana) a 4 (fuerza plena); 3 por omisión.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The value of --strength as the help shows it: a level.</extracomment>
        <translation>NIVEL</translation>
    </message>
    <message>
        <source>The window&apos;s size in pixels, WIDTHxHEIGHT, each side 1 to %1 (default 400x500); the window keeps a minimum size.</source>
        <extracomment>--size in the help text. WIDTHxHEIGHT spells out the option&apos;s value (WxH), %1 is the largest side.</extracomment>
        <translation>El tamaño de la ventana en píxeles, ANCHOxALTO, cada lado de 1 a %1 (400x500 por omisión); la ventana conserva un tamaño mínimo.</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --size as the help shows it: width x height.</extracomment>
        <translation>ANxAL</translation>
    </message>
    <message>
        <source>A turning lattice of cubes and a k-in-a-row game in three dimensions.</source>
        <extracomment>The first line of the help text after the usage line.</extracomment>
        <translation>Una retícula de cubos que gira y un juego de k en raya en tres dimensiones.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is the option as typed (&quot;--colour&quot;).</extracomment>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is a word that is no option and no option&apos;s value.</extracomment>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--screenshot needs a file name</source>
        <extracomment>A bad command line: --screenshot was given an empty file name.</extracomment>
        <translation>--screenshot necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--frames works only with --screenshot</source>
        <extracomment>A bad command line: --frames without --screenshot.</extracomment>
        <translation>--frames solo funciona con --screenshot</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: %1 is the largest count, %2 what was typed.</extracomment>
        <translation>--frames necesita un número entero de 1 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--computer needs off, black or white, not &apos;%1&apos;</source>
        <extracomment>A bad command line: off, black and white are typed as they stand; %1 is what was typed.</extracomment>
        <translation>--computer necesita off, black o white, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--strength needs a level from 1 to 4, not &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is what was typed.</extracomment>
        <translation>--strength necesita un nivel de 1 a 4, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size needs WIDTHxHEIGHT, each side a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: WIDTHxHEIGHT as in the help text of --size; %1 is the largest side, %2 what was typed.</extracomment>
        <translation>--size necesita ANCHOxALTO, cada lado un número entero de 1 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Try &apos;cubilon --help&apos;.</source>
        <extracomment>The line after a bad command line&apos;s message; &apos;cubilon --help&apos; is typed as it stands.</extracomment>
        <translation>Pruebe &apos;cubilon --help&apos;.</translation>
    </message>
    <message>
        <source>write failed</source>
        <extracomment>--screenshot could not write its file, and the system gave no reason.</extracomment>
        <translation>falló la escritura</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <extracomment>--screenshot could not make its picture.</extracomment>
        <translation>no se pudo codificar la imagen como PNG</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are not set); to make a picture without a display, run: cubilon --screenshot FILE</source>
        <extracomment>The program was started with no display to show its window on. DISPLAY, WAYLAND_DISPLAY and &apos;cubilon --screenshot FILE&apos; are typed as they stand (FILE as the help names the value of --screenshot).</extracomment>
        <translation>no se encontró ninguna pantalla (DISPLAY y WAYLAND_DISPLAY no están definidas); para hacer una imagen sin pantalla, ejecute: cubilon --screenshot ARCHIVO</translation>
    </message>
    <message>
        <source>the main window could not be created</source>
        <extracomment>The window could not be built (a part of it failed to load).</extracomment>
        <translation>no se pudo crear la ventana principal</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>--screenshot failed: %1 is the file, %2 the reason (&quot;No space left on device&quot;).</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Let the computer play a side of the game: off (the default), black or white; in a network game any side but off plays this window&apos;s colour.</source>
        <extracomment>--computer in the help text. The values off, black and white are typed as they stand. SIDE is the option&apos;s value.</extracomment>
        <translation>Dejar que el ordenador juegue con un bando: off (por omisión), black o white; en una partida en red, cualquier bando salvo off juega con el color de esta ventana.</translation>
    </message>
    <message>
        <source>Host a network game on PORT (0 picks a free port, written to stderr as &apos;port NNNN&apos;); the window starts a game as Game on does, runs the --run texts, then waits for the other player.</source>
        <extracomment>--host in the help text. &apos;port NNNN&apos; is printed as it stands.</extracomment>
        <translation>Crear una partida en red en PORT (0 elige un puerto libre, que se escribe en stderr como &apos;port NNNN&apos;); la ventana empieza una partida como «Nueva partida», ejecuta los textos de --run y luego espera al otro jugador.</translation>
    </message>
    <message>
        <source>PORT</source>
        <extracomment>The value of --host as the help shows it: a TCP port number.</extracomment>
        <translation>PORT</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST, a name or address, with an optional :PORT (default 47474); IPv6 as [::1]:PORT.</source>
        <extracomment>--join in the help text. [::1]:PORT is typed as it stands.</extracomment>
        <translation>Unirse a la partida en red creada en HOST, un nombre o una dirección, con un :PORT opcional (47474 por omisión); IPv6 como [::1]:PORT.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <extracomment>The value of --join as the help shows it: a host and a port.</extracomment>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>The network game&apos;s join code, such as K7QX-2MPA: the host&apos;s code to join, or the code to host with instead of a fresh one. CUBILON_CODE keeps it out of the process list.</source>
        <extracomment>--code in the help text. K7QX-2MPA is an example code and CUBILON_CODE an environment variable: both stand as they are.</extracomment>
        <translation>El código para unirse a la partida en red, como K7QX-2MPA: el código del anfitrión para unirse, o el código con el que crear la partida en lugar de uno nuevo. CUBILON_CODE lo mantiene fuera de la lista de procesos.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --code as the help shows it.</extracomment>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>The host&apos;s colour in the first game: white (the default) or black; each next game swaps colours.</source>
        <extracomment>--side in the help text. white and black are typed as they stand.</extracomment>
        <translation>El color del anfitrión en la primera partida: white (por omisión) o black; cada partida siguiente intercambia los colores.</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <extracomment>The value of --side as the help shows it: a colour.</extracomment>
        <translation>COLOR</translation>
    </message>
    <message>
        <source>Write each finished network game to stdout as two lines: &apos;N L M&apos; and the moves i,j,k, then the result.</source>
        <extracomment>--print-game in the help text. &apos;N L M&apos; and i,j,k stand as they are.</extracomment>
        <translation>Escribir cada partida en red terminada en stdout como dos líneas: &apos;N L M&apos; y las jugadas i,j,k, y luego el resultado.</translation>
    </message>
    <message>
        <source>End with status 0 after K finished network games; each side offers the next game two seconds after an end.</source>
        <extracomment>--games in the help text.</extracomment>
        <translation>Terminar con estado 0 tras K partidas en red terminadas; cada lado ofrece la siguiente partida dos segundos después de un final.</translation>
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
        <translation>Sin --screenshot el programa necesita una pantalla (DISPLAY o WAYLAND_DISPLAY).
El anfitrión de una partida en red acepta a un jugador, que debe conocer su
código para unirse; el puerto es TCP 47474 salvo que --host diga otro.
Estado de salida: 0 éxito; 1 no se puede escribir la imagen, crear la ventana u
obtener el puerto, o se rechazó a quien se une o este perdió a su anfitrión;
2 una opción errónea, ninguna pantalla, o una pantalla o un sistema de ventanas
que no se puede abrir.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot load the window system &apos;%1&apos; (available: %2)</source>
        <extracomment>Qt has no window system (platform plugin) of the name %1 that was asked for; %2 lists those it has.</extracomment>
        <translation>no se puede cargar el sistema de ventanas &apos;%1&apos; (disponibles: %2)</translation>
    </message>
    <message>
        <source>cannot start the window system &apos;%1&apos;</source>
        <extracomment>The window system (Qt platform plugin) %1 was found but failed to start.</extracomment>
        <translation>no se puede arrancar el sistema de ventanas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open a display: DISPLAY is not set</source>
        <extracomment>No display to show the window on; DISPLAY is typed as it stands.</extracomment>
        <translation>no se puede abrir una pantalla: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;</source>
        <extracomment>The display %1 (such as &quot;:0&quot;) could not be opened.</extracomment>
        <translation>no se puede abrir la pantalla &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Background color</source>
        <extracomment>Tooltip of the button that steps the window&apos;s background through its colours.</extracomment>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Foreground (line) color</source>
        <extracomment>Tooltip of the button that steps the colour of the cubes&apos; outlines.</extracomment>
        <translation>Color de primer plano (líneas)</translation>
    </message>
    <message>
        <source>Cube relative size</source>
        <extracomment>Tooltip of the button that makes each cube smaller within its place in the lattice.</extracomment>
        <translation>Tamaño relativo del cubo</translation>
    </message>
    <message>
        <source>Cubes absolute size</source>
        <extracomment>Tooltip of the button that zooms the whole lattice in steps.</extracomment>
        <translation>Tamaño absoluto de los cubos</translation>
    </message>
    <message>
        <source>Game on</source>
        <extracomment>Tooltip of the button that starts a new k-in-a-row game (a shortcut such as &quot;(Ctrl+N)&quot; is added after it).</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Adjust winning line length</source>
        <extracomment>Tooltip of the button that shortens the line a player needs to complete, below the lattice&apos;s side length.</extracomment>
        <translation>Ajustar la longitud de la línea ganadora</translation>
    </message>
    <message>
        <source>Number of cubes</source>
        <extracomment>Tooltip of the button that steps the lattice&apos;s side (2 to 6 cubes).</extracomment>
        <translation>Número de cubos</translation>
    </message>
    <message>
        <source>3 dimensions game</source>
        <extracomment>Tooltip of the button that plays the game inside the whole turned lattice instead of on its flat front face.</extracomment>
        <translation>Partida en 3 dimensiones</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Tooltip of a hidden button that would open the help page.</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <extracomment>Tooltip of a hidden button of network play: send a message of at most 15 characters.</extracomment>
        <translation>Mensaje (máx. 15 caracteres)</translation>
    </message>
    <message>
        <source>Open net</source>
        <extracomment>Tooltip of a hidden button of network play: open the connection.</extracomment>
        <translation>Abrir red</translation>
    </message>
    <message>
        <source>Player is black</source>
        <extracomment>Tooltip of a button of network play: this player has the black cubes. Use the colour&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>El jugador lleva negras</translation>
    </message>
    <message>
        <source>Player is white</source>
        <extracomment>Tooltip of a button of network play: this player has the white cubes. Use the colour&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>El jugador lleva blancas</translation>
    </message>
    <message>
        <source>Lose to win</source>
        <extracomment>Tooltip of the button that turns the rule around: whoever completes a line loses.</extracomment>
        <translation>Perder para ganar</translation>
    </message>
    <message>
        <source>Computer player</source>
        <extracomment>Tooltip of the button that lets the computer play a side; replaced by &quot;Computer player: off&quot; and the like as soon as the window shows.</extracomment>
        <translation>Ordenador como rival</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <extracomment>Tooltip of the button that steps the computer&apos;s strength; replaced by &quot;Computer strength: 3 of 4&quot; and the like as soon as the window shows.</extracomment>
        <translation>Fuerza del ordenador</translation>
    </message>
    <message>
        <source>Undo move</source>
        <extracomment>Tooltip of the button that takes the last move of the game back (a shortcut such as &quot;(Ctrl+Z)&quot; is added after it).</extracomment>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Tooltip of the button that makes the computer&apos;s best move for the player to move blink (a shortcut such as &quot;(Ctrl+H)&quot; is added after it).</extracomment>
        <translation>Pista</translation>
    </message>
</context>
</TS>
