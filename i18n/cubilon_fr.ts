<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CBoard</name>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s accessible name, read by a screen reader: the canvas of the game.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>What stands on the cursor&apos;s place: nothing (&quot;Place 1, 2, 0: free.&quot;).</extracomment>
        <translation>libre</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>What stands on the cursor&apos;s place: a cube of Black&apos;s or White&apos;s, the players named as in &quot;Black wins&quot; (&quot;Place 1, 2, 0: Black.&quot;).</extracomment>
        <translation>occupée par les Noirs</translation>
    </message>
    <message>
        <source>White</source>
        <translation>occupée par les Blancs</translation>
    </message>
    <message>
        <source>Place %1: %2.</source>
        <extracomment>The keyboard cursor&apos;s place in a screen reader&apos;s description of the board: %1 its coordinates (&quot;1, 2, 0&quot;), %2 &quot;free&quot;, &quot;Black&quot; or &quot;White&quot;.</extracomment>
        <translation>Case %1 : %2.</translation>
    </message>
    <message>
        <source>%1 × %1 × %1</source>
        <extracomment>The lattice&apos;s size in the board&apos;s description: %1 cubes a side.</extracomment>
        <translation>%1 × %1 × %1</translation>
    </message>
    <message>
        <source>%1, no game on.</source>
        <extracomment>The board&apos;s description without a game: %1 is the size (&quot;3 × 3 × 3&quot;).</extracomment>
        <translation>%1, aucune partie en cours.</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule in the board&apos;s description (&quot;3 × 3 × 3, 3 in a row to lose, White to move.&quot;).</extracomment>
        <translation>
            <numerusform>%n aligné pour perdre</numerusform>
            <numerusform>%n alignés pour perdre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <translation>
            <numerusform>%n aligné pour gagner</numerusform>
            <numerusform>%n alignés pour gagner</numerusform>
        </translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>aux Blancs de jouer</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>aux Noirs de jouer</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>partie nulle</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>les Blancs gagnent</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>les Noirs gagnent</translation>
    </message>
    <message>
        <source>White loses</source>
        <translation>les Blancs perdent</translation>
    </message>
    <message>
        <source>Black loses</source>
        <translation>les Noirs perdent</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <extracomment>The board&apos;s description in a game: the size (%1, &quot;3 × 3 × 3&quot;), the rule (%2, &quot;3 in a row to win&quot;) and the turn or the result (%3, &quot;White to move&quot;, &quot;Black wins&quot;).</extracomment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <extracomment>The last move in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Les Blancs ont joué en %1.</translation>
    </message>
    <message>
        <source>Black played %1.</source>
        <translation>Les Noirs ont joué en %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>A hint in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Indice : %1.</translation>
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
        <translation>Les Blancs gagnent</translation>
    </message>
    <message>
        <source>White loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: White completed a line.</extracomment>
        <translation>Les Blancs perdent</translation>
    </message>
    <message>
        <source>Black wins</source>
        <extracomment>The status line after a game: Black completed the line.</extracomment>
        <translation>Les Noirs gagnent</translation>
    </message>
    <message>
        <source>Black loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: Black completed a line.</extracomment>
        <translation>Les Noirs perdent</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The status line after a game that filled every place without a line.</extracomment>
        <translation>Partie nulle</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes loses (&quot;Lose to win&quot; is on). Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>%n aligné pour perdre</numerusform>
            <numerusform>%n alignés pour perdre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes wins. Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>%n aligné pour gagner</numerusform>
            <numerusform>%n alignés pour gagner</numerusform>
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
        <translation>&gt; %1&#xa0;?</translation>
    </message>
    <message>
        <source>Computer player: off</source>
        <extracomment>Tooltip of the computer player button while the computer plays no side.</extracomment>
        <translation>Ordinateur : ne joue pas</translation>
    </message>
    <message>
        <source>Computer player: plays Black</source>
        <extracomment>Tooltip of the computer player button while the computer has the black cubes. Use the player&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Ordinateur : joue les Noirs</translation>
    </message>
    <message>
        <source>Computer player: plays White</source>
        <extracomment>Tooltip of the computer player button while the computer has the white cubes. Use the player&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Ordinateur : joue les Blancs</translation>
    </message>
    <message>
        <source>Computer strength: %1 of 4</source>
        <extracomment>Tooltip of the computer strength button: %1 is the level, 1 (a beginner beats it) to 4 (full strength).</extracomment>
        <translation>Force de l’ordinateur : %1 sur 4</translation>
    </message>
    <message>
        <source>Cubilon help</source>
        <extracomment>Title of the window with the short help.</extracomment>
        <translation>Aide de Cubilon</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A colour of the background and line colour buttons, read by a screen reader as the value of &quot;Background color: %1&quot; and &quot;Line color: %1&quot;: a bare name that fits both.</extracomment>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>menthe</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>vert marin</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The value of a switch button, read by a screen reader (&quot;Lose to win: on&quot;, &quot;Lose to win: off&quot;); off also stands for the computer player playing no side.</extracomment>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>The value of the computer player button: the side it plays, named as in &quot;Black wins&quot; (&quot;Computer player: Black&quot;).</extracomment>
        <translation>joue les Noirs</translation>
    </message>
    <message>
        <source>White</source>
        <translation>joue les Blancs</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <extracomment>What the undo move button would do, read by a screen reader after &quot;Undo move: &quot;.</extracomment>
        <translation>rien à reprendre</translation>
    </message>
    <message>
        <source>takes back the last move</source>
        <translation>reprend le dernier coup</translation>
    </message>
    <message>
        <source>no hint now</source>
        <extracomment>What the hint button would do, read by a screen reader after &quot;Hint: &quot;.</extracomment>
        <translation>pas d’indice pour l’instant</translation>
    </message>
    <message>
        <source>shows a move for White</source>
        <translation>montre un coup pour les Blancs</translation>
    </message>
    <message>
        <source>shows a move for Black</source>
        <translation>montre un coup pour les Noirs</translation>
    </message>
    <message>
        <source>Background color: %1</source>
        <extracomment>The background colour button&apos;s value, read by a screen reader: %1 is a colour&apos;s name (&quot;black&quot;, &quot;sea green&quot;), its name alone.</extracomment>
        <translation>Couleur du fond : %1</translation>
    </message>
    <message>
        <source>Line color: %1</source>
        <translation>Couleur des traits : %1</translation>
    </message>
    <message>
        <source>Cube size: %1 tenths of the spacing</source>
        <extracomment>%1 from 1 to 10: each cube&apos;s side in tenths of the distance between places.</extracomment>
        <translation>Taille des cubes : %1 dixièmes de l’espacement</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <extracomment>%1 is the lattice&apos;s scale, 0.2 to 1.8 in steps of 0.2.</extracomment>
        <translation>Zoom : %1</translation>
    </message>
    <message>
        <source>Game on: a game is on</source>
        <translation>Nouvelle partie : une partie est en cours</translation>
    </message>
    <message>
        <source>Game on: no game</source>
        <translation>Nouvelle partie : aucune partie</translation>
    </message>
    <message>
        <source>Winning length: %1</source>
        <translation>Longueur gagnante : %1</translation>
    </message>
    <message>
        <source>Number of cubes: %1</source>
        <translation>Nombre de cubes : %1</translation>
    </message>
    <message>
        <source>3 dimensions game: %1</source>
        <translation>Partie en 3 dimensions : %1</translation>
    </message>
    <message>
        <source>Lose to win: %1</source>
        <translation>Qui perd gagne : %1</translation>
    </message>
    <message>
        <source>Computer player: %1</source>
        <translation>Ordinateur : %1</translation>
    </message>
    <message>
        <source>Undo move: %1</source>
        <translation>Reprendre le coup : %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The hint button&apos;s value, read by a screen reader (&quot;Hint: shows a move for White&quot;), and the status line after a hint: its place and what the engine knows of the game (&quot;Hint: 1, 2, 0 · White wins by force&quot;, or the place alone, &quot;Hint: 1, 2, 0&quot;).</extracomment>
        <translation>Indice : %1</translation>
    </message>
    <message>
        <source>Cubilon: a lattice of cubes and a k-in-a-row game.

Type a command and press Enter, for example fa45 (an angle), ns3 (three cubes a side) or tm (still view). Game on (Ctrl+N) starts a game: White and Black click free places in turn, and a straight line of the winning length decides it. Ctrl+Z takes a move back, Ctrl+Shift+Z plays it again, Ctrl+H shows a hint, Ctrl+Q quits.

In the still view a left drag turns the lattice (with 3 dimensions game on) and a right drag pulls a slice (type np2 first).

Keyboard play: in a game the arrow keys show and move a cursor over the places (Page Up and Page Down move it in depth in three dimensions), and Space or Enter plays the place under it. F6 moves between the board and the toolbar; there the arrows and Tab choose a button, Space or Enter presses it and Escape goes back. Screen readers find every button&apos;s name and value and the board&apos;s description of the game and the cursor&apos;s place. The README and &apos;man 6 cubilon&apos; say more.</source>
        <extracomment>The short help shown by F1 when no viewer can open the user guide. The commands (fa45, ns3, tm, np2) are typed as they stand; name the keys as the toolbar&apos;s tooltips do in your language (German: Strg+N), and the buttons by their tooltips (&quot;Game on&quot;, &quot;3 dimensions game&quot;).</extracomment>
        <translation>Cubilon : un réseau de cubes et un jeu d’alignement.

Tapez une commande et appuyez sur Entrée, par exemple fa45 (un angle), ns3 (trois cubes par côté) ou tm (vue fixe). « Nouvelle partie » (Ctrl+N) lance une partie : les Blancs et les Noirs cliquent tour à tour sur des cases libres, et une ligne droite de la longueur gagnante décide de la partie. Ctrl+Z reprend un coup, Ctrl+Maj+Z le rejoue, Ctrl+H montre un indice, Ctrl+Q quitte.

Dans la vue fixe, glisser avec le bouton gauche tourne le réseau (quand « Partie en 3 dimensions » est activée) et glisser avec le bouton droit tire une tranche (tapez d’abord np2).

Jeu au clavier : pendant une partie, les flèches font apparaître et déplacent un curseur sur les cases (Page précédente et Page suivante le déplacent en profondeur en 3 dimensions), et Espace ou Entrée joue la case sous le curseur. F6 passe du plateau à la barre d’outils et inversement ; là, les flèches et Tab choisissent un bouton, Espace ou Entrée l’actionne et Échap revient en arrière. Les lecteurs d’écran trouvent le nom et la valeur de chaque bouton, ainsi que la description du plateau, qui donne l’état de la partie et la case du curseur. Le README et « man 6 cubilon » en disent plus.</translation>
    </message>
    <message numerus="yes">
        <source>takes back the last %n moves</source>
        <extracomment>%n is 2 or more: the moves back to and with the last of a player at this window.</extracomment>
        <translation>
            <numerusform>reprend %n coup</numerusform>
            <numerusform>reprend les %n derniers coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Open net: a network game is open</source>
        <extracomment>The network button&apos;s value, read by a screen reader.</extracomment>
        <translation>Ouvrir le réseau : une partie en réseau est ouverte</translation>
    </message>
    <message>
        <source>Open net: no network game</source>
        <translation>Ouvrir le réseau : aucune partie en réseau</translation>
    </message>
    <message>
        <source>Message: sends up to 15 characters to the other player</source>
        <extracomment>The message button&apos;s value, read by a screen reader: what it does.</extracomment>
        <translation>Message : envoie jusqu’à 15 caractères à l’autre joueur</translation>
    </message>
    <message>
        <source>Player is white: White to move</source>
        <extracomment>The player buttons&apos; values in a network game, read by a screen reader.</extracomment>
        <translation>Le joueur a les Blancs : aux Blancs de jouer</translation>
    </message>
    <message>
        <source>Player is black: Black to move</source>
        <translation>Le joueur a les Noirs : aux Noirs de jouer</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>Black cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: White, the player to move, is lost whatever it plays; Black (the other) wins. The players named as in &quot;Black wins&quot;.</extracomment>
        <translation>Plus rien n’arrête les Noirs</translation>
    </message>
    <message>
        <source>Black wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: Black, the side to move, can force a win from here whatever White does.</extracomment>
        <translation>Les Noirs gagnent par force</translation>
    </message>
    <message>
        <source>White cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: Black, the player to move, is lost whatever it plays; White (the other) wins.</extracomment>
        <translation>Plus rien n’arrête les Blancs</translation>
    </message>
    <message>
        <source>White wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: White, the side to move, can force a win from here whatever Black does.</extracomment>
        <translation>Les Blancs gagnent par force</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A hint&apos;s place or the computer&apos;s move (%1, &quot;1, 2, 0&quot;) and the engine&apos;s verdict (%2, &quot;White wins by force&quot;), after &quot;Hint: &quot; or &quot;Computer: &quot; in the status line. Short: the status line of the 400 pixel wide window holds it.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>The status line after the computer&apos;s move when it has found a forced win: its place and the verdict (%1, &quot;2, 2, 0 · Black wins by force&quot;).</extracomment>
        <translation>Ordinateur : %1</translation>
    </message>
</context>
<context>
    <name>CNetDialog</name>
    <message>
        <source>Network game</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Port (0 picks a free one):</source>
        <translation>&amp;Port (0 en choisit un libre) :</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>&amp;Your colour in the first game:</source>
        <translation>&amp;Votre couleur dans la première partie :</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <extracomment>Starts hosting a network game with the port and colour above.</extracomment>
        <translation>&amp;Héberger</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Héberger une partie</translation>
    </message>
    <message>
        <source>name, 192.0.2.7 or [2001:db8::7]</source>
        <translation>nom, 192.0.2.7 ou [2001:db8::7]</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Nom ou adresse de l’hôte :</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort :</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code :</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Rejoindre une partie</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>État de la partie</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Refuser</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Take back my move</source>
        <extracomment>Asks the other player to let this window&apos;s last move be taken back.</extracomment>
        <translation>Repren&amp;dre mon coup</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <translation>Message (15 caractères max.)</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Message :</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>&amp;Leave the game</source>
        <translation>&amp;Quitter la partie</translation>
    </message>
    <message>
        <source>Addresses:
%1
Port: %2    Code: %3</source>
        <extracomment>%1 is this machine&apos;s addresses, one a line; %3 is the join code, as K7QX-2MPA.</extracomment>
        <translation>Adresses :
%1
Port : %2    Code : %3</translation>
    </message>
    <message>
        <source>Joined game</source>
        <extracomment>On the joining side, where the host sees its addresses.</extracomment>
        <translation>Partie rejointe</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Impossible d’écouter sur le port %1 : %2</translation>
    </message>
    <message>
        <source>Give the host&apos;s name or address</source>
        <translation>Indiquez le nom ou l’adresse de l’hôte</translation>
    </message>
    <message>
        <source>A code has 8 letters and digits, like K7QX-2MPA</source>
        <translation>Un code a 8 lettres et chiffres, comme K7QX-2MPA</translation>
    </message>
    <message>
        <source>The network game cannot start: %1</source>
        <extracomment>%1 says why, e.g. that the network module is not installed.</extracomment>
        <translation>La partie en réseau ne peut pas démarrer : %1</translation>
    </message>
</context>
<context>
    <name>CNetGame</name>
    <message>
        <source>White</source>
        <extracomment>The colour this window plays, %1 of &quot;You play %1 · your move&quot;.</extracomment>
        <translation>les Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>les Noirs</translation>
    </message>
    <message>
        <source>Connecting to %1 …</source>
        <extracomment>%1 is the host&apos;s name or address, with :port when the port is not the default.</extracomment>
        <translation>Connexion à %1 …</translation>
    </message>
    <message>
        <source>A new game offered</source>
        <extracomment>In the status line: this window&apos;s offer was sent to the other player.</extracomment>
        <translation>Nouvelle partie proposée</translation>
    </message>
    <message>
        <source>A new game can be offered while they are to move, or after the end</source>
        <extracomment>&quot;They&quot; is the other player, at the other machine.</extracomment>
        <translation>On peut proposer une nouvelle partie quand c’est à l’adversaire de jouer, ou après la fin</translation>
    </message>
    <message>
        <source>Taking back your move offered</source>
        <translation>Reprise de votre coup demandée</translation>
    </message>
    <message>
        <source>Your last move can be taken back while they are to move</source>
        <translation>Votre dernier coup peut être repris tant que c’est à l’adversaire de jouer</translation>
    </message>
    <message>
        <source>They offer a new game: answer in Open net</source>
        <extracomment>Open net is the toolbar button, named as its tooltip; its dialog has Accept and Decline.</extracomment>
        <translation>L’adversaire propose une nouvelle partie : répondez dans « Ouvrir le réseau »</translation>
    </message>
    <message>
        <source>They ask to take back their move: answer in Open net</source>
        <translation>L’adversaire veut reprendre son coup : répondez dans « Ouvrir le réseau »</translation>
    </message>
    <message>
        <source>They declined</source>
        <translation>L’adversaire a refusé</translation>
    </message>
    <message>
        <source>They say: %1</source>
        <translation>L’adversaire dit : %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>Written to stderr after &quot;cubilon: &quot; when a --join run ends; %1 is a reason in lower case.</extracomment>
        <translation>refusé : %1</translation>
    </message>
    <message>
        <source>connection lost: %1</source>
        <translation>connexion perdue : %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>In the status line; %1 is a reason in lower case, as &quot;the code is wrong&quot;.</extracomment>
        <translation>Refusé : %1</translation>
    </message>
    <message>
        <source>Connection lost: %1</source>
        <translation>Connexion perdue : %1</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1, code %2</source>
        <extracomment>%2 is the join code, as K7QX-2MPA.</extracomment>
        <translation>En attente d’un joueur sur le port %1, code %2</translation>
    </message>
    <message>
        <source>Waiting for the host&apos;s game</source>
        <translation>En attente de la partie de l’hôte</translation>
    </message>
    <message>
        <source>You play %1 · the next game is on its way</source>
        <translation>Vous jouez %1 · la partie suivante arrive</translation>
    </message>
    <message>
        <source>You play %1 · game over</source>
        <translation>Vous jouez %1 · partie finie</translation>
    </message>
    <message>
        <source>You play %1 · your move</source>
        <extracomment>The status line of a network game: %1 is White or Black, then whose move it is.</extracomment>
        <translation>Vous jouez %1 · à vous de jouer</translation>
    </message>
    <message>
        <source>You play %1 · their move</source>
        <translation>Vous jouez %1 · à l’adversaire</translation>
    </message>
    <message>
        <source>%1 is not this version&apos;s network module</source>
        <extracomment>Why the network game cannot start: %1 is the network module&apos;s file.</extracomment>
        <translation>%1 n’est pas le module réseau de cette version</translation>
    </message>
    <message>
        <source>the network module is not installed (%1)</source>
        <extracomment>Why the network game cannot start: %1 lists the places the module was looked for.</extracomment>
        <translation>le module réseau n’est pas installé (%1)</translation>
    </message>
</context>
<context>
    <name>CNetLink</name>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>impossible de joindre %1 : %2</translation>
    </message>
    <message>
        <source>no answer from %1 within 10 s</source>
        <translation>pas de réponse de %1 en 10 s</translation>
    </message>
    <message>
        <source>the other side closed the connection</source>
        <translation>l’autre côté a fermé la connexion</translation>
    </message>
    <message>
        <source>the other side reads nothing</source>
        <translation>l’autre côté ne lit rien</translation>
    </message>
</context>
<context>
    <name>CNetReason</name>
    <message>
        <source>ACCEPT of no standing offer</source>
        <extracomment>A reason a network game&apos;s connection ended, shown after &quot;Connection lost: &quot;. The words in capitals, i,j,k, code, busy, locked, new and undo are the protocol&apos;s own: keep them.</extracomment>
        <translation>ACCEPT sans offre en cours</translation>
    </message>
    <message>
        <source>BYE text beyond ASCII</source>
        <translation>BYE avec un texte hors ASCII</translation>
    </message>
    <message>
        <source>CUBILON VERSION NONCE expected</source>
        <translation>CUBILON VERSION NONCE attendu</translation>
    </message>
    <message>
        <source>DECLINE of moves not played</source>
        <translation>DECLINE de coups non joués</translation>
    </message>
    <message>
        <source>GAME N L M COLOUR COUNT expected</source>
        <translation>GAME N L M COLOUR COUNT attendu</translation>
    </message>
    <message>
        <source>JOIN NONCE PROOF expected</source>
        <translation>JOIN NONCE PROOF attendu</translation>
    </message>
    <message>
        <source>MOVE i,j,k expected</source>
        <translation>MOVE i,j,k attendu</translation>
    </message>
    <message>
        <source>REFUSED code, busy or locked expected</source>
        <translation>REFUSED code, busy ou locked attendu</translation>
    </message>
    <message>
        <source>RESIGN after the end</source>
        <translation>RESIGN après la fin</translation>
    </message>
    <message>
        <source>SAY text is not UTF-8</source>
        <translation>SAY avec un texte qui n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>SAY text of 1 to 15 characters expected</source>
        <translation>SAY avec un texte de 1 à 15 caractères attendu</translation>
    </message>
    <message>
        <source>WELCOME PROOF expected</source>
        <translation>WELCOME PROOF attendu</translation>
    </message>
    <message>
        <source>a move after the end of the game</source>
        <translation>un coup après la fin de la partie</translation>
    </message>
    <message>
        <source>a move of the game is not legal</source>
        <translation>un coup de la partie n’est pas permis</translation>
    </message>
    <message>
        <source>a move off the board</source>
        <translation>un coup hors du plateau</translation>
    </message>
    <message>
        <source>a move on a taken place</source>
        <translation>un coup sur une case prise</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>un coup hors de son tour</translation>
    </message>
    <message>
        <source>a wrong code was tried</source>
        <translation>un code erroné a été essayé</translation>
    </message>
    <message>
        <source>an offer for moves not played</source>
        <translation>une offre pour des coups non joués</translation>
    </message>
    <message>
        <source>an offer out of turn</source>
        <translation>une offre hors de son tour</translation>
    </message>
    <message>
        <source>byte beyond ASCII in a line</source>
        <translation>octet hors ASCII dans une ligne</translation>
    </message>
    <message>
        <source>control character in a line</source>
        <translation>caractère de contrôle dans une ligne</translation>
    </message>
    <message>
        <source>line longer than 512 bytes</source>
        <translation>ligne de plus de 512 octets</translation>
    </message>
    <message>
        <source>new or undo and a move count expected</source>
        <translation>new ou undo et un nombre de coups attendus</translation>
    </message>
    <message>
        <source>no fields expected</source>
        <translation>aucun champ attendu</translation>
    </message>
    <message>
        <source>no word from the other side for 30 s</source>
        <translation>rien de l’autre côté depuis 30 s</translation>
    </message>
    <message>
        <source>the game&apos;s moves were cut short</source>
        <translation>les coups de la partie sont arrivés incomplets</translation>
    </message>
    <message>
        <source>the host does not know the code</source>
        <translation>l’hôte ne connaît pas le code</translation>
    </message>
    <message>
        <source>the joiner&apos;s nonce repeats the host&apos;s</source>
        <extracomment>The joiner: the player who connects; a nonce is the random word of each side&apos;s greeting.</extracomment>
        <translation>le nonce de celui qui rejoint répète celui de l’hôte</translation>
    </message>
    <message>
        <source>too many lines</source>
        <translation>trop de lignes</translation>
    </message>
    <message>
        <source>too many pings</source>
        <translation>trop de pings</translation>
    </message>
    <message>
        <source>unknown message</source>
        <translation>message inconnu</translation>
    </message>
    <message>
        <source>the code is wrong</source>
        <translation>le code est erroné</translation>
    </message>
    <message>
        <source>a game is already on</source>
        <translation>une partie est déjà en cours</translation>
    </message>
    <message>
        <source>the host takes no players for a minute after five wrong codes</source>
        <translation>après cinq codes erronés, l’hôte n’accepte plus de joueur pendant une minute</translation>
    </message>
    <message>
        <source>no answer to the greeting within 10 s</source>
        <translation>pas de réponse au salut en 10 s</translation>
    </message>
    <message>
        <source>no greeting from the host within 10 s</source>
        <translation>pas de salut de l’hôte en 10 s</translation>
    </message>
    <message>
        <source>the other side left</source>
        <translation>l’autre côté est parti</translation>
    </message>
    <message>
        <source>the boards disagree</source>
        <translation>les plateaux ne concordent pas</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help in the help text.</extracomment>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>--version in the help text.</extracomment>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Run the command TEXT once, right after the lattice appears, for example &quot;ng1&quot; (a game board) or &quot;ns3 c1***&quot;.</source>
        <extracomment>--run in the help text. TEXT is the option&apos;s value as the help shows it (&quot;--run &lt;TEXT&gt;&quot;); the commands are typed as they stand.</extracomment>
        <translation>Exécuter une fois la commande TEXTE, dès que le réseau apparaît, par exemple &quot;ng1&quot; (un plateau de jeu) ou &quot;ns3 c1***&quot;.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --run as the help shows it: a command text.</extracomment>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>Start without a display, save the whole window as a PNG picture in FILE and exit.</source>
        <extracomment>--screenshot in the help text. FILE is the option&apos;s value.</extracomment>
        <translation>Démarrer sans affichage, enregistrer toute la fenêtre en image PNG dans FICHIER et quitter.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --screenshot as the help shows it: a file name.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>With --screenshot: let N frames of 50 ms pass before the picture is taken, 1 to %1 (default 1).</source>
        <extracomment>--frames in the help text. N is the option&apos;s value, %1 the largest count.</extracomment>
        <translation>Avec --screenshot : laisser passer N images de 50 ms avant la prise de vue, de 1 à %1 (1 par défaut).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --frames as the help shows it: a count of frames.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Flash calmly after a decided game: at most two colour changes a second instead of ten (also CUBILON_CALM=1).</source>
        <extracomment>--calm in the help text. CUBILON_CALM=1 is typed as it stands.</extracomment>
        <translation>Clignoter calmement après une partie décidée : au plus deux changements de couleur par seconde au lieu de dix (aussi CUBILON_CALM=1).</translation>
    </message>
    <message>
        <source>SIDE</source>
        <extracomment>The value of --computer as the help shows it: a side.</extracomment>
        <translation>CAMP</translation>
    </message>
    <message>
        <source>The computer&apos;s strength, 1 (a beginner beats it) to 4 (full strength); default 3.</source>
        <extracomment>--strength in the help text.</extracomment>
        <translation>La force de l’ordinateur, de 1 (un débutant le bat) à 4 (pleine force) ; 3 par défaut.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The value of --strength as the help shows it: a level.</extracomment>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <source>The window&apos;s size in pixels, WIDTHxHEIGHT, each side 1 to %1 (default 400x500); the window keeps a minimum size.</source>
        <extracomment>--size in the help text. WIDTHxHEIGHT spells out the option&apos;s value (WxH), %1 is the largest side.</extracomment>
        <translation>La taille de la fenêtre en pixels, LARGEURxHAUTEUR, chaque côté de 1 à %1 (400x500 par défaut) ; la fenêtre garde une taille minimale.</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --size as the help shows it: width x height.</extracomment>
        <translation>LxH</translation>
    </message>
    <message>
        <source>A turning lattice of cubes and a k-in-a-row game in three dimensions.</source>
        <extracomment>The first line of the help text after the usage line.</extracomment>
        <translation>Un réseau de cubes qui tourne et un jeu d’alignement en trois dimensions.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is the option as typed (&quot;--colour&quot;).</extracomment>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is a word that is no option and no option&apos;s value.</extracomment>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--screenshot needs a file name</source>
        <extracomment>A bad command line: --screenshot was given an empty file name.</extracomment>
        <translation>--screenshot demande un nom de fichier</translation>
    </message>
    <message>
        <source>--frames works only with --screenshot</source>
        <extracomment>A bad command line: --frames without --screenshot.</extracomment>
        <translation>--frames ne s’emploie qu’avec --screenshot</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: %1 is the largest count, %2 what was typed.</extracomment>
        <translation>--frames demande un nombre entier de 1 à %1, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--computer needs off, black or white, not &apos;%1&apos;</source>
        <extracomment>A bad command line: off, black and white are typed as they stand; %1 is what was typed.</extracomment>
        <translation>--computer demande off, black ou white, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--strength needs a level from 1 to 4, not &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is what was typed.</extracomment>
        <translation>--strength demande un niveau de 1 à 4, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size needs WIDTHxHEIGHT, each side a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: WIDTHxHEIGHT as in the help text of --size; %1 is the largest side, %2 what was typed.</extracomment>
        <translation>--size demande LARGEURxHAUTEUR, chaque côté un nombre entier de 1 à %1, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Try &apos;cubilon --help&apos;.</source>
        <extracomment>The line after a bad command line&apos;s message; &apos;cubilon --help&apos; is typed as it stands.</extracomment>
        <translation>Essayez &apos;cubilon --help&apos;.</translation>
    </message>
    <message>
        <source>write failed</source>
        <extracomment>--screenshot could not write its file, and the system gave no reason.</extracomment>
        <translation>échec de l’écriture</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <extracomment>--screenshot could not make its picture.</extracomment>
        <translation>l’image n’a pas pu être encodée en PNG</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are not set); to make a picture without a display, run: cubilon --screenshot FILE</source>
        <extracomment>The program was started with no display to show its window on. DISPLAY, WAYLAND_DISPLAY and &apos;cubilon --screenshot FILE&apos; are typed as they stand (FILE as the help names the value of --screenshot).</extracomment>
        <translation>aucun affichage trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définies) ; pour faire une image sans affichage, lancez : cubilon --screenshot FICHIER</translation>
    </message>
    <message>
        <source>the main window could not be created</source>
        <extracomment>The window could not be built (a part of it failed to load).</extracomment>
        <translation>la fenêtre principale n’a pas pu être créée</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>--screenshot failed: %1 is the file, %2 the reason (&quot;No space left on device&quot;).</extracomment>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Let the computer play a side of the game: off (the default), black or white; in a network game any side but off plays this window&apos;s colour.</source>
        <extracomment>--computer in the help text. The values off, black and white are typed as they stand. SIDE is the option&apos;s value.</extracomment>
        <translation>Faire jouer un camp par l’ordinateur : off (par défaut), black ou white ; dans une partie en réseau, tout camp sauf off joue la couleur de cette fenêtre.</translation>
    </message>
    <message>
        <source>Host a network game on PORT (0 picks a free port, written to stderr as &apos;port NNNN&apos;); the window starts a game as Game on does, runs the --run texts, then waits for the other player.</source>
        <extracomment>--host in the help text. &apos;port NNNN&apos; is printed as it stands.</extracomment>
        <translation>Héberger une partie en réseau sur PORT (0 choisit un port libre, écrit sur stderr sous la forme &apos;port NNNN&apos;) ; la fenêtre lance une partie comme « Nouvelle partie », exécute les textes de --run, puis attend l’autre joueur.</translation>
    </message>
    <message>
        <source>PORT</source>
        <extracomment>The value of --host as the help shows it: a TCP port number.</extracomment>
        <translation>PORT</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST, a name or address, with an optional :PORT (default 47474); IPv6 as [::1]:PORT.</source>
        <extracomment>--join in the help text. [::1]:PORT is typed as it stands.</extracomment>
        <translation>Rejoindre la partie en réseau hébergée sur HOST, un nom ou une adresse, avec un :PORT facultatif (47474 par défaut) ; IPv6 sous la forme [::1]:PORT.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <extracomment>The value of --join as the help shows it: a host and a port.</extracomment>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>The network game&apos;s join code, such as K7QX-2MPA: the host&apos;s code to join, or the code to host with instead of a fresh one. CUBILON_CODE keeps it out of the process list.</source>
        <extracomment>--code in the help text. K7QX-2MPA is an example code and CUBILON_CODE an environment variable: both stand as they are.</extracomment>
        <translation>Le code d’accès de la partie en réseau, par exemple K7QX-2MPA : le code de l’hôte pour rejoindre, ou le code avec lequel héberger au lieu d’un nouveau. CUBILON_CODE le tient hors de la liste des processus.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --code as the help shows it.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>The host&apos;s colour in the first game: white (the default) or black; each next game swaps colours.</source>
        <extracomment>--side in the help text. white and black are typed as they stand.</extracomment>
        <translation>La couleur de l’hôte dans la première partie : white (par défaut) ou black ; chaque partie suivante échange les couleurs.</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <extracomment>The value of --side as the help shows it: a colour.</extracomment>
        <translation>COULEUR</translation>
    </message>
    <message>
        <source>Write each finished network game to stdout as two lines: &apos;N L M&apos; and the moves i,j,k, then the result.</source>
        <extracomment>--print-game in the help text. &apos;N L M&apos; and i,j,k stand as they are.</extracomment>
        <translation>Écrire chaque partie en réseau finie sur stdout en deux lignes : &apos;N L M&apos; et les coups i,j,k, puis le résultat.</translation>
    </message>
    <message>
        <source>End with status 0 after K finished network games; each side offers the next game two seconds after an end.</source>
        <extracomment>--games in the help text.</extracomment>
        <translation>Finir avec le code 0 après K parties en réseau finies ; chaque camp propose la partie suivante deux secondes après une fin.</translation>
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
        <translation>Sans --screenshot, le programme a besoin d’un affichage (DISPLAY ou
WAYLAND_DISPLAY).
L’hôte d’une partie en réseau accepte un joueur, qui doit connaître son code
d’accès ; le port est TCP 47474 sauf indication contraire de --host.
Code de sortie : 0 succès ; 1 l’image ne peut pas être écrite, la fenêtre ne
peut pas être créée, le port ne peut pas être obtenu, ou un joueur qui rejoint a
été refusé ou a perdu son hôte ; 2 une option erronée, aucun affichage, ou un
affichage ou un système de fenêtres qui ne peut pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot load the window system &apos;%1&apos; (available: %2)</source>
        <extracomment>Qt has no window system (platform plugin) of the name %1 that was asked for; %2 lists those it has.</extracomment>
        <translation>impossible de charger le système de fenêtres &apos;%1&apos; (disponibles : %2)</translation>
    </message>
    <message>
        <source>cannot start the window system &apos;%1&apos;</source>
        <extracomment>The window system (Qt platform plugin) %1 was found but failed to start.</extracomment>
        <translation>impossible de démarrer le système de fenêtres &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open a display: DISPLAY is not set</source>
        <extracomment>No display to show the window on; DISPLAY is typed as it stands.</extracomment>
        <translation>impossible d’ouvrir un affichage : DISPLAY n’est pas définie</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;</source>
        <extracomment>The display %1 (such as &quot;:0&quot;) could not be opened.</extracomment>
        <translation>impossible d’ouvrir l’affichage &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Background color</source>
        <extracomment>Tooltip of the button that steps the window&apos;s background through its colours.</extracomment>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Foreground (line) color</source>
        <extracomment>Tooltip of the button that steps the colour of the cubes&apos; outlines.</extracomment>
        <translation>Couleur des traits (premier plan)</translation>
    </message>
    <message>
        <source>Cube relative size</source>
        <extracomment>Tooltip of the button that makes each cube smaller within its place in the lattice.</extracomment>
        <translation>Taille relative des cubes</translation>
    </message>
    <message>
        <source>Cubes absolute size</source>
        <extracomment>Tooltip of the button that zooms the whole lattice in steps.</extracomment>
        <translation>Taille absolue des cubes</translation>
    </message>
    <message>
        <source>Game on</source>
        <extracomment>Tooltip of the button that starts a new k-in-a-row game (a shortcut such as &quot;(Ctrl+N)&quot; is added after it).</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Adjust winning line length</source>
        <extracomment>Tooltip of the button that shortens the line a player needs to complete, below the lattice&apos;s side length.</extracomment>
        <translation>Ajuster la longueur de la ligne gagnante</translation>
    </message>
    <message>
        <source>Number of cubes</source>
        <extracomment>Tooltip of the button that steps the lattice&apos;s side (2 to 6 cubes).</extracomment>
        <translation>Nombre de cubes</translation>
    </message>
    <message>
        <source>3 dimensions game</source>
        <extracomment>Tooltip of the button that plays the game inside the whole turned lattice instead of on its flat front face.</extracomment>
        <translation>Partie en 3 dimensions</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Tooltip of a hidden button that would open the help page.</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <extracomment>Tooltip of a hidden button of network play: send a message of at most 15 characters.</extracomment>
        <translation>Message (15 caractères max.)</translation>
    </message>
    <message>
        <source>Open net</source>
        <extracomment>Tooltip of a hidden button of network play: open the connection.</extracomment>
        <translation>Ouvrir le réseau</translation>
    </message>
    <message>
        <source>Player is black</source>
        <extracomment>Tooltip of a button of network play: this player has the black cubes. Use the colour&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Le joueur a les Noirs</translation>
    </message>
    <message>
        <source>Player is white</source>
        <extracomment>Tooltip of a button of network play: this player has the white cubes. Use the colour&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Le joueur a les Blancs</translation>
    </message>
    <message>
        <source>Lose to win</source>
        <extracomment>Tooltip of the button that turns the rule around: whoever completes a line loses.</extracomment>
        <translation>Qui perd gagne</translation>
    </message>
    <message>
        <source>Computer player</source>
        <extracomment>Tooltip of the button that lets the computer play a side; replaced by &quot;Computer player: off&quot; and the like as soon as the window shows.</extracomment>
        <translation>Joueur ordinateur</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <extracomment>Tooltip of the button that steps the computer&apos;s strength; replaced by &quot;Computer strength: 3 of 4&quot; and the like as soon as the window shows.</extracomment>
        <translation>Force de l’ordinateur</translation>
    </message>
    <message>
        <source>Undo move</source>
        <extracomment>Tooltip of the button that takes the last move of the game back (a shortcut such as &quot;(Ctrl+Z)&quot; is added after it).</extracomment>
        <translation>Reprendre le coup</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Tooltip of the button that makes the computer&apos;s best move for the player to move blink (a shortcut such as &quot;(Ctrl+H)&quot; is added after it).</extracomment>
        <translation>Indice</translation>
    </message>
</context>
</TS>
