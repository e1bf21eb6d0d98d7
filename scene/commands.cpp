// The command language: running a text of tokens, one token, and the argument readers.
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <system_error>

#include "scene/cubes.h"

int DigitArg(char byte, int limit) {
  int v = byte - '0';
  return (byte >= '0' && byte <= '9' && v < limit) ? v : -1;
}

namespace {

// Bytes 0 .. 32 and 128 .. 255 end a token; 97 .. 127 begin one that is run.
bool IsSeparator(unsigned char b) { return b <= 32 || b >= 128; }
bool IsCommandStart(unsigned char b) { return b >= 97 && b <= 127; }

// The C locale's white space, which number arguments may start with.
bool IsSpace(unsigned char b) { return b == ' ' || (b >= '\t' && b <= '\r'); }
bool IsDigit(unsigned char b) { return b >= '0' && b <= '9'; }

// The text from position pos on. A token may be shorter than the positions a command reads,
// so this walks from the start and stops at the terminator: a position past it reads as NUL
// and nothing beyond the text is touched.
const char* Tail(const char* text, int pos) {
  for (int p = 0; p < pos; ++p)
    if (text[p] == '\0') return text + p;
  return text + pos;
}

unsigned char ByteAt(const char* text, int pos) {
  return static_cast<unsigned char>(*Tail(text, pos));
}

// Adds a (possibly huge) count to a decimal exponent without overflowing; any exponent beyond
// this bound already decides between overflow and underflow.
long long AddCapped(long long a, long long b) {
  const long long cap = 1000000000LL;
  long long r = a + b;
  if (r > cap) r = cap;
  if (r < -cap) r = -cap;
  return r;
}

// Reads a decimal number the way atof does in the C locale: white space, a sign, digits with an
// optional point, an optional exponent; no digits give 0, a value beyond the double range gives
// an infinity and one below it 0. Locale-free and without allocation.
double ReadNumber(const char* s) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  const unsigned char* start = p;

  // The decimal exponent of the leading significant digit, kept to tell an overflow from an
  // underflow when the value does not fit.
  long long lead = 0;
  bool significant = false;
  bool anyDigit = false;
  for (; IsDigit(*p); ++p) {
    anyDigit = true;
    if (*p != '0') significant = true;
    if (significant) lead = AddCapped(lead, 1);
  }
  lead = AddCapped(lead, -1);
  if (*p == '.') {
    for (++p; IsDigit(*p); ++p) {
      anyDigit = true;
      if (!significant) {
        if (*p != '0')
          significant = true;
        else
          lead = AddCapped(lead, -1);
      }
    }
  }
  if (!anyDigit) return 0.0;
  long long exponent = 0;
  if (*p == 'e' || *p == 'E') {
    const unsigned char* e = p + 1;
    bool expNegative = false;
    if (*e == '+' || *e == '-') expNegative = *e++ == '-';
    if (IsDigit(*e)) {
      for (; IsDigit(*e); ++e) exponent = AddCapped(exponent * 10, *e - '0');
      if (expNegative) exponent = -exponent;
      p = e;
    }
  }

  double value = 0.0;
  const char* first = reinterpret_cast<const char*>(start);
  const char* last = reinterpret_cast<const char*>(p);
  const std::from_chars_result r = std::from_chars(first, last, value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range)
    value = (AddCapped(lead, exponent) > 0) ? HUGE_VAL : 0.0;
  else if (r.ec != std::errc())
    value = 0.0;
  return negative ? -value : value;
}

// Reads a decimal integer the way atoi does, but saturating at the int range.
int ReadInt(const char* s) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  const long long cap = static_cast<long long>(INT_MAX) + 1;
  long long v = 0;
  for (; IsDigit(*p); ++p) {
    v = v * 10 + (*p - '0');
    if (v > cap) v = cap;
  }
  if (negative) return v >= cap ? INT_MIN : static_cast<int>(-v);
  return v >= cap ? INT_MAX : static_cast<int>(v);
}

// The value of an n command: '+' and '-' step the current value, saturating; anything else is
// the integer from position 2.
int SettingValue(const char* text, int current) {
  const unsigned char b = ByteAt(text, 2);
  if (b == '+') return current == INT_MAX ? current : current + 1;
  if (b == '-') return current == INT_MIN ? current : current - 1;
  return ReadInt(Tail(text, 2));
}

// Stores degrees as radians unless the result is not finite, which would poison every later
// frame's angle arithmetic.
void SetRadians(double& field, const char* text) {
  const double v = ReadNumber(Tail(text, 2)) * g_degToRad;
  if (std::isfinite(v)) field = v;
}

// One axis of a box: a digit below N selects that place, anything else the whole axis. The
// walked range is kept inside the storage whatever N and m_last hold.
struct Range {
  int lo;
  int hi;
};

Range AxisRange(unsigned char byte, int n, int last) {
  const int d = DigitArg(static_cast<char>(byte), n);
  Range r = (d >= 0) ? Range{d, d} : Range{0, last};
  if (n < 1) r = Range{0, -1};
  if (r.lo < 0) r.lo = 0;
  if (r.hi > 5) r.hi = 5;
  return r;
}

// A colour channel from a level byte: a level 0 .. 5 gives its value, anything else keeps it.
COLORREF SetChannel(COLORREF color, unsigned char byte, int shift) {
  const int level = DigitArg(static_cast<char>(byte), 6);
  if (level < 0) return color;
  return (color & ~(0xFFu << shift)) | (static_cast<COLORREF>(LevelValue(level)) << shift);
}

COLORREF SetLevels(COLORREF color, const char* text) {
  color = SetChannel(color, ByteAt(text, 2), 0);
  color = SetChannel(color, ByteAt(text, 3), 8);
  return SetChannel(color, ByteAt(text, 4), 16);
}

// The angles of the view by their letter: "dX" sets the speed, "fX" the phase, in degrees.
struct ViewAngle {
  unsigned char letter;
  double CCubes::*speed;
  double CCubes::*phase;
};

const ViewAngle kViewAngles[] = {
    {'a', &CCubes::m_da, &CCubes::m_fa}, {'b', &CCubes::m_db, &CCubes::m_fb},
    {'x', &CCubes::m_dx, &CCubes::m_fx}, {'y', &CCubes::m_dy, &CCubes::m_fy},
    {'z', &CCubes::m_dz, &CCubes::m_fz},
};

const ViewAngle* FindViewAngle(unsigned char letter) {
  for (const ViewAngle& angle : kViewAngles)
    if (angle.letter == letter) return &angle;
  return nullptr;
}

}  // namespace

void CCubes::RunCommands(const char* text, int length) {
  if (text == nullptr) return;
  // A positive length bounds where a token may begin; the terminator ends the text in any
  // case, so a length beyond it never walks past the NUL.
  const std::size_t limit = (length > 0) ? static_cast<std::size_t>(length) : SIZE_MAX;
  std::size_t p = 0;
  for (;;) {
    if (p >= limit) return;
    const unsigned char b = static_cast<unsigned char>(text[p]);
    if (!IsCommandStart(b)) return;
    DoCommand(text + p);
    // The token ends at its first separator; the NUL is one, so this stops inside the text.
    while (!IsSeparator(static_cast<unsigned char>(text[p]))) ++p;
    while (p < limit && text[p] != '\0' && IsSeparator(static_cast<unsigned char>(text[p]))) ++p;
  }
}

bool KnownCommand(const char* text) {
  if (text == nullptr || text[0] == '\0') return false;
  const unsigned char c0 = ByteAt(text, 0);
  const unsigned char c1 = ByteAt(text, 1);
  // The second letters each first letter takes, as DoCommand reads them.
  const char* seconds = nullptr;
  switch (c0) {
    case 'l':  // every byte selects a glyph
    case 'r':
    case 'x':
      return true;
    case 'c':
      seconds = "01lcbf";
      break;
    case 'd':
      seconds = "abxyz";
      break;
    case 'f':
      seconds = "abxyzs";
      break;
    case 'n':
      seconds = "cfgpsht";
      break;
    case 't':
      seconds = "cm";
      break;
    default:
      return false;
  }
  return c1 != 0 && std::strchr(seconds, c1) != nullptr;
}

void CCubes::DoCommand(const char* text) {
  if (text == nullptr) text = "";
  const unsigned char c0 = ByteAt(text, 0);
  const unsigned char c1 = (c0 == 'r' || c0 == 'x') ? 0 : ByteAt(text, 1);

  switch (c0) {
    case 'c':
      if (c1 == '0' || c1 == '1' || c1 == 'l' || c1 == 'c') {
        const Range ri = AxisRange(ByteAt(text, 2), m_n, m_last);
        const Range rj = AxisRange(ByteAt(text, 3), m_n, m_last);
        const Range rk = AxisRange(ByteAt(text, 4), m_n, m_last);
        const int red = DigitArg(static_cast<char>(ByteAt(text, 5)), 6);
        const int green = DigitArg(static_cast<char>(ByteAt(text, 6)), 6);
        const int blue = DigitArg(static_cast<char>(ByteAt(text, 7)), 6);
        for (int i = ri.lo; i <= ri.hi; ++i)
          for (int j = rj.lo; j <= rj.hi; ++j)
            for (int k = rk.lo; k <= rk.hi; ++k) {
              CubeCell& cell = Cell(i, j, k);
              if (c1 == '0') {
                cell.on = kEmpty;
                cell.layer = kHidden;
              } else if (c1 == '1') {
                cell.on = kSolid;
                cell.layer = kFirstPass;
              } else if (c1 == 'l') {
                cell.on = (cell.layer == kHidden) ? kEmpty : kWire;
              } else {
                cell.color = RGB(LevelValue(red >= 0 ? red : i), LevelValue(green >= 0 ? green : j),
                                 LevelValue(blue >= 0 ? blue : k));
              }
            }
      } else if (c1 == 'b') {
        m_bg[0] = SetLevels(m_bg[0], text);
      } else if (c1 == 'f') {
        m_fg[0] = SetLevels(m_fg[0], text);
      }
      break;
    case 'd':
    case 'f':
      if (const ViewAngle* angle = FindViewAngle(c1)) {
        SetRadians(this->*(c0 == 'd' ? angle->speed : angle->phase), text);
      } else if (c0 == 'f' && c1 == 's') {
        const double v = ReadNumber(Tail(text, 2));
        if (std::isfinite(v)) m_zoom[0] = v;
      }
      break;
    case 'l':
      DrawGlyph(c1);
      break;
    case 'n':
      if (c1 == 'c') {
        m_corners = SettingValue(text, m_corners);
      } else if (c1 == 'f') {
        m_relSize[0] = SettingValue(text, m_relSize[0]);
      } else if (c1 == 'g') {
        m_gameOn = SettingValue(text, m_gameOn);
        if (m_gameOn == 1) GameStep(0, 0, 0, 0);
      } else if (c1 == 'p') {
        m_pickDims = SettingValue(text, m_pickDims);
      } else if (c1 == 's') {
        // The storage holds six places per edge and the scale divides by N: a value outside
        // 1 .. 6 is ignored.
        const int v = SettingValue(text, m_n);
        if (v >= 1 && v <= 6) m_n = v;
      }
      // "nh" and "nt" are accepted and do nothing.
      break;
    case 'r':
      Reset();
      break;
    case 't':
      if (c1 == 'c') {
        m_corners = (m_corners == 0) ? 15 : 0;
      } else if (c1 == 'm') {
        const unsigned char b = ByteAt(text, 2);
        if (b == '1')
          m_still = 1;
        else if (b == '0')
          m_still = 0;
        else
          m_still = (m_still == 0) ? 1 : 0;
      }
      break;
    case 'x':
      RenderFrame(1);
      break;
    default:
      break;
  }
  UpdateScale();
}
