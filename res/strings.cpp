// The string table: the title, the toolbar prompts and tooltips (prompt, line break, tooltip)
// and the few framework texts the program carries.
#include "res/strings.h"

namespace {

struct StringEntry {
  unsigned id;
  const char* text;
};

const StringEntry kStrings[] = {
    {128, "Cubilon"},
    {57344, "Cubilon"},
    {57345, "Ready"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {32771, "\nBackground color"},
    {32772, "\nForeground (line) color"},
    {32773, "\nCube relative size"},
    {32774, "\nCube absolute size"},
    {32775, "\nCubes absolute size"},
    {32776, "\nGame on"},
    {32777, "\nAdjust winning line length"},
    {32779, "\nDimensions to pick"},
    {32780, "\nNumber of cubes"},
    {32781, "\n3 dimensions game"},
    {32782, "\nSend message"},
    {32783, "\nHelp"},
    {32784, "\nMessage (max 15 char)"},
    {32785, "\nOpen net"},
    {32786, "\nConnect"},
    {32787, "\nPlayer is black"},
    {32788, "\nPlayer is white"},
    {32789, "\nLose to win"},
    {32790, "\nComputer player"},
    {32791, "\nComputer strength"},
    {32792, "\nUndo move"},
    {32793, "\nHint"},
};

}  // namespace

const char* LoadStringText(unsigned id) {
  for (const StringEntry& entry : kStrings)
    if (entry.id == id) return entry.text;
  return nullptr;
}
