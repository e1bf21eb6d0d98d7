// The command language: running a text of tokens, one token, and the digit reader.
#include "scene/cubes.h"

int DigitArg(char byte, int limit) {
  int v = byte - '0';
  return (byte >= '0' && byte <= '9' && v < limit) ? v : -1;
}

void CCubes::RunCommands(const char* text, int length) {
  (void)text;
  (void)length;
}

void CCubes::DoCommand(const char* text) {
  (void)text;
  UpdateScale();
}
