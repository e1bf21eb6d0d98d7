// The string table: each toolbar button's status prompt and tooltip (prompt, line break,
// tooltip), looked up by the button's command id.
#include "res/strings.h"

namespace {

struct StringEntry {
  unsigned id;
  const char* text;
};

// Only the buttons' texts are read. The window's title is given in code, and the framework
// texts of the classic resource file (the idle prompt, the key-state panes) have no place in a
// Qt status bar, so the table holds no entries for them.
const StringEntry kStrings[] = {
    {ID_BACKGROUND_COLOR, "\nBackground color"},
    {ID_FOREGROUND_COLOR, "\nForeground (line) color"},
    {ID_CUBE_RELATIVE_SIZE, "\nCube relative size"},
    {ID_CUBES_ABSOLUTE_SIZE, "\nCubes absolute size"},
    {ID_GAME_ON, "\nGame on"},
    {ID_ADJUST_LINE_LENGTH, "\nAdjust winning line length"},
    {ID_NUMBER_OF_CUBES, "\nNumber of cubes"},
    {ID_THREE_DIMENSIONS, "\n3 dimensions game"},
    {ID_HELP, "\nHelp"},
    {ID_MESSAGE, "\nMessage (max 15 char)"},
    {ID_OPEN_NET, "\nOpen net"},
    {ID_PLAYER_BLACK, "\nPlayer is black"},
    {ID_PLAYER_WHITE, "\nPlayer is white"},
    {ID_LOSE_TO_WIN, "\nLose to win"},
    {ID_COMPUTER_PLAYER, "\nComputer player"},
    {ID_COMPUTER_STRENGTH, "\nComputer strength"},
    {ID_UNDO_MOVE, "\nUndo move"},
    {ID_HINT, "\nHint"},
};

}  // namespace

const char* LoadStringText(unsigned id) {
  for (const StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return nullptr;
}
