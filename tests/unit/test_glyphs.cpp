// The glyph font and the letter command that writes a glyph into the lattice.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene/cubes.h"
#include "tests/unit/support.h"

namespace {

// Fixture for the tests that run letter commands on the scene s and read the cells back. Picture
// turns the front layer into text through Filled and compares the deeper layers with it, so one
// string stands for the whole N×N×N block. Both helpers report through EXPECT and carry on, so a
// bad cell fails the test and the picture is still completed.
class Glyphs : public DefaultSceneTest {
 protected:
  // Whether place (i, j, k) is a solid normal cube, failing if it is neither that nor a
  // hidden empty place: the letter command leaves no third state inside the N-lattice.
  bool Filled(int i, int j, int k) {
    const CubeCell& c = s.Cell(i, j, k);
    // Both fields count: a cell with on 3 but a layer other than 0 is not solid, and as it is not
    // the hidden empty state either, the check below fails.
    const bool solid = c.on == 3 && c.layer == 0;
    EXPECT_TRUE(solid || (c.on == 0 && c.layer == 2)) << i << j << k;
    return solid;
  }

  // The N-lattice as rows of '#' and '.', row j top to bottom, column i left to right; every
  // depth k must agree with k = 0.
  std::string Picture() {
    std::string out;
    for (int j = 0; j < s.m_n; ++j) {
      for (int i = 0; i < s.m_n; ++i) {
        const bool f = Filled(i, j, 0);
        for (int k = 1; k < s.m_n; ++k) EXPECT_EQ(Filled(i, j, k), f) << i << j << k;
        out += f ? '#' : '.';
      }
      out += '\n';
    }
    return out;
  }
};

// The character a glyph is drawn with: 0 to 25 give a to z, 26 to 28 the Latin-1 bytes for ä, ö
// and å, 29 to 34 the digits 0 to 5, and 35 a dot. For g = 34, '0' + 34 - 29 is '5'.
char OwnCharacter(int g) {
  if (g < 26) return static_cast<char>('a' + g);
  if (g < 29) return "\xE4\xF6\xE5"[g - 26];
  if (g < 35) return static_cast<char>('0' + g - 29);
  return '.';
}

}  // namespace

TEST(GlyphFont, EachGlyphIsDrawnWithItsOwnCharacterInItsPlace) {
  // An ASSERT, because the loops below index up to column 11 * 6 + 5 = 71 and would read past a
  // shorter row.
  for (int b = 0; b < 3; ++b)
    for (int r = 0; r < 6; ++r) ASSERT_EQ(std::strlen(g_glyphFont[b][r]), 72u) << b << r;
  for (int g = 0; g < 36; ++g)
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) {
        // Twelve glyphs stand side by side in each of three bands. Glyph 14 lies in band 1 and
        // starts at column (14 % 12) * 6 = 12.
        const char ch = g_glyphFont[g / 12][r][(g % 12) * 6 + c];
        EXPECT_TRUE(ch == ' ' || ch == OwnCharacter(g)) << "glyph " << g << " row " << r;
        // Letters are five pixels wide with a blank column at their right.
        if (g <= 28 && c == 5) {
          EXPECT_EQ(ch, ' ') << "glyph " << g << " row " << r;
        }
        // Glyph 34 is wholly blank and glyph 35 wholly inked. The dot here is ink, whereas in
        // Picture a dot means an empty place.
        if (g == 34) {
          EXPECT_EQ(ch, ' ');
        }
        if (g == 35) {
          EXPECT_EQ(ch, '.');
        }
      }
}

TEST(GlyphFont, BytesSelectGlyphs) {
  // Besides both cases of the letters, the table takes the neighbours of each range: @ and [
  // around A to Z, ` and { around a to z, and 227, 230 and 247 beside the Latin-1 letters. They
  // must all fall to glyph 35.
  const struct {
    unsigned char byte;
    int glyph;
  } cases[] = {{'a', 0},  {'z', 25}, {'A', 0},  {'Z', 25}, {'q', 16}, {'Q', 16}, {228, 26},
               {196, 26}, {246, 27}, {214, 27}, {229, 28}, {197, 28}, {'0', 29}, {'5', 34},
               {'6', 35}, {'9', 35}, {0, 35},   {' ', 35}, {'?', 35}, {'@', 35}, {'[', 35},
               {'`', 35}, {'{', 35}, {255, 35}, {227, 35}, {230, 35}, {247, 35}};
  for (const auto& c : cases) EXPECT_EQ(GlyphIndex(c.byte), c.glyph) << int(c.byte);
  // The counter is an int because an unsigned char would wrap before reaching 256. A result from 0
  // to 35 keeps g / 12 within the three bands of the font.
  for (int b = 0; b < 256; ++b) {
    const int g = GlyphIndex(static_cast<unsigned char>(b));
    EXPECT_TRUE(g >= 0 && g <= 35) << b;
  }
}

TEST_F(Glyphs, GlyphsAppearOnTheFirstTwoCoordinatesThroughTheWholeDepth) {
  const struct {
    const char* cmd;
    const char* picture;
  } cases[] = {
      {"la", "..#...\n.#.#..\n#...#.\n#####.\n#...#.\n#...#.\n"},
      {"lQ", ".###..\n#...#.\n#...#.\n#.#.#.\n#..##.\n.####.\n"},
      {"lw", "#...#.\n#...#.\n#...#.\n#.#.#.\n#.#.#.\n.#.#..\n"},
      {"lj", ".###..\n...#..\n...#..\n...#..\n.#.#..\n..#...\n"},
      {"l\xF6", "#...#.\n......\n.###..\n#...#.\n#...#.\n.###..\n"},
      {"l\xC5", "..#...\n......\n.###..\n#...#.\n#####.\n#...#.\n"},
      {"l0", "#.#.#.\n.#.#.#\n#.#.#.\n.#.#.#\n#.#.#.\n.#.#.#\n"},
      {"l4", "......\n.####.\n.#..#.\n.#..#.\n.####.\n......\n"},
      {"l3", ".....#\n.....#\n.....#\n.....#\n.....#\n.....#\n"},
      {"l5", "......\n......\n......\n......\n......\n......\n"},
  };
  // The commands follow each other on one scene with no reset between them, so a letter must also
  // refill places the previous one emptied: l3 needs column 5 solid after l4 cleared it.
  for (const auto& c : cases) {
    s.DoCommand(c.cmd);
    EXPECT_EQ(Picture(), c.picture) << c.cmd;
  }
}

TEST_F(Glyphs, LetterKeepsColoursAndCaseDoesNotMatter) {
  s.DoCommand("la");
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(Filled(2, 0, k));
    EXPECT_FALSE(Filled(0, 0, k));
    EXPECT_FALSE(Filled(5, 0, k));
    // Place (0, 0, k) is hidden by now and must still hold its colour, which grows by 51 per step
    // along each axis; i = 2 gives the red 102 below.
    EXPECT_EQ(s.Cell(0, 0, k).color, RGB(0, 0, k * 51));
    EXPECT_EQ(s.Cell(2, 0, k).color, RGB(102, 0, k * 51));
  }
  // Room for 6 * 6 * 6 cells. The byte comparison at the end covers whole cells, so a difference
  // in any field between a and A shows.
  CubeCell lower[216];
  std::memcpy(lower, s.m_cells, sizeof lower);
  s.DoCommand("r");
  s.DoCommand("lA");
  EXPECT_EQ(std::memcmp(lower, s.m_cells, sizeof lower), 0);
}

TEST_F(Glyphs, AnyOtherByteOrNoneGivesTheBlock) {
  const char* texts[] = {"l", "l ", "l9", "l?", "l\xFF"};
  for (const char* t : texts) {
    // Emptying the block first means that a full picture can only come from the command under
    // test.
    s.DoCommand("l5");
    s.DoCommand(t);
    EXPECT_EQ(Picture(), "######\n######\n######\n######\n######\n######\n") << t;
  }
  GuardedText guard;
  s.DoCommand("l5");
  s.RunCommands(guard.Put("l"), 0);
  EXPECT_TRUE(Filled(5, 5, 5));
}

TEST_F(Glyphs, SmallerLatticesUseTheTopLeftCornerOfTheGlyph) {
  // With N = 3 just rows and columns 0 to 2 of the glyph are used, so the first row "#.#.#."
  // becomes "#.#".
  s.DoCommand("ns3");
  s.DoCommand("l0");
  EXPECT_EQ(Picture(), "#.#\n.#.\n#.#\n");

  s.DoCommand("r");
  s.DoCommand("ns5");
  s.DoCommand("lt");
  EXPECT_EQ(Picture(), "#####\n..#..\n..#..\n..#..\n..#..\n");
  // Places beyond N keep their state.
  EXPECT_EQ(s.Cell(5, 0, 0).on, 3);
  // Index 5 is the first one outside N = 5. Column 5 of a letter is blank, so writing that far
  // would have emptied place (5, 0, 0).
  EXPECT_EQ(s.Cell(0, 5, 0).layer, 0);
  EXPECT_EQ(s.Cell(0, 0, 5).on, 3);
}

TEST_F(Glyphs, LatinOneLettersAreReadDirectlyAndEndTheToken) {
  // A nonzero start makes the 0 at the end visible. In the text below the hex escape stops before
  // x, which is not a hex digit, so ä and x are two separate bytes.
  s.m_dirty = 1;
  s.RunCommands("l\xE4x", 0);
  EXPECT_EQ(Picture(), "#...#.\n......\n.###..\n#...#.\n#####.\n#...#.\n");
  EXPECT_EQ(s.m_dirty, 0);  // the x after the letter was a frame token of its own
}

TEST_F(Glyphs, WireFrameAfterALetterKeepsTheHiddenPlacesEmpty) {
  s.RunCommands("la cl***", 0);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      const CubeCell& c = s.Cell(i, j, 3);
      if (c.layer == 2)
        EXPECT_EQ(c.on, 0);
      else
        EXPECT_EQ(c.on, 2);
    }
  // Place (2, 0) is ink in the letter a and (0, 0) is blank. These two fixed checks prove that
  // both branches of the loop were met.
  EXPECT_EQ(s.Cell(2, 0, 3).on, 2);
  EXPECT_EQ(s.Cell(0, 0, 3).on, 0);
}
