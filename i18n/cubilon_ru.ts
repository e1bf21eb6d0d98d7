<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CBoard</name>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s accessible name, read by a screen reader: the canvas of the game.</extracomment>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>free</source>
        <extracomment>What stands on the cursor&apos;s place: nothing (&quot;Place 1, 2, 0: free.&quot;).</extracomment>
        <translation>свободно</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>What stands on the cursor&apos;s place: a cube of Black&apos;s or White&apos;s, the players named as in &quot;Black wins&quot; (&quot;Place 1, 2, 0: Black.&quot;).</extracomment>
        <translation>занято чёрными</translation>
    </message>
    <message>
        <source>White</source>
        <translation>занято белыми</translation>
    </message>
    <message>
        <source>Place %1: %2.</source>
        <extracomment>The keyboard cursor&apos;s place in a screen reader&apos;s description of the board: %1 its coordinates (&quot;1, 2, 0&quot;), %2 &quot;free&quot;, &quot;Black&quot; or &quot;White&quot;.</extracomment>
        <translation>Место %1: %2.</translation>
    </message>
    <message>
        <source>%1 × %1 × %1</source>
        <extracomment>The lattice&apos;s size in the board&apos;s description: %1 cubes a side.</extracomment>
        <translation>%1 × %1 × %1</translation>
    </message>
    <message>
        <source>%1, no game on.</source>
        <extracomment>The board&apos;s description without a game: %1 is the size (&quot;3 × 3 × 3&quot;).</extracomment>
        <translation>%1, игра не идёт.</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule in the board&apos;s description (&quot;3 × 3 × 3, 3 in a row to lose, White to move.&quot;).</extracomment>
        <translation>
            <numerusform>поражение: %n кубик в ряд</numerusform>
            <numerusform>поражение: %n кубика в ряд</numerusform>
            <numerusform>поражение: %n кубиков в ряд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <translation>
            <numerusform>победа: %n кубик в ряд</numerusform>
            <numerusform>победа: %n кубика в ряд</numerusform>
            <numerusform>победа: %n кубиков в ряд</numerusform>
        </translation>
    </message>
    <message>
        <source>White to move</source>
        <translation>ход белых</translation>
    </message>
    <message>
        <source>Black to move</source>
        <translation>ход чёрных</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>ничья</translation>
    </message>
    <message>
        <source>White wins</source>
        <translation>белые выиграли</translation>
    </message>
    <message>
        <source>Black wins</source>
        <translation>чёрные выиграли</translation>
    </message>
    <message>
        <source>White loses</source>
        <translation>белые проиграли</translation>
    </message>
    <message>
        <source>Black loses</source>
        <translation>чёрные проиграли</translation>
    </message>
    <message>
        <source>%1, %2, %3.</source>
        <extracomment>The board&apos;s description in a game: the size (%1, &quot;3 × 3 × 3&quot;), the rule (%2, &quot;3 in a row to win&quot;) and the turn or the result (%3, &quot;White to move&quot;, &quot;Black wins&quot;).</extracomment>
        <translation>%1, %2, %3.</translation>
    </message>
    <message>
        <source>White played %1.</source>
        <extracomment>The last move in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Последний ход белых: %1.</translation>
    </message>
    <message>
        <source>Black played %1.</source>
        <translation>Последний ход чёрных: %1.</translation>
    </message>
    <message>
        <source>Hint: %1.</source>
        <extracomment>A hint in the board&apos;s description: %1 its place (&quot;1, 2, 0&quot;).</extracomment>
        <translation>Подсказка: %1.</translation>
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
        <translation>Белые выиграли</translation>
    </message>
    <message>
        <source>White loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: White completed a line.</extracomment>
        <translation>Белые проиграли</translation>
    </message>
    <message>
        <source>Black wins</source>
        <extracomment>The status line after a game: Black completed the line.</extracomment>
        <translation>Чёрные выиграли</translation>
    </message>
    <message>
        <source>Black loses</source>
        <extracomment>The status line after a game under the &quot;Lose to win&quot; rule: Black completed a line.</extracomment>
        <translation>Чёрные проиграли</translation>
    </message>
    <message>
        <source>Draw</source>
        <extracomment>The status line after a game that filled every place without a line.</extracomment>
        <translation>Ничья</translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to lose</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes loses (&quot;Lose to win&quot; is on). Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>Поражение: %n кубик в ряд</numerusform>
            <numerusform>Поражение: %n кубика в ряд</numerusform>
            <numerusform>Поражение: %n кубиков в ряд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a row to win</source>
        <extracomment>The rule of the game in the status line: whoever completes a straight line of %n cubes wins. Short: the status line of the 400 pixel wide window holds it with the result after it.</extracomment>
        <translation>
            <numerusform>Победа: %n кубик в ряд</numerusform>
            <numerusform>Победа: %n кубика в ряд</numerusform>
            <numerusform>Победа: %n кубиков в ряд</numerusform>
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
        <translation>Компьютер: не играет</translation>
    </message>
    <message>
        <source>Computer player: plays Black</source>
        <extracomment>Tooltip of the computer player button while the computer has the black cubes. Use the player&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Компьютер: играет чёрными</translation>
    </message>
    <message>
        <source>Computer player: plays White</source>
        <extracomment>Tooltip of the computer player button while the computer has the white cubes. Use the player&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Компьютер: играет белыми</translation>
    </message>
    <message>
        <source>Computer strength: %1 of 4</source>
        <extracomment>Tooltip of the computer strength button: %1 is the level, 1 (a beginner beats it) to 4 (full strength).</extracomment>
        <translation>Сила компьютера: %1 из 4</translation>
    </message>
    <message>
        <source>Cubilon help</source>
        <extracomment>Title of the window with the short help.</extracomment>
        <translation>Справка Cubilon</translation>
    </message>
    <message>
        <source>black</source>
        <extracomment>A colour of the background and line colour buttons, read by a screen reader as the value of &quot;Background color: %1&quot; and &quot;Line color: %1&quot;: a bare name that fits both.</extracomment>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>пурпурный</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>mint</source>
        <translation>мятный</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>лавандовый</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>морская волна</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневый</translation>
    </message>
    <message>
        <source>on</source>
        <extracomment>The value of a switch button, read by a screen reader (&quot;Lose to win: on&quot;, &quot;Lose to win: off&quot;); off also stands for the computer player playing no side.</extracomment>
        <translation>включено</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выключено</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>The value of the computer player button: the side it plays, named as in &quot;Black wins&quot; (&quot;Computer player: Black&quot;).</extracomment>
        <translation>играет чёрными</translation>
    </message>
    <message>
        <source>White</source>
        <translation>играет белыми</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <extracomment>What the undo move button would do, read by a screen reader after &quot;Undo move: &quot;.</extracomment>
        <translation>нечего отменять</translation>
    </message>
    <message>
        <source>takes back the last move</source>
        <translation>отменяет последний ход</translation>
    </message>
    <message>
        <source>no hint now</source>
        <extracomment>What the hint button would do, read by a screen reader after &quot;Hint: &quot;.</extracomment>
        <translation>сейчас подсказки нет</translation>
    </message>
    <message>
        <source>shows a move for White</source>
        <translation>показывает ход для белых</translation>
    </message>
    <message>
        <source>shows a move for Black</source>
        <translation>показывает ход для чёрных</translation>
    </message>
    <message>
        <source>Background color: %1</source>
        <extracomment>The background colour button&apos;s value, read by a screen reader: %1 is a colour&apos;s name (&quot;black&quot;, &quot;sea green&quot;), its name alone.</extracomment>
        <translation>Цвет фона: %1</translation>
    </message>
    <message>
        <source>Line color: %1</source>
        <translation>Цвет линий: %1</translation>
    </message>
    <message>
        <source>Cube size: %1 tenths of the spacing</source>
        <extracomment>%1 from 1 to 10: each cube&apos;s side in tenths of the distance between places.</extracomment>
        <translation>Размер кубика: %1 из 10 долей шага решётки</translation>
    </message>
    <message>
        <source>Zoom: %1</source>
        <extracomment>%1 is the lattice&apos;s scale, 0.2 to 1.8 in steps of 0.2.</extracomment>
        <translation>Масштаб: %1</translation>
    </message>
    <message>
        <source>Game on: a game is on</source>
        <translation>Новая игра: партия идёт</translation>
    </message>
    <message>
        <source>Game on: no game</source>
        <translation>Новая игра: партии нет</translation>
    </message>
    <message>
        <source>Winning length: %1</source>
        <translation>Длина выигрышной линии: %1</translation>
    </message>
    <message>
        <source>Number of cubes: %1</source>
        <translation>Число кубиков: %1</translation>
    </message>
    <message>
        <source>3 dimensions game: %1</source>
        <translation>Игра в трёх измерениях: %1</translation>
    </message>
    <message>
        <source>Lose to win: %1</source>
        <translation>Поддавки: %1</translation>
    </message>
    <message>
        <source>Computer player: %1</source>
        <translation>Компьютер: %1</translation>
    </message>
    <message>
        <source>Undo move: %1</source>
        <translation>Отменить ход: %1</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <extracomment>The hint button&apos;s value, read by a screen reader (&quot;Hint: shows a move for White&quot;), and the status line after a hint: its place and what the engine knows of the game (&quot;Hint: 1, 2, 0 · White wins by force&quot;, or the place alone, &quot;Hint: 1, 2, 0&quot;).</extracomment>
        <translation>Подсказка: %1</translation>
    </message>
    <message>
        <source>Cubilon: a lattice of cubes and a k-in-a-row game.

Type a command and press Enter, for example fa45 (an angle), ns3 (three cubes a side) or tm (still view). Game on (Ctrl+N) starts a game: White and Black click free places in turn, and a straight line of the winning length decides it. Ctrl+Z takes a move back, Ctrl+Shift+Z plays it again, Ctrl+H shows a hint, Ctrl+Q quits.

In the still view a left drag turns the lattice (with 3 dimensions game on) and a right drag pulls a slice (type np2 first).

Keyboard play: in a game the arrow keys show and move a cursor over the places (Page Up and Page Down move it in depth in three dimensions), and Space or Enter plays the place under it. F6 moves between the board and the toolbar; there the arrows and Tab choose a button, Space or Enter presses it and Escape goes back. Screen readers find every button&apos;s name and value and the board&apos;s description of the game and the cursor&apos;s place. The README and &apos;man 6 cubilon&apos; say more.</source>
        <extracomment>The short help shown by F1 when no viewer can open the user guide. The commands (fa45, ns3, tm, np2) are typed as they stand; name the keys as the toolbar&apos;s tooltips do in your language (German: Strg+N), and the buttons by their tooltips (&quot;Game on&quot;, &quot;3 dimensions game&quot;).</extracomment>
        <translation>Cubilon: решётка из кубиков и игра «k в ряд».

Наберите команду и нажмите Enter, например fa45 (угол), ns3 (три кубика по ребру) или tm (неподвижный вид). «Новая игра» (Ctrl+N) начинает партию: белые и чёрные по очереди щёлкают по свободным местам, и прямая линия выигрышной длины решает исход. Ctrl+Z отменяет ход, Ctrl+Shift+Z повторяет его, Ctrl+H показывает подсказку, Ctrl+Q завершает работу.

В неподвижном виде перетаскивание левой кнопкой поворачивает решётку (если включена «Игра в трёх измерениях»), а перетаскивание правой выдвигает слой (сначала наберите np2).

Игра с клавиатуры: во время партии клавиши со стрелками показывают и перемещают курсор по местам (Page Up и Page Down перемещают его в глубину в трёх измерениях), а Пробел или Enter делает ход на место под курсором. F6 переключает между игровым полем и панелью инструментов; там стрелки и Tab выбирают кнопку, Пробел или Enter нажимает её, а Esc возвращает назад. Программы экранного доступа находят название и значение каждой кнопки и описание игрового поля: положение в партии и место курсора. Подробнее — в README и «man 6 cubilon».</translation>
    </message>
    <message numerus="yes">
        <source>takes back the last %n moves</source>
        <extracomment>%n is 2 or more: the moves back to and with the last of a player at this window.</extracomment>
        <translation>
            <numerusform>отменяет последний %n ход</numerusform>
            <numerusform>отменяет последние %n хода</numerusform>
            <numerusform>отменяет последние %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>Open net: a network game is open</source>
        <extracomment>The network button&apos;s value, read by a screen reader.</extracomment>
        <translation>Открыть сеть: сетевая игра открыта</translation>
    </message>
    <message>
        <source>Open net: no network game</source>
        <translation>Открыть сеть: сетевой игры нет</translation>
    </message>
    <message>
        <source>Message: sends up to 15 characters to the other player</source>
        <extracomment>The message button&apos;s value, read by a screen reader: what it does.</extracomment>
        <translation>Сообщение: отправляет до 15 символов другому игроку</translation>
    </message>
    <message>
        <source>Player is white: White to move</source>
        <extracomment>The player buttons&apos; values in a network game, read by a screen reader.</extracomment>
        <translation>Игрок играет белыми: ход белых</translation>
    </message>
    <message>
        <source>Player is black: Black to move</source>
        <translation>Игрок играет чёрными: ход чёрных</translation>
    </message>
    <message>
        <source>Network game</source>
        <translation>Сетевая игра</translation>
    </message>
    <message>
        <source>Black cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: White, the player to move, is lost whatever it plays; Black (the other) wins. The players named as in &quot;Black wins&quot;.</extracomment>
        <translation>Чёрных уже не остановить</translation>
    </message>
    <message>
        <source>Black wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: Black, the side to move, can force a win from here whatever White does.</extracomment>
        <translation>У чёрных форсированный выигрыш</translation>
    </message>
    <message>
        <source>White cannot be stopped</source>
        <extracomment>The engine&apos;s verdict beside a hint: Black, the player to move, is lost whatever it plays; White (the other) wins.</extracomment>
        <translation>Белых уже не остановить</translation>
    </message>
    <message>
        <source>White wins by force</source>
        <extracomment>The engine&apos;s verdict beside a hint or the computer&apos;s move: White, the side to move, can force a win from here whatever Black does.</extracomment>
        <translation>У белых форсированный выигрыш</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A hint&apos;s place or the computer&apos;s move (%1, &quot;1, 2, 0&quot;) and the engine&apos;s verdict (%2, &quot;White wins by force&quot;), after &quot;Hint: &quot; or &quot;Computer: &quot; in the status line. Short: the status line of the 400 pixel wide window holds it.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Computer: %1</source>
        <extracomment>The status line after the computer&apos;s move when it has found a forced win: its place and the verdict (%1, &quot;2, 2, 0 · Black wins by force&quot;).</extracomment>
        <translation>Компьютер: %1</translation>
    </message>
</context>
<context>
    <name>CNetDialog</name>
    <message>
        <source>Network game</source>
        <translation>Сетевая игра</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>&amp;Port (0 picks a free one):</source>
        <translation>&amp;Порт (0 — выбрать свободный):</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белые</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чёрные</translation>
    </message>
    <message>
        <source>&amp;Your colour in the first game:</source>
        <translation>&amp;Ваш цвет в первой партии:</translation>
    </message>
    <message>
        <source>&amp;Host</source>
        <extracomment>Starts hosting a network game with the port and colour above.</extracomment>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Host a game</source>
        <translation>Создать игру</translation>
    </message>
    <message>
        <source>name, 192.0.2.7 or [2001:db8::7]</source>
        <translation>имя, 192.0.2.7 или [2001:db8::7]</translation>
    </message>
    <message>
        <source>Host &amp;name or address:</source>
        <translation>&amp;Имя или адрес хоста:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>П&amp;орт:</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Код:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Подключиться</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Подключиться к игре</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Состояние игры</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Принять</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Отклонить</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Новая партия</translation>
    </message>
    <message>
        <source>&amp;Take back my move</source>
        <extracomment>Asks the other player to let this window&apos;s last move be taken back.</extracomment>
        <translation>Отменить мой &amp;ход</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <translation>Сообщение (не более 15 символов)</translation>
    </message>
    <message>
        <source>&amp;Message:</source>
        <translation>&amp;Сообщение:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>Отп&amp;равить</translation>
    </message>
    <message>
        <source>&amp;Resign</source>
        <translation>С&amp;даться</translation>
    </message>
    <message>
        <source>&amp;Leave the game</source>
        <translation>&amp;Выйти из игры</translation>
    </message>
    <message>
        <source>Addresses:
%1
Port: %2    Code: %3</source>
        <extracomment>%1 is this machine&apos;s addresses, one a line; %3 is the join code, as K7QX-2MPA.</extracomment>
        <translation>Адреса:
%1
Порт: %2    Код: %3</translation>
    </message>
    <message>
        <source>Joined game</source>
        <extracomment>On the joining side, where the host sees its addresses.</extracomment>
        <translation>Подключено к игре</translation>
    </message>
    <message>
        <source>Cannot listen on port %1: %2</source>
        <translation>Не удаётся слушать порт %1: %2</translation>
    </message>
    <message>
        <source>Give the host&apos;s name or address</source>
        <translation>Укажите имя или адрес хоста</translation>
    </message>
    <message>
        <source>A code has 8 letters and digits, like K7QX-2MPA</source>
        <translation>Код — это 8 букв и цифр, например K7QX-2MPA</translation>
    </message>
    <message>
        <source>The network game cannot start: %1</source>
        <extracomment>%1 says why, e.g. that the network module is not installed.</extracomment>
        <translation>Сетевая игра не может начаться: %1</translation>
    </message>
</context>
<context>
    <name>CNetGame</name>
    <message>
        <source>White</source>
        <extracomment>The colour this window plays, %1 of &quot;You play %1 · your move&quot;.</extracomment>
        <translation>белыми</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>чёрными</translation>
    </message>
    <message>
        <source>Connecting to %1 …</source>
        <extracomment>%1 is the host&apos;s name or address, with :port when the port is not the default.</extracomment>
        <translation>Подключение к %1 …</translation>
    </message>
    <message>
        <source>A new game offered</source>
        <extracomment>In the status line: this window&apos;s offer was sent to the other player.</extracomment>
        <translation>Предложена новая партия</translation>
    </message>
    <message>
        <source>A new game can be offered while they are to move, or after the end</source>
        <extracomment>&quot;They&quot; is the other player, at the other machine.</extracomment>
        <translation>Новую партию можно предложить, когда ходит соперник, или после конца</translation>
    </message>
    <message>
        <source>Taking back your move offered</source>
        <translation>Запрошена отмена вашего хода</translation>
    </message>
    <message>
        <source>Your last move can be taken back while they are to move</source>
        <translation>Ваш последний ход можно отменить, пока ходит соперник</translation>
    </message>
    <message>
        <source>They offer a new game: answer in Open net</source>
        <extracomment>Open net is the toolbar button, named as its tooltip; its dialog has Accept and Decline.</extracomment>
        <translation>Соперник предлагает новую партию: ответьте в «Открыть сеть»</translation>
    </message>
    <message>
        <source>They ask to take back their move: answer in Open net</source>
        <translation>Соперник просит отменить свой ход: ответьте в «Открыть сеть»</translation>
    </message>
    <message>
        <source>They declined</source>
        <translation>Соперник отказался</translation>
    </message>
    <message>
        <source>They say: %1</source>
        <translation>Соперник пишет: %1</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <extracomment>Written to stderr after &quot;cubilon: &quot; when a --join run ends; %1 is a reason in lower case.</extracomment>
        <translation>отказано: %1</translation>
    </message>
    <message>
        <source>connection lost: %1</source>
        <translation>связь потеряна: %1</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <extracomment>In the status line; %1 is a reason in lower case, as &quot;the code is wrong&quot;.</extracomment>
        <translation>Отказано: %1</translation>
    </message>
    <message>
        <source>Connection lost: %1</source>
        <translation>Связь потеряна: %1</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1, code %2</source>
        <extracomment>%2 is the join code, as K7QX-2MPA.</extracomment>
        <translation>Ожидание игрока на порту %1, код %2</translation>
    </message>
    <message>
        <source>Waiting for the host&apos;s game</source>
        <translation>Ожидание игры хоста</translation>
    </message>
    <message>
        <source>You play %1 · the next game is on its way</source>
        <translation>Вы играете %1 · следующая партия на подходе</translation>
    </message>
    <message>
        <source>You play %1 · game over</source>
        <translation>Вы играете %1 · партия окончена</translation>
    </message>
    <message>
        <source>You play %1 · your move</source>
        <extracomment>The status line of a network game: %1 is White or Black, then whose move it is.</extracomment>
        <translation>Вы играете %1 · ваш ход</translation>
    </message>
    <message>
        <source>You play %1 · their move</source>
        <translation>Вы играете %1 · ход соперника</translation>
    </message>
    <message>
        <source>%1 is not this version&apos;s network module</source>
        <extracomment>Why the network game cannot start: %1 is the network module&apos;s file.</extracomment>
        <translation>%1 — не сетевой модуль этой версии</translation>
    </message>
    <message>
        <source>the network module is not installed (%1)</source>
        <extracomment>Why the network game cannot start: %1 lists the places the module was looked for.</extracomment>
        <translation>сетевой модуль не установлен (%1)</translation>
    </message>
</context>
<context>
    <name>CNetLink</name>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>не удаётся связаться с %1: %2</translation>
    </message>
    <message>
        <source>no answer from %1 within 10 s</source>
        <translation>нет ответа от %1 за 10 с</translation>
    </message>
    <message>
        <source>the other side closed the connection</source>
        <translation>другая сторона закрыла соединение</translation>
    </message>
    <message>
        <source>the other side reads nothing</source>
        <translation>другая сторона ничего не читает</translation>
    </message>
</context>
<context>
    <name>CNetReason</name>
    <message>
        <source>ACCEPT of no standing offer</source>
        <extracomment>A reason a network game&apos;s connection ended, shown after &quot;Connection lost: &quot;. The words in capitals, i,j,k, code, busy, locked, new and undo are the protocol&apos;s own: keep them.</extracomment>
        <translation>ACCEPT без действующего предложения</translation>
    </message>
    <message>
        <source>BYE text beyond ASCII</source>
        <translation>BYE с текстом вне ASCII</translation>
    </message>
    <message>
        <source>CUBILON VERSION NONCE expected</source>
        <translation>ожидалось CUBILON VERSION NONCE</translation>
    </message>
    <message>
        <source>DECLINE of moves not played</source>
        <translation>DECLINE для несыгранных ходов</translation>
    </message>
    <message>
        <source>GAME N L M COLOUR COUNT expected</source>
        <translation>ожидалось GAME N L M COLOUR COUNT</translation>
    </message>
    <message>
        <source>JOIN NONCE PROOF expected</source>
        <translation>ожидалось JOIN NONCE PROOF</translation>
    </message>
    <message>
        <source>MOVE i,j,k expected</source>
        <translation>ожидалось MOVE i,j,k</translation>
    </message>
    <message>
        <source>REFUSED code, busy or locked expected</source>
        <translation>ожидалось REFUSED code, busy или locked</translation>
    </message>
    <message>
        <source>RESIGN after the end</source>
        <translation>RESIGN после конца партии</translation>
    </message>
    <message>
        <source>SAY text is not UTF-8</source>
        <translation>SAY с текстом не в UTF-8</translation>
    </message>
    <message>
        <source>SAY text of 1 to 15 characters expected</source>
        <translation>ожидалось SAY с текстом от 1 до 15 символов</translation>
    </message>
    <message>
        <source>WELCOME PROOF expected</source>
        <translation>ожидалось WELCOME PROOF</translation>
    </message>
    <message>
        <source>a move after the end of the game</source>
        <translation>ход после конца партии</translation>
    </message>
    <message>
        <source>a move of the game is not legal</source>
        <translation>ход партии недопустим</translation>
    </message>
    <message>
        <source>a move off the board</source>
        <translation>ход за пределы поля</translation>
    </message>
    <message>
        <source>a move on a taken place</source>
        <translation>ход на занятое место</translation>
    </message>
    <message>
        <source>a move out of turn</source>
        <translation>ход не в свою очередь</translation>
    </message>
    <message>
        <source>a wrong code was tried</source>
        <translation>был опробован неверный код</translation>
    </message>
    <message>
        <source>an offer for moves not played</source>
        <translation>предложение для несыгранных ходов</translation>
    </message>
    <message>
        <source>an offer out of turn</source>
        <translation>предложение не в свою очередь</translation>
    </message>
    <message>
        <source>byte beyond ASCII in a line</source>
        <translation>байт вне ASCII в строке</translation>
    </message>
    <message>
        <source>control character in a line</source>
        <translation>управляющий символ в строке</translation>
    </message>
    <message>
        <source>line longer than 512 bytes</source>
        <translation>строка длиннее 512 байт</translation>
    </message>
    <message>
        <source>new or undo and a move count expected</source>
        <translation>ожидалось new или undo и число ходов</translation>
    </message>
    <message>
        <source>no fields expected</source>
        <translation>поля не ожидались</translation>
    </message>
    <message>
        <source>no word from the other side for 30 s</source>
        <translation>30 с ни слова от другой стороны</translation>
    </message>
    <message>
        <source>the game&apos;s moves were cut short</source>
        <translation>ходы партии пришли не полностью</translation>
    </message>
    <message>
        <source>the host does not know the code</source>
        <translation>хост не знает кода</translation>
    </message>
    <message>
        <source>the joiner&apos;s nonce repeats the host&apos;s</source>
        <extracomment>The joiner: the player who connects; a nonce is the random word of each side&apos;s greeting.</extracomment>
        <translation>nonce подключающегося повторяет nonce хоста</translation>
    </message>
    <message>
        <source>too many lines</source>
        <translation>слишком много строк</translation>
    </message>
    <message>
        <source>too many pings</source>
        <translation>слишком много пингов</translation>
    </message>
    <message>
        <source>unknown message</source>
        <translation>неизвестное сообщение</translation>
    </message>
    <message>
        <source>the code is wrong</source>
        <translation>код неверен</translation>
    </message>
    <message>
        <source>a game is already on</source>
        <translation>игра уже идёт</translation>
    </message>
    <message>
        <source>the host takes no players for a minute after five wrong codes</source>
        <translation>после пяти неверных кодов хост минуту не принимает игроков</translation>
    </message>
    <message>
        <source>no answer to the greeting within 10 s</source>
        <translation>нет ответа на приветствие за 10 с</translation>
    </message>
    <message>
        <source>no greeting from the host within 10 s</source>
        <translation>нет приветствия от хоста за 10 с</translation>
    </message>
    <message>
        <source>the other side left</source>
        <translation>другая сторона ушла</translation>
    </message>
    <message>
        <source>the boards disagree</source>
        <translation>поля не совпадают</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help in the help text.</extracomment>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>--version in the help text.</extracomment>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Run the command TEXT once, right after the lattice appears, for example &quot;ng1&quot; (a game board) or &quot;ns3 c1***&quot;.</source>
        <extracomment>--run in the help text. TEXT is the option&apos;s value as the help shows it (&quot;--run &lt;TEXT&gt;&quot;); the commands are typed as they stand.</extracomment>
        <translation>Выполнить команду ТЕКСТ один раз, сразу после появления решётки, например &quot;ng1&quot; (игровое поле) или &quot;ns3 c1***&quot;.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The value of --run as the help shows it: a command text.</extracomment>
        <translation>ТЕКСТ</translation>
    </message>
    <message>
        <source>Start without a display, save the whole window as a PNG picture in FILE and exit.</source>
        <extracomment>--screenshot in the help text. FILE is the option&apos;s value.</extracomment>
        <translation>Запуститься без дисплея, сохранить всё окно как изображение PNG в ФАЙЛ и выйти.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The value of --screenshot as the help shows it: a file name.</extracomment>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>With --screenshot: let N frames of 50 ms pass before the picture is taken, 1 to %1 (default 1).</source>
        <extracomment>--frames in the help text. N is the option&apos;s value, %1 the largest count.</extracomment>
        <translation>С --screenshot: пропустить N кадров по 50 мс перед снимком, от 1 до %1 (по умолчанию 1).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The value of --frames as the help shows it: a count of frames.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Flash calmly after a decided game: at most two colour changes a second instead of ten (also CUBILON_CALM=1).</source>
        <extracomment>--calm in the help text. CUBILON_CALM=1 is typed as it stands.</extracomment>
        <translation>Мигать спокойно после решённой партии: не более двух смен цвета в секунду вместо десяти (также CUBILON_CALM=1).</translation>
    </message>
    <message>
        <source>SIDE</source>
        <extracomment>The value of --computer as the help shows it: a side.</extracomment>
        <translation>СТОРОНА</translation>
    </message>
    <message>
        <source>The computer&apos;s strength, 1 (a beginner beats it) to 4 (full strength); default 3.</source>
        <extracomment>--strength in the help text.</extracomment>
        <translation>Сила компьютера, от 1 (его обыграет новичок) до 4 (полная сила); по умолчанию 3.</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>The value of --strength as the help shows it: a level.</extracomment>
        <translation>УРОВЕНЬ</translation>
    </message>
    <message>
        <source>The window&apos;s size in pixels, WIDTHxHEIGHT, each side 1 to %1 (default 400x500); the window keeps a minimum size.</source>
        <extracomment>--size in the help text. WIDTHxHEIGHT spells out the option&apos;s value (WxH), %1 is the largest side.</extracomment>
        <translation>Размер окна в пикселях, ШИРИНАxВЫСОТА, каждая сторона от 1 до %1 (по умолчанию 400x500); окно сохраняет минимальный размер.</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --size as the help shows it: width x height.</extracomment>
        <translation>ШxВ</translation>
    </message>
    <message>
        <source>A turning lattice of cubes and a k-in-a-row game in three dimensions.</source>
        <extracomment>The first line of the help text after the usage line.</extracomment>
        <translation>Вращающаяся решётка из кубиков и игра «k в ряд» в трёх измерениях.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is the option as typed (&quot;--colour&quot;).</extracomment>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is a word that is no option and no option&apos;s value.</extracomment>
        <translation>неожиданный аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--screenshot needs a file name</source>
        <extracomment>A bad command line: --screenshot was given an empty file name.</extracomment>
        <translation>для --screenshot нужно имя файла</translation>
    </message>
    <message>
        <source>--frames works only with --screenshot</source>
        <extracomment>A bad command line: --frames without --screenshot.</extracomment>
        <translation>--frames работает только вместе с --screenshot</translation>
    </message>
    <message>
        <source>--frames needs a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: %1 is the largest count, %2 what was typed.</extracomment>
        <translation>для --frames нужно целое число от 1 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--computer needs off, black or white, not &apos;%1&apos;</source>
        <extracomment>A bad command line: off, black and white are typed as they stand; %1 is what was typed.</extracomment>
        <translation>для --computer нужно off, black или white, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--strength needs a level from 1 to 4, not &apos;%1&apos;</source>
        <extracomment>A bad command line: %1 is what was typed.</extracomment>
        <translation>для --strength нужен уровень от 1 до 4, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--size needs WIDTHxHEIGHT, each side a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>A bad command line: WIDTHxHEIGHT as in the help text of --size; %1 is the largest side, %2 what was typed.</extracomment>
        <translation>для --size нужно ШИРИНАxВЫСОТА, каждая сторона — целое число от 1 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Try &apos;cubilon --help&apos;.</source>
        <extracomment>The line after a bad command line&apos;s message; &apos;cubilon --help&apos; is typed as it stands.</extracomment>
        <translation>Попробуйте &apos;cubilon --help&apos;.</translation>
    </message>
    <message>
        <source>write failed</source>
        <extracomment>--screenshot could not write its file, and the system gave no reason.</extracomment>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>the picture could not be encoded as PNG</source>
        <extracomment>--screenshot could not make its picture.</extracomment>
        <translation>не удалось закодировать изображение в PNG</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are not set); to make a picture without a display, run: cubilon --screenshot FILE</source>
        <extracomment>The program was started with no display to show its window on. DISPLAY, WAYLAND_DISPLAY and &apos;cubilon --screenshot FILE&apos; are typed as they stand (FILE as the help names the value of --screenshot).</extracomment>
        <translation>дисплей не найден (DISPLAY и WAYLAND_DISPLAY не заданы); чтобы сделать снимок без дисплея, запустите: cubilon --screenshot ФАЙЛ</translation>
    </message>
    <message>
        <source>the main window could not be created</source>
        <extracomment>The window could not be built (a part of it failed to load).</extracomment>
        <translation>не удалось создать главное окно</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>--screenshot failed: %1 is the file, %2 the reason (&quot;No space left on device&quot;).</extracomment>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Let the computer play a side of the game: off (the default), black or white; in a network game any side but off plays this window&apos;s colour.</source>
        <extracomment>--computer in the help text. The values off, black and white are typed as they stand. SIDE is the option&apos;s value.</extracomment>
        <translation>Дать компьютеру играть за одну сторону: off (по умолчанию), black или white; в сетевой игре любая сторона, кроме off, играет цветом этого окна.</translation>
    </message>
    <message>
        <source>Host a network game on PORT (0 picks a free port, written to stderr as &apos;port NNNN&apos;); the window starts a game as Game on does, runs the --run texts, then waits for the other player.</source>
        <extracomment>--host in the help text. &apos;port NNNN&apos; is printed as it stands.</extracomment>
        <translation>Создать сетевую игру на порту PORT (0 выбирает свободный порт и пишет его в stderr как &apos;port NNNN&apos;); окно начинает партию, как «Новая игра», выполняет тексты --run и затем ждёт другого игрока.</translation>
    </message>
    <message>
        <source>PORT</source>
        <extracomment>The value of --host as the help shows it: a TCP port number.</extracomment>
        <translation>PORT</translation>
    </message>
    <message>
        <source>Join the network game hosted at HOST, a name or address, with an optional :PORT (default 47474); IPv6 as [::1]:PORT.</source>
        <extracomment>--join in the help text. [::1]:PORT is typed as it stands.</extracomment>
        <translation>Подключиться к сетевой игре, созданной на HOST (имя или адрес), с необязательным :PORT (по умолчанию 47474); IPv6 как [::1]:PORT.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <extracomment>The value of --join as the help shows it: a host and a port.</extracomment>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>The network game&apos;s join code, such as K7QX-2MPA: the host&apos;s code to join, or the code to host with instead of a fresh one. CUBILON_CODE keeps it out of the process list.</source>
        <extracomment>--code in the help text. K7QX-2MPA is an example code and CUBILON_CODE an environment variable: both stand as they are.</extracomment>
        <translation>Код подключения к сетевой игре, например K7QX-2MPA: код хоста для подключения или код, с которым создать игру вместо нового. CUBILON_CODE не даёт ему попасть в список процессов.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>The value of --code as the help shows it.</extracomment>
        <translation>КОД</translation>
    </message>
    <message>
        <source>The host&apos;s colour in the first game: white (the default) or black; each next game swaps colours.</source>
        <extracomment>--side in the help text. white and black are typed as they stand.</extracomment>
        <translation>Цвет хоста в первой партии: white (по умолчанию) или black; каждая следующая партия меняет цвета.</translation>
    </message>
    <message>
        <source>COLOUR</source>
        <extracomment>The value of --side as the help shows it: a colour.</extracomment>
        <translation>ЦВЕТ</translation>
    </message>
    <message>
        <source>Write each finished network game to stdout as two lines: &apos;N L M&apos; and the moves i,j,k, then the result.</source>
        <extracomment>--print-game in the help text. &apos;N L M&apos; and i,j,k stand as they are.</extracomment>
        <translation>Писать каждую законченную сетевую партию в stdout двумя строками: &apos;N L M&apos; и ходы i,j,k, затем результат.</translation>
    </message>
    <message>
        <source>End with status 0 after K finished network games; each side offers the next game two seconds after an end.</source>
        <extracomment>--games in the help text.</extracomment>
        <translation>Завершиться с кодом 0 после K законченных сетевых партий; каждая сторона предлагает следующую партию через две секунды после конца.</translation>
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
        <translation>Без --screenshot программе нужен дисплей (DISPLAY или WAYLAND_DISPLAY).
Хост сетевой игры принимает одного игрока, который должен знать код
подключения; порт — TCP 47474, если --host не задаёт другой.
Код завершения: 0 успех; 1 не удаётся записать изображение, создать окно или
занять порт, либо подключающемуся отказали или он потерял хост; 2 неверный
параметр, нет дисплея, или дисплей или оконную систему не удаётся открыть.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot load the window system &apos;%1&apos; (available: %2)</source>
        <extracomment>Qt has no window system (platform plugin) of the name %1 that was asked for; %2 lists those it has.</extracomment>
        <translation>не удаётся загрузить оконную систему &apos;%1&apos; (доступны: %2)</translation>
    </message>
    <message>
        <source>cannot start the window system &apos;%1&apos;</source>
        <extracomment>The window system (Qt platform plugin) %1 was found but failed to start.</extracomment>
        <translation>не удаётся запустить оконную систему &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot open a display: DISPLAY is not set</source>
        <extracomment>No display to show the window on; DISPLAY is typed as it stands.</extracomment>
        <translation>не удаётся открыть дисплей: DISPLAY не задан</translation>
    </message>
    <message>
        <source>cannot open the display &apos;%1&apos;</source>
        <extracomment>The display %1 (such as &quot;:0&quot;) could not be opened.</extracomment>
        <translation>не удаётся открыть дисплей &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Background color</source>
        <extracomment>Tooltip of the button that steps the window&apos;s background through its colours.</extracomment>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Foreground (line) color</source>
        <extracomment>Tooltip of the button that steps the colour of the cubes&apos; outlines.</extracomment>
        <translation>Цвет переднего плана (линий)</translation>
    </message>
    <message>
        <source>Cube relative size</source>
        <extracomment>Tooltip of the button that makes each cube smaller within its place in the lattice.</extracomment>
        <translation>Относительный размер кубика</translation>
    </message>
    <message>
        <source>Cubes absolute size</source>
        <extracomment>Tooltip of the button that zooms the whole lattice in steps.</extracomment>
        <translation>Абсолютный размер кубиков</translation>
    </message>
    <message>
        <source>Game on</source>
        <extracomment>Tooltip of the button that starts a new k-in-a-row game (a shortcut such as &quot;(Ctrl+N)&quot; is added after it).</extracomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Adjust winning line length</source>
        <extracomment>Tooltip of the button that shortens the line a player needs to complete, below the lattice&apos;s side length.</extracomment>
        <translation>Изменить длину выигрышной линии</translation>
    </message>
    <message>
        <source>Number of cubes</source>
        <extracomment>Tooltip of the button that steps the lattice&apos;s side (2 to 6 cubes).</extracomment>
        <translation>Число кубиков</translation>
    </message>
    <message>
        <source>3 dimensions game</source>
        <extracomment>Tooltip of the button that plays the game inside the whole turned lattice instead of on its flat front face.</extracomment>
        <translation>Игра в трёх измерениях</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Tooltip of a hidden button that would open the help page.</extracomment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Message (max 15 char)</source>
        <extracomment>Tooltip of a hidden button of network play: send a message of at most 15 characters.</extracomment>
        <translation>Сообщение (не более 15 символов)</translation>
    </message>
    <message>
        <source>Open net</source>
        <extracomment>Tooltip of a hidden button of network play: open the connection.</extracomment>
        <translation>Открыть сеть</translation>
    </message>
    <message>
        <source>Player is black</source>
        <extracomment>Tooltip of a button of network play: this player has the black cubes. Use the colour&apos;s name as in &quot;Black wins&quot;.</extracomment>
        <translation>Игрок играет чёрными</translation>
    </message>
    <message>
        <source>Player is white</source>
        <extracomment>Tooltip of a button of network play: this player has the white cubes. Use the colour&apos;s name as in &quot;White wins&quot;.</extracomment>
        <translation>Игрок играет белыми</translation>
    </message>
    <message>
        <source>Lose to win</source>
        <extracomment>Tooltip of the button that turns the rule around: whoever completes a line loses.</extracomment>
        <translation>Поддавки</translation>
    </message>
    <message>
        <source>Computer player</source>
        <extracomment>Tooltip of the button that lets the computer play a side; replaced by &quot;Computer player: off&quot; and the like as soon as the window shows.</extracomment>
        <translation>Компьютерный игрок</translation>
    </message>
    <message>
        <source>Computer strength</source>
        <extracomment>Tooltip of the button that steps the computer&apos;s strength; replaced by &quot;Computer strength: 3 of 4&quot; and the like as soon as the window shows.</extracomment>
        <translation>Сила компьютера</translation>
    </message>
    <message>
        <source>Undo move</source>
        <extracomment>Tooltip of the button that takes the last move of the game back (a shortcut such as &quot;(Ctrl+Z)&quot; is added after it).</extracomment>
        <translation>Отменить ход</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Tooltip of the button that makes the computer&apos;s best move for the player to move blink (a shortcut such as &quot;(Ctrl+H)&quot; is added after it).</extracomment>
        <translation>Подсказка</translation>
    </message>
</context>
</TS>
