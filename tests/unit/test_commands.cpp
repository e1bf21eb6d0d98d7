// The command language: tokens, the box, colour, angle and setting commands, number reading,
// and texts that end early or are bounded by a length.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "scene/cubes.h"
#include "tests/unit/support.h"

namespace {

// Runs text commands on a scene and reads the result back from its public fields. Each test starts
// from the fixture's freshly reset scene with a drawing height of 400, then sends either one token
// through DoCommand or a text of several tokens through RunCommands. State carries over from line
// to line within a test, so many expected values depend on the commands before them, and "r" takes
// the scene back to its defaults. Cells are judged by the pair on and layer: 3 and 0 for solid, 2
// and 0 for wire frame, 0 and 2 for hidden.
class Commands : public DefaultSceneTest {
 protected:
  // Places of the storage in a given state.
  int Count(int on, int layer) const {
    // Walks the whole storage of 216 cells whatever N is, so a command that strays outside a
    // smaller lattice shows up in the count too.
    int n = 0;
    for (const CubeCell& c : s.m_cells) n += (c.on == on && c.layer == layer) ? 1 : 0;
    return n;
  }
};

bool InBox(int i, int j, int k, int n) { return i < n && j < n && k < n; }

}  // namespace

TEST(DigitArg, GivesDigitsBelowTheLimitAndMinusOneForAllElse) {
  // The limit is exclusive, so limit 0 refuses even '0'. '/' and ':' are the neighbours of '0' and
  // '9' in ASCII, and 0xB5 would turn into '5' if its top bit were dropped.
  const struct {
    char byte;
    int limit;
    int value;
  } cases[] = {{'0', 6, 0},  {'5', 6, 5},   {'6', 6, -1},  {'3', 4, 3},
               {'4', 4, -1}, {'9', 10, 9},  {'0', 0, -1},  {'*', 6, -1},
               {'/', 6, -1}, {':', 10, -1}, {'\0', 6, -1}, {static_cast<char>(0xB5), 6, -1}};
  for (const auto& c : cases) EXPECT_EQ(DigitArg(c.byte, c.limit), c.value) << c.byte << c.limit;
}

TEST_F(Commands, FillTouchesOnlyTheNLattice) {
  // Everything is hidden while N is still 6, so the cells beyond the later 4-lattice have a known
  // state. Filling then makes 64 cells solid and must leave the other 152 hidden.
  s.DoCommand("c0***");
  s.DoCommand("ns4");
  s.DoCommand("c1***");
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) {
        const CubeCell& c = s.Cell(i, j, k);
        const bool inside = InBox(i, j, k, 4);
        EXPECT_EQ(c.on, inside ? 3 : 0) << i << j << k;
        EXPECT_EQ(c.layer, inside ? 0 : 2) << i << j << k;
      }
}

TEST_F(Commands, CoordinateDigitsSelectAPlaceOrTheWholeAxis) {
  s.DoCommand("c0123");
  EXPECT_EQ(Count(0, 2), 1);
  EXPECT_EQ(s.Cell(1, 2, 3).on, 0);
  EXPECT_EQ(s.Cell(1, 2, 3).layer, 2);

  // With N 4 the digit 5 is no place on the axis: it stands for the whole of it.
  s.DoCommand("r");
  s.DoCommand("ns4");
  s.DoCommand("c0523");
  // The first axis runs over 0 to 3 while the others stay at 2 and 3, which makes four cells. Cell
  // (4, 2, 3) lies in the storage but outside the lattice, so it keeps the state the reset gave
  // it.
  EXPECT_EQ(Count(0, 2), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Cell(i, 2, 3).layer, 2);
  EXPECT_EQ(s.Cell(4, 2, 3).layer, 0);

  // Any byte that is not a digit below N means the whole axis, blanks and letters included.
  s.DoCommand("r");
  s.DoCommand("c0 x9");
  EXPECT_EQ(Count(0, 2), 216);
}

TEST_F(Commands, WireFrameKeepsHiddenPlacesEmpty) {
  s.DoCommand("cl***");
  EXPECT_EQ(Count(2, 0), 216);
  s.DoCommand("c0***");
  s.DoCommand("cl***");
  EXPECT_EQ(Count(0, 2), 216);

  // One slab of 6 x 6 = 36 places is hidden before the wire frame command, which may then convert
  // only the other 216 - 36 = 180.
  s.DoCommand("c1***");
  s.DoCommand("c01**");
  s.DoCommand("cl***");
  EXPECT_EQ(Count(0, 2), 36);
  EXPECT_EQ(Count(2, 0), 180);
}

TEST_F(Commands, CellColoursTakeLevelsOrFollowTheCoordinates) {
  // A level digit counts in steps of 51, so 5 gives 255. Red sits in the lowest byte of a
  // COLORREF, hence 0x0000FF for pure red.
  s.DoCommand("cc***500");
  for (const CubeCell& c : s.m_cells) EXPECT_EQ(c.color, 0x0000FFu);

  s.DoCommand("cc******");
  // With no level given, each channel takes 51 times its own coordinate: (2, 3, 4) gives 102, 153,
  // 204.
  EXPECT_EQ(s.Cell(2, 3, 4).color, RGB(102, 153, 204));
  EXPECT_EQ(s.Cell(5, 0, 1).color, RGB(255, 0, 51));

  // Box (1, *, *); red fixed at 0, green from j ('6' is not a level), blue fixed at 255.
  s.DoCommand("cc1**065");
  EXPECT_EQ(s.Cell(1, 4, 2).color, RGB(0, 204, 255));
  EXPECT_EQ(s.Cell(1, 0, 0).color, RGB(0, 0, 255));
  // This cell is outside the box i = 1, so it still has the colour that the previous command
  // derived from its coordinates.
  EXPECT_EQ(s.Cell(2, 4, 2).color, RGB(102, 204, 102));
  // Colouring leaves the cells' state alone.
  EXPECT_EQ(Count(3, 0), 216);
}

TEST_F(Commands, BackgroundAndLineColoursChangeOnlyTheGivenChannels) {
  // Read as blue, green, red below the top byte: 0x33, 0x66, 0x99. Setting red to level 5 changes
  // only the last byte to 0xFF, and green level 0 later clears only the 0x66.
  s.m_bg[0] = 0x01336699;  // the top byte is kept too
  s.DoCommand("cb5**");
  EXPECT_EQ(s.m_bg[0], 0x013366FFu);
  s.DoCommand("cb6*9");
  EXPECT_EQ(s.m_bg[0], 0x013366FFu);
  s.DoCommand("cb*0*");
  EXPECT_EQ(s.m_bg[0], 0x013300FFu);

  s.DoCommand("cf012");
  EXPECT_EQ(s.m_fg[0], RGB(0, 51, 102));
  // With the text ending after the name, no channel has a level, so all three keep their values.
  s.DoCommand("cf");
  EXPECT_EQ(s.m_fg[0], RGB(0, 51, 102));
  EXPECT_EQ(s.m_fg[1], 0xFFFFFFu);
  EXPECT_EQ(s.m_bg[1], 0x000000u);
}

TEST_F(Commands, AngleAndSpeedCommandsStoreRadians) {
  const struct {
    const char* name;
    double CCubes::*field;
  } fields[] = {{"da", &CCubes::m_da}, {"db", &CCubes::m_db}, {"dx", &CCubes::m_dx},
                {"dy", &CCubes::m_dy}, {"dz", &CCubes::m_dz}, {"fa", &CCubes::m_fa},
                {"fb", &CCubes::m_fb}, {"fx", &CCubes::m_fx}, {"fy", &CCubes::m_fy},
                {"fz", &CCubes::m_fz}};
  for (const auto& f : fields) {
    s.DoCommand((std::string(f.name) + "12").c_str());
    // The comparison is exact, so the command must multiply by the same g_degToRad in double
    // precision.
    EXPECT_EQ(s.*f.field, 12 * g_degToRad) << f.name;
    s.DoCommand(f.name);
    EXPECT_EQ(s.*f.field, 0.0) << f.name;
  }
  s.DoCommand("fa90");
  EXPECT_NEAR(s.m_fa, 1.570796327, 1e-12);
  // The factor is built from pi rounded to nine decimals, so a more precise pi would break the
  // exact comparisons in these tests.
  EXPECT_EQ(g_degToRad, 3.141592654 / 180.0);
}

TEST_F(Commands, NumbersAreReadLikeTheCLocaleReadsThem) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"fa45", 45},   {"fa 45", 45},      {"fa\t\n\v\f\r7", 7}, {"fa-30", -30},  {"fa+1.5e1", 15},
      {"fa1.5", 1.5}, {"fa1,5", 1},       {"fa-.25", -0.25},    {"fa.5", 0.5},   {"fa1.", 1},
      {"fa1e", 1},    {"fa1e+", 1},       {"fa2e1x", 20},       {"fa2E-1", 0.2}, {"fa0x10", 0},
      {"fainf", 0},   {"fanan", 0},       {"fa-", 0},           {"fa.", 0},      {"fa- 5", 0},
      {"fa007", 7},   {"fa1e300", 1e300}, {"fa1e-400", 0},      {"fa", 0},
  };
  for (const auto& c : cases) {
    // The preset 99 tells a stored zero from a refused number: a text with no readable number
    // stores 0, whereas a refused one would leave 99.
    s.m_fa = 99.0;
    s.DoCommand(c.text);
    EXPECT_EQ(s.m_fa, c.value * g_degToRad) << c.text;
  }

  // Long digit strings: too big is refused like an infinity, too small reads as zero.
  s.m_fa = 99.0;
  s.DoCommand(("fa" + std::string(400, '9')).c_str());
  EXPECT_EQ(s.m_fa, 99.0);
  // The value is 1e-401, below the smallest double, so it is stored as zero. The next text has 300
  // leading zeros, which must not count towards its size.
  s.DoCommand(("fa0." + std::string(400, '0') + "1").c_str());
  EXPECT_EQ(s.m_fa, 0.0);
  s.DoCommand(("fa" + std::string(300, '0') + "2").c_str());
  EXPECT_EQ(s.m_fa, 2 * g_degToRad);
}

TEST_F(Commands, NonFiniteAnglesSpeedsAndZoomsAreRefused) {
  s.RunCommands("fa10 db20 fs3", 0);
  // All three numbers overflow to an infinity, so the values set by the line above have to
  // survive.
  s.RunCommands("fa1e999 db-1e400 fs1e309", 0);
  EXPECT_EQ(s.m_fa, 10 * g_degToRad);
  EXPECT_EQ(s.m_db, 20 * g_degToRad);
  EXPECT_EQ(s.m_zoom[0], 3.0);

  // Here the exponent itself is too long for an ordinary integer. A huge positive one is refused
  // as an infinity, a huge negative one gives zero.
  s.DoCommand("fa1e99999999999999999999");
  EXPECT_EQ(s.m_fa, 10 * g_degToRad);
  s.DoCommand("fa-1e-99999999999999999999");
  EXPECT_EQ(s.m_fa, 0.0);

  s.DoCommand("fb1.7e308");  // finite in degrees and still finite in radians
  EXPECT_TRUE(std::isfinite(s.m_fb));
  EXPECT_GT(s.m_fb, 1e306);
}

TEST_F(Commands, ZoomIsStoredUnconverted) {
  s.DoCommand("fs2");
  EXPECT_EQ(s.m_zoom[0], 2.0);
  // The divisor 18 is three times N at its default of 6. With N 3 the same rule gives 400 / 9 at
  // zoom 1.
  EXPECT_DOUBLE_EQ(s.m_scale, 2 * 400.0 / 18.0);
  EXPECT_EQ(s.m_zoom[1], 1.0);
  s.DoCommand("fs-0.5");
  EXPECT_EQ(s.m_zoom[0], -0.5);
}

TEST_F(Commands, SettingValuesStepWithPlusAndMinusAndSaturate) {
  const struct {
    const char* cmd;
    int CCubes::*field;
  } fields[] = {{"nc", &CCubes::m_corners}, {"np", &CCubes::m_pickDims}};
  for (const auto& f : fields) {
    const std::string n(f.cmd);
    // The steps form a chain, each starting from the value the last one left: 23, 24, 23, -7, 12,
    // 0, and then the two ends of the int range.
    s.DoCommand((n + "23").c_str());
    EXPECT_EQ(s.*f.field, 23);
    s.DoCommand((n + "+").c_str());
    EXPECT_EQ(s.*f.field, 24);
    s.DoCommand((n + "-5").c_str());  // only the sign is looked at
    EXPECT_EQ(s.*f.field, 23);
    s.DoCommand((n + " -7").c_str());  // a number, read after its blank
    EXPECT_EQ(s.*f.field, -7);
    s.DoCommand((n + "12abc").c_str());
    EXPECT_EQ(s.*f.field, 12);
    s.DoCommand(n.c_str());
    EXPECT_EQ(s.*f.field, 0);
    s.DoCommand((n + "99999999999").c_str());
    EXPECT_EQ(s.*f.field, INT_MAX);
    s.DoCommand((n + std::string(30, '9')).c_str());
    EXPECT_EQ(s.*f.field, INT_MAX);
    s.DoCommand((n + "2147483647").c_str());
    // One step up from INT_MAX must stay there, since a plain addition would overflow a signed
    // int. The step down from INT_MIN is held in the same way.
    s.DoCommand((n + "+").c_str());
    EXPECT_EQ(s.*f.field, INT_MAX);
    s.DoCommand((n + " -99999999999").c_str());
    EXPECT_EQ(s.*f.field, INT_MIN);
    s.DoCommand((n + " -2147483648").c_str());
    EXPECT_EQ(s.*f.field, INT_MIN);
    s.DoCommand((n + "-").c_str());
    EXPECT_EQ(s.*f.field, INT_MIN);
  }
  s.DoCommand("nf4");
  EXPECT_EQ(s.m_relSize[0], 4);
  EXPECT_DOUBLE_EQ(s.m_cubeRatio, 0.5);
  s.DoCommand("nf+");
  EXPECT_EQ(s.m_relSize[0], 5);
  EXPECT_EQ(s.m_relSize[1], 9);
}

TEST_F(Commands, LatticeSizeStaysWithinOneToSix) {
  s.DoCommand("c0555");
  s.DoCommand("ns3");
  EXPECT_EQ(s.m_n, 3);
  EXPECT_EQ(s.m_last, 2);
  EXPECT_DOUBLE_EQ(s.m_scale, 400.0 / 9.0);
  EXPECT_EQ(s.Cell(5, 5, 5).layer, 2);  // cells beyond N keep their state

  const struct {
    int before;
    const char* text;
    int after;
  } cases[] = {
      {3, "ns0", 3}, {3, "ns7", 3},  {3, "ns -1", 3},         {3, "ns", 3},
      {3, "ns+", 4}, {6, "ns+", 6},  {3, "ns-", 2},           {1, "ns-", 1},
      {3, "ns6", 6}, {3, "ns 1", 1}, {3, "ns99999999999", 3},
  };
  for (const auto& c : cases) {
    // N is written directly, so m_last is stale until the command runs. It must match N afterwards
    // even when the value was refused. Values outside 1 to 6 are refused, not clamped: 99999999999
    // leaves 3, and a bare "ns" reads as 0 and is refused too.
    s.m_n = c.before;
    s.DoCommand(c.text);
    EXPECT_EQ(s.m_n, c.after) << c.before << " " << c.text;
    EXPECT_EQ(s.m_last, c.after - 1);
  }
}

TEST_F(Commands, GameSwitchStartsAGameOnlyWhenItEndsAtOne) {
  s.DoCommand("ng1");
  EXPECT_EQ(s.m_gameOn, 1);
  EXPECT_EQ(s.m_corners, 23);
  EXPECT_EQ(s.m_still, 1);
  EXPECT_EQ(s.m_pickDims, 2);
  EXPECT_EQ(Count(2, 0), 216);

  // The move leaves a solid cell as a marker. A new game would turn it back into wire frame, so a
  // 3 after "ng+" shows that none was started.
  s.GameStep(1, 0, 0, 0);
  s.DoCommand("ng+");  // 1 becomes 2: game mode value changes, no new game
  EXPECT_EQ(s.m_gameOn, 2);
  EXPECT_EQ(s.Cell(0, 0, 0).on, 3);

  // Taken with the switch at 2. After "ng0" the switch is put back by hand, so equal bytes mean
  // that the command changed that field and nothing else.
  const SceneBytes before(s);
  s.DoCommand("ng0");
  EXPECT_EQ(s.m_gameOn, 0);
  s.m_gameOn = 2;
  EXPECT_EQ(before.FirstDifference(s), -1);

  s.m_gameOn = 0;
  s.DoCommand("ng+");
  EXPECT_EQ(s.m_gameOn, 1);
  EXPECT_EQ(s.Cell(0, 0, 0).on, 2);
  s.DoCommand("ng");
  EXPECT_EQ(s.m_gameOn, 0);
}

TEST_F(Commands, TogglesOfCornersAndStillView) {
  // The toggle does not remember 23: any value that is not zero goes to 0, and 0 goes to 15.
  s.m_corners = 23;
  s.DoCommand("tc");
  EXPECT_EQ(s.m_corners, 0);
  s.DoCommand("tc");
  EXPECT_EQ(s.m_corners, 15);

  s.DoCommand("tm");
  EXPECT_EQ(s.m_still, 1);
  s.DoCommand("tm");
  EXPECT_EQ(s.m_still, 0);
  // Sent twice to show that a digit sets the state, where a second toggle would have switched it
  // back.
  s.DoCommand("tm1");
  s.DoCommand("tm1");
  EXPECT_EQ(s.m_still, 1);
  s.DoCommand("tm0");
  EXPECT_EQ(s.m_still, 0);
  s.RunCommands("tm 1", 0);  // the blank is the switch byte: a toggle
  EXPECT_EQ(s.m_still, 1);
}

TEST_F(Commands, UnknownTokensChangeNothing) {
  const char* texts[] = {"ds", "ds5", "nh5",   "nt7.5", "cx***", "c",    "d",
                         "dq", "f",   "fq",    "n",     "nq",    "t",    "tq",
                         "",   "A",   "C1***", "zz",    "{",     "\x7f", "\xE4"};
  // DoCommand updates the derived fields even for an unknown token, so equal bytes rely on the
  // scene being freshly reset, when the update gives the same values again.
  const SceneBytes before(s);
  for (const char* t : texts) {
    s.DoCommand(t);
    EXPECT_EQ(before.FirstDifference(s), -1) << "DoCommand " << t;
    s.RunCommands(t, 0);
    EXPECT_EQ(before.FirstDifference(s), -1) << "RunCommands " << t;
  }
}

TEST_F(Commands, EveryCommandEndsWithUpdateScaleButAnEmptyRunDoesNothing) {
  s.m_n = 3;  // set behind the commands' back: only UpdateScale brings m_last along
  s.RunCommands("", 0);
  // The leading blank ends the run before "tc" is reached, so neither the toggle nor the update of
  // m_last happens.
  s.RunCommands(" tc", 0);
  EXPECT_EQ(s.m_last, 5);
  EXPECT_EQ(s.m_corners, 0);
  s.DoCommand("");
  EXPECT_EQ(s.m_last, 2);
  s.m_n = 4;
  s.DoCommand("ds");
  EXPECT_EQ(s.m_last, 3);
}

TEST_F(Commands, ResetAndFrameCommands) {
  s.RunCommands("c0*** fa30 ns2", 0);
  // Only the first letter counts here: "rubbish" acts as "r" and resets the scene, as "xyz"
  // further down acts as "x".
  s.DoCommand("rubbish");
  EXPECT_EQ(s.m_n, 6);
  EXPECT_EQ(Count(3, 0), 216);
  EXPECT_EQ(s.m_fa, 1.0);

  // One frame at once, even with no redraw requested: the moving view advances one step.
  s.m_dirty = 0;
  s.DoCommand("x");
  // The angle starts at 0 and grows by 0.00311 a frame, so its value tells how many frames were
  // drawn.
  EXPECT_DOUBLE_EQ(s.m_fx, 0.00311);
  s.m_dirty = 2;
  s.DoCommand("xyz");
  EXPECT_EQ(s.m_dirty, 0);
  EXPECT_DOUBLE_EQ(s.m_fx, 2 * 0.00311);
}

TEST_F(Commands, RunStopsAtTheFirstTokenThatIsNoCommand) {
  // A leading blank, a capital and a digit each stop the run at once, so the lattice stays solid.
  s.RunCommands(" c0***", 0);
  s.RunCommands("C0***", 0);
  s.RunCommands("5c0***", 0);
  EXPECT_EQ(Count(3, 0), 216);

  s.RunCommands("c0*** X c1***", 0);
  EXPECT_EQ(Count(0, 2), 216);

  s.RunCommands("c1", 0);  // the coordinates read as NUL: the whole lattice
  EXPECT_EQ(Count(3, 0), 216);

  s.m_dirty = 1;
  s.RunCommands("c0 x", 0);  // blank, x and NUL as coordinates, then the frame token
  EXPECT_EQ(Count(0, 2), 216);
  EXPECT_EQ(s.m_dirty, 0);

  // Separators of every kind between tokens; bytes above 127 end a token.
  s.m_corners = 0;
  // Four toggles take 0 to 15, 0, 15 and back to 0. If a single separator failed to split its
  // tokens, the result would be 15.
  s.RunCommands("tc \t\n\x80\xFF tc\x01tc\xE4tc", 0);
  EXPECT_EQ(s.m_corners, 0);
  s.RunCommands("tc   ", 0);
  EXPECT_EQ(s.m_corners, 15);
}

TEST_F(Commands, NestedRunsLeaveTheOuterRunInPlace) {
  // Starting a game sets the still view to 1 and the corners to 23. Finding 0 and 5 instead shows
  // that the rest of the text still ran, after the game's own setup.
  s.RunCommands("ng1 tm0 nc5", 0);
  EXPECT_EQ(s.m_gameOn, 1);
  EXPECT_EQ(Count(2, 0), 216);
  EXPECT_EQ(s.m_pickDims, 2);
  EXPECT_EQ(s.m_still, 0);
  EXPECT_EQ(s.m_corners, 5);
}

TEST_F(Commands, PositiveLengthBoundsWhereATokenMayBegin) {
  // The tokens begin at 0, 3 and 6. Length 2 lets one toggle run (0 to 15), length 3 again only
  // one (15 to 0), and length 4 two (0 to 15 to 0).
  s.RunCommands("tc tc tc", 2);  // the first token runs whole
  EXPECT_EQ(s.m_corners, 15);
  s.RunCommands("tc tc tc", 3);  // the second token begins at 3, which is past the text
  EXPECT_EQ(s.m_corners, 0);
  s.RunCommands("tc tc tc", 4);
  EXPECT_EQ(s.m_corners, 0);  // two more toggles
  s.RunCommands("c0123", 1);  // a token that begins inside runs with all its arguments
  EXPECT_EQ(Count(0, 2), 1);
}

TEST_F(Commands, TextsEndAtTheirTerminatorWhateverTheLength) {
  GuardedText guard;
  const char* tokens[] = {"c",  "cc",  "c0",  "c1",     "cl", "cb",   "cf",  "cc12", "d",
                          "da", "dz",  "f",   "fa",     "fs", "fa1e", "fa-", "fa ",  "fa1.",
                          "n",  "nc",  "nc+", "nc-",    "ns", "np",   "nf",  "nh",   "nt",
                          "ng", "l",   "la",  "l\xE4",  "t",  "tc",   "tm",  "tm1",  "r",
                          "x",  "c1 ", "tc ", "tc\x80", "q"};
  for (const char* t : tokens) {
    // Each Put writes over the end of the same page, so a pointer is good only until the next Put.
    // The length 1000 goes far past the text, and a run that trusted it over the NUL would fault.
    s.DoCommand(guard.Put(t));
    s.RunCommands(guard.Put(t), 0);
    s.RunCommands(guard.Put(t), 1000);
    EXPECT_GE(s.m_n, 1);
    EXPECT_LE(s.m_n, 6);
  }
  s.DoCommand("r");
  s.RunCommands(guard.Put("tc"), 100);
  EXPECT_EQ(s.m_corners, 15);
  s.RunCommands(guard.Put("c0*** "), 1000);
  EXPECT_EQ(Count(0, 2), 216);
}

TEST_F(Commands, CommandsBeforeResetTouchNoCell) {
  const char* texts[] = {"c1***", "c0***", "cl***", "cc******", "c1000", "la", "l5", "l"};
  for (const char* t : texts) {
    // A scene that was never reset has N 0, so every box is empty, even for "c1000", which names a
    // place.
    CCubes fresh;
    fresh.DoCommand(t);
    fresh.RunCommands(t, 0);
    for (const CubeCell& c : fresh.m_cells) {
      EXPECT_EQ(c.on, 0) << t;
      EXPECT_EQ(c.layer, 0) << t;
      EXPECT_EQ(c.color, 0u) << t;
    }
    EXPECT_EQ(fresh.m_n, 0);
  }
}

TEST_F(Commands, BoxNeverReachesPastTheStorage) {
  // N and m_last beyond the storage, as a stray write from outside could leave them.
  s.m_stepY[0] = 7.0;
  s.m_n = 9;
  s.m_last = 8;
  s.DoCommand("c0***");
  EXPECT_EQ(Count(0, 2), 216);
  EXPECT_EQ(s.m_stepY[0], 7.0);
  s.m_n = 9;
  s.m_last = 8;
  // With N 9 the digit 8 passes as a coordinate, but place (8, 8, 8) would be index 8 * 36 + 8 * 6
  // + 8 = 344, past the last cell at 215, so nothing may be written.
  s.DoCommand("c1888");
  EXPECT_EQ(Count(0, 2), 216);
  s.m_n = 9;
  s.m_last = 8;
  s.DoCommand("la");
  EXPECT_EQ(s.m_stepY[0], 7.0);
  EXPECT_EQ(s.Cell(2, 0, 5).on, 3);  // the glyph reaches through the whole storage, no further
  EXPECT_EQ(s.Cell(0, 0, 5).layer, 2);

  CubeCell cells[216];
  std::memcpy(cells, s.m_cells, sizeof cells);
  // A negative N has to act as an empty lattice: neither the fill nor the letter may change a
  // cell.
  s.m_n = -3;
  s.m_last = -4;
  s.DoCommand("c1***");
  s.m_n = -3;
  s.DoCommand("la");
  EXPECT_EQ(std::memcmp(cells, s.m_cells, sizeof cells), 0);
}
