// The program's string table: texts by resource id, as the toolbar and the frame use them.
#pragma once

// The tooltip of a toolbar button as English source text of the translation context "Toolbar",
// or null when the id has none.
const char* LoadStringText(unsigned id);

// Command ids of the toolbar buttons, the ids of their strings.
enum : unsigned {
  ID_BACKGROUND_COLOR = 32771,
  ID_FOREGROUND_COLOR = 32772,
  ID_CUBE_RELATIVE_SIZE = 32773,
  ID_CUBES_ABSOLUTE_SIZE = 32775,
  ID_GAME_ON = 32776,
  ID_ADJUST_LINE_LENGTH = 32777,
  ID_NUMBER_OF_CUBES = 32780,
  ID_THREE_DIMENSIONS = 32781,
  ID_HELP = 32783,
  ID_MESSAGE = 32784,
  ID_OPEN_NET = 32785,
  ID_PLAYER_BLACK = 32787,
  ID_PLAYER_WHITE = 32788,
  ID_LOSE_TO_WIN = 32789,
  ID_COMPUTER_PLAYER = 32790,
  ID_COMPUTER_STRENGTH = 32791,
  ID_UNDO_MOVE = 32792,
  ID_HINT = 32793,
};
