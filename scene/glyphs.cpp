// The 6 x 6 glyph font of the letter command and the command itself.
#include "scene/cubes.h"

// Three bands of twelve glyphs side by side, six columns each; a pixel is filled when its
// character is not a blank. Each glyph is drawn with its own character (a Latin-1 byte for the
// three Nordic letters, '.' for the block) so the table can be read as it stands.
// clang-format off
const char g_glyphFont[3][6][73] = {
    {
        "  a   ""bbbb  "" ccc  ""dddd  ""eeeee ""fffff "" ggg  ""h   h "" iii  "" jjj  ""k  k  "" l    ",
        " a a  ""b   b ""c   c ""d   d ""e     ""f     ""g   g ""h   h ""  i   ""   j  ""k k   "" l    ",
        "a   a ""bbbb  ""c     ""d   d ""eeee  ""ffff  ""g     ""hhhhh ""  i   ""   j  ""kk    "" l    ",
        "aaaaa ""b   b ""c     ""d   d ""e     ""f     ""g  gg ""h   h ""  i   ""   j  ""k k   "" l    ",
        "a   a ""b   b ""c   c ""d   d ""e     ""f     ""g   g ""h   h ""  i   "" j j  ""k  k  "" l    ",
        "a   a ""bbbb  "" ccc  ""dddd  ""eeeee ""f     "" ggg  ""h   h "" iii  ""  j   ""k   k "" lll  ",
    },
    {
        "m   m ""n   n "" ooo  ""pppp  "" qqq  ""rrrr  "" sss  ""ttttt ""u   u ""v   v ""w   w ""x   x ",
        "mm mm ""nn  n ""o   o ""p   p ""q   q ""r   r ""s   s ""  t   ""u   u ""v   v ""w   w "" x x  ",
        "m m m ""n n n ""o   o ""p   p ""q   q ""r   r "" s    ""  t   ""u   u "" v v  ""w   w ""  x   ",
        "m   m ""n  nn ""o   o ""pppp  ""q q q ""rrrr  ""   s  ""  t   ""u   u "" v v  ""w w w "" x x  ",
        "m   m ""n   n ""o   o ""p     ""q  qq ""r  r  ""s   s ""  t   ""u   u ""  v   ""w w w ""x   x ",
        "m   m ""n   n "" ooo  ""p     "" qqqq ""r   r "" sss  ""  t   "" uuu  ""  v   "" w w  ""x   x ",
    },
    {
        "y   y ""zzzzz ""\xE4   \xE4 ""\xF6   \xF6 ""  \xE5   ""0 0 0 ""      ""22  22""     3""      ""      ""......",
        " y y  ""    z ""      ""      ""      "" 0 0 0""      ""22  22""     3"" 4444 ""      ""......",
        "  y   ""   z  "" \xE4\xE4\xE4  "" \xF6\xF6\xF6  "" \xE5\xE5\xE5  ""0 0 0 ""  11  ""      ""     3"" 4  4 ""      ""......",
        "  y   ""  z   ""\xE4   \xE4 ""\xF6   \xF6 ""\xE5   \xE5 "" 0 0 0""  11  ""      ""     3"" 4  4 ""      ""......",
        "  y   "" z    ""\xE4\xE4\xE4\xE4\xE4 ""\xF6   \xF6 ""\xE5\xE5\xE5\xE5\xE5 ""0 0 0 ""      ""22  22""     3"" 4444 ""      ""......",
        "  y   ""zzzzz ""\xE4   \xE4 "" \xF6\xF6\xF6  ""\xE5   \xE5 "" 0 0 0""      ""22  22""     3""      ""      ""......",
    },
};
// clang-format on

int GlyphIndex(unsigned char byte) {
  if (byte >= 'a' && byte <= 'z') return byte - 'a';
  if (byte >= 'A' && byte <= 'Z') return byte - 'A';
  if (byte >= '0' && byte <= '5') return 29 + (byte - '0');
  switch (byte) {
    case 228:
    case 196:
      return 26;  // a and A with diaeresis, Latin-1
    case 246:
    case 214:
      return 27;  // o and O with diaeresis
    case 229:
    case 197:
      return 28;  // a and A with ring
    default:
      return 35;  // the full block, for NUL and every other byte
  }
}

// Column i and row j of the glyph decide the places (i, j, k) through the whole depth; colours
// stay. N is clamped to the storage so a stray value can never reach outside the lattice.
void CCubes::DrawGlyph(unsigned char byte) {
  const int g = GlyphIndex(byte);
  const char(&rows)[6][73] = g_glyphFont[g / 12];
  const int column = (g % 12) * 6;
  const int n = StoredN();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const bool filled = rows[j][column + i] != ' ';
      for (int k = 0; k < n; ++k) {
        CubeCell& cell = Cell(i, j, k);
        cell.on = filled ? kSolid : kEmpty;
        cell.layer = filled ? kFirstPass : kHidden;
      }
    }
}
