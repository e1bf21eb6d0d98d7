// The scene: the lattice of up to 6 x 6 x 6 cubes, its view, colours, game and pointer state,
// and every operation on them. Plain C++ over our own window layer; no toolkit in here.
#pragma once

#ifdef CUBILON_PLATFORM_LAYER
#error "platform/ lies below the scene: it must not include scene/ headers"
#endif

#include <climits>
#include <cstdint>

#include "platform/gdi.h"
#include "platform/win.h"

// What a lattice place shows (CubeCell::on). 1 is never used.
enum CellState : std::int16_t {
  kEmpty = 0,  // nothing drawn
  kWire = 2,   // the outline only; in a game a free place
  kSolid = 3,  // filled and outlined; in a game a taken place
};

// Which pass draws a lattice place (CubeCell::layer); the value is the pass number.
enum CellLayer : std::int16_t {
  kFirstPass = 0,  // drawn by the first pass
  kMarked = 1,     // in the marked slice: drawn by the second pass, shifted by the pull
  kHidden = 2,     // drawn by no pass
};

// One lattice place.
struct CubeCell {
  std::int16_t on;     // a CellState
  std::int16_t layer;  // a CellLayer
  COLORREF color;      // fill colour of a solid cube
};

// The storage index of lattice place (i, j, k), each coordinate 0 .. 5, and back: every table of
// places (cells, moves, the winning line, the hint) is indexed this way.
constexpr int PlaceIndex(int i, int j, int k) { return i * 36 + j * 6 + k; }
struct PlaceCoords {
  int i, j, k;
};
constexpr PlaceCoords PlaceAt(int place) { return PlaceCoords{place / 36, place / 6 % 6, place % 6}; }

// A point of two doubles: the cached cube shape of the current view.
struct DoublePoint {
  double x;
  double y;
};

// The 216-colour palette, entry r * 36 + g * 6 + b, and the 15 colour codes of the cycle.
extern COLORREF g_palette[216];
extern const int g_colorCycle[15];

// Building the palette object builds g_palette once per process.
class CColorWindow {
 public:
  CColorWindow();
};

COLORREF ColorFromCode(int code);    // code clamped into 0 .. 215, red varies fastest
COLORREF CycleColor(int index);      // colour of cycle entry index mod 15
int LevelValue(int level);           // (level mod 6) * 51
int DigitArg(char byte, int limit);  // digit value below limit, else -1

// One flag for the whole program: 1 from the move that decides a game to the next new game.
extern int g_gameOver;

// Degrees to radians, from the program's value of pi, 3.141592654.
extern const double g_degToRad;
extern const double g_pi;

// The 6 x 6 font of the letter command: three bands of six rows, 12 glyphs a band.
extern const char g_glyphFont[3][6][73];
// Which glyph the byte after "l" selects (0 .. 35).
int GlyphIndex(unsigned char byte);
// Whether the first command of text is one the command language knows (its letters, not its
// value); an empty text is none.
bool KnownCommand(const char* text);

// The single outstanding brush selection and pen selection of the drawing surface.
struct SelectionRecord {
  HDC dc;
  COLORREF color;
  HGDIOBJ selected;
  HGDIOBJ previous;
};
extern SelectionRecord g_brushSel;
extern SelectionRecord g_penSel;
void SelectBrushColor(HDC dc, COLORREF color);
void RestoreBrush();
void SelectPenColor(HDC dc, COLORREF color);
void RestorePen();

// 0 before the popup window class is registered, 1 after success, -1 after a failure.
extern int g_cubesClassState;

// Window procedure of the scene's own popup window, class "aaCubes".
LRESULT CubesWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class CCubes {
 public:
  CCubes();
  virtual ~CCubes();

  CCubes(const CCubes&) = delete;
  CCubes& operator=(const CCubes&) = delete;

  // How much an input event changed (m_dirty, OnChange's level).
  enum ChangeLevel {
    kNoChange = 0,
    kStateChanged = 1,  // the lattice, marks, game or typed line
    kViewChanged = 2,   // the view moved (a drag) or a drag ended
  };

  // The pointer state (m_drag): a drag in progress, or a press waiting for the next frame to
  // tell what lies under it.
  enum DragState {
    kDragNone = 0,
    kDragTurn = 1,    // the left button turns the view
    kDragSlice = 2,   // the right button pulls the marked slice
    kPressLeft = 3,   // a left press waits for its pick
    kPressRight = 4,  // a right press waits for its pick
  };

  // Whether the scene draws (m_surface): Create makes it active, Clear detaches it.
  enum SurfaceState {
    kSurfaceActive = -1,
    kSurfaceDetached = 0,
  };

  // The overridable hooks. OnChange: called once at the end of every input event with the
  // redraw level decided (a ChangeLevel) and the message handled. OnGameChanged: called after
  // every new game, move and move taken back, whoever made it (a click, a key, a command, the
  // shell), once the board, turn and result are consistent again; it must not start another
  // game step itself.
  virtual int OnChange(int level, unsigned message);
  virtual void OnGameChanged() {}

  // State and defaults.
  void Reset();
  void UpdateScale();
  void Clear();

  // Command language.
  void RunCommands(const char* text, int length);
  void DoCommand(const char* text);
  void DrawGlyph(unsigned char byte);  // the letter command: glyph of byte into the N-lattice

  // Game: mode 0 new game, mode 1 a move at (i, j, k). Returns 1 when the move decided the
  // game by a line, 2 when it filled the last free place without one (a draw), else 0.
  int GameStep(int mode, int i, int j, int k);
  // Takes back the last move of the game (a decided game goes on again) or plays again the
  // move taken back last; 1 when done, 0 when there is none. A board that no longer holds
  // the moves recorded (the cells were reset by a command) forgets them instead.
  int UndoMove();
  int RedoMove();
  // Whether a move at (i, j, k) is legal now: a free place of the lattice, the game not decided.
  bool CanPlace(int i, int j, int k);
  // The side to move in a game: the corner bit 16 (White) is set.
  bool WhiteToMove() const { return (m_corners & 16) != 0; }
  // The winning length, N - m_lineAdjust kept within 2 .. 7 so that any adjustment, however
  // large, stays plain arithmetic (a length beyond N disables every direction anyway).
  int WinningLength() const { return WinningLengthFor(StoredN(), m_lineAdjust); }
  static constexpr int WinningLengthFor(int n, int lineAdjust) {
    const long long wanted = static_cast<long long>(n) - lineAdjust;
    return wanted < 2 ? 2 : (wanted > 7 ? 7 : static_cast<int>(wanted));
  }
  // Whether place (i, j, k) belongs to the line that decided the game.
  bool OnWinningLine(int i, int j, int k) const;
  // 0 or 1: which of the two colour entries the flash shows in this frame.
  int BlinkPhase() const;

  // Rendering.
  void RenderFrame(int force);
  void DrawPlace(int i, int j, int k, double ox, double oy, COLORREF color, int on);
  int PickFace(int x, int y);
  int EdgeSide(int face, int edge, int x, int y);

  // Drawing surface.
  int Create(int x, int y, int width, int height, HWND window);
  // A new drawing size for an attached scene, when its window was resized: the back buffer is
  // made again at that size (the old one freed first) and the scale follows the height;
  // lattice, view, game, marks, pull and typed line stay. 1 when a back buffer was made.
  int Resize(int width, int height);
  void FillPolygon(COLORREF color, const POINT* points, int count);
  void DrawPolyline(COLORREF color, const POINT* points, int count);

  // Input.
  int HandleInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Slices.
  void ClearMarks();
  void MarkSlice(int face, int i, int j, int k);

  // The cell at place (i, j, k); callers keep each coordinate within 0 .. 5.
  CubeCell& Cell(int i, int j, int k) { return m_cells[PlaceIndex(i, j, k)]; }
  // N brought within the storage's 0 .. 6, for every walk over the places: m_n is public, and
  // a stray value must never reach outside the cells.
  int StoredN() const { return m_n < 0 ? 0 : (m_n > 6 ? 6 : m_n); }
  // The active slot, 0 or 1, whatever m_slot holds: it indexes the two-entry tables m_zoom
  // and m_relSize, and the colour pairs of m_bg and m_fg.
  int ActiveSlot() const { return m_slot == 1 ? 1 : 0; }

  // The fields below are public: the shell, the tests and the benchmarks read and write them
  // directly, and their order and types are fixed. They keep the order they always had, so the
  // roles interleave; each line names its role in brackets:
  //   [lattice]  the cells, N and the commands' settings;
  //   [view]     the animation, the still view and the colours;
  //   [cache]    the projection of the current frame, remade by every RenderFrame;
  //   [surface]  the target window, back buffer and drawing area;
  //   [pointer]  presses and drags;  [typed] the line being typed;  [game] the k-in-a-row game;
  //   [toolbar]  owned by the frame's toolbar handlers: the scene only reads them.
  // The angles come in pairs, m_dX a speed (radians added per moving frame) and m_fX its phase
  // (radians, brought into [0, 2 pi) every frame): a turns the (i, j) plane, b turns it about
  // the screen's vertical, x and y drift the lattice across the area, z pulses its size.
  CColorWindow m_palette;  // building it builds g_palette; holds nothing itself
  char m_scratch[16];      // [game] where GameStep formats a result before copying it over
  char m_result[16];       // [game] the last game's result, "White wins", "Draw"; empty before
  int m_dirty;             // the ChangeLevel of the last input event; frames set it back to 0
  int m_n;                 // [lattice] N, places per edge, 1 .. 6 (2 .. 6 in a game): "ns"
  int m_last;              // [lattice] N - 1, the "whole axis" end of a box; UpdateScale
  int m_pickDims;          // [pointer] what a right press marks: 1 the cube, 2 its row into
                           // the picked face, 3 its plane parallel to that face, 4 all; else
                           // nothing ("np")
  int m_still;             // [view] 1 still view ("tm"), presses act; 0 moving
  int m_corners;           // [lattice] corner marker bits: 1 red (+i), 2 green (+j), 4 blue
                           // (+k), 8 black (origin), 16 white (far corner); in a game 8 or 16
                           // alone, the side to move (16 White); "nc", "tc", GameStep
  double m_zoom[2];        // [view] per slot: zoom of the scale; "fs" sets [0], the frame [slot]
  double m_scale;          // [view] pixels per lattice step: height * zoom / (3 N); UpdateScale
  int m_relSize[2];        // [view] per slot: the cube edge is (m_relSize + 1) / 10 of a step,
                           // 0 .. 9; "nf" and the toolbar set [0]
  double m_cubeRatio;      // [view] that fraction for the active slot; UpdateScale
  double m_da;             // [view] speed of a ("da" in degrees)
  double m_fa;             // [view] phase of a ("fa"; the drag turns it)
  double m_db;             // [view] speed of b
  double m_fb;             // [view] phase of b (the drag turns it)
  double m_dx;             // [view] speed of the horizontal drift
  double m_fx;             // [view] phase of the horizontal drift: 0.4 sin(fx) of the width
  double m_dy;             // [view] speed of the vertical drift
  double m_fy;             // [view] phase of the vertical drift: 0.4 sin(fy) of the height
  double m_dz;             // [view] speed of the pulse
  double m_fz;             // [view] phase of the pulse: the scale is divided by 2 - sin(fz)
  double m_dragGain;       // [pointer] radians a turning drag turns per pixel, 0.003
  // [view] Background and line colours, indexed slot * 2 + (blink phase): per slot the first
  // entry is the colour of a normal frame (commands "cb" and "cf", the toolbar) and the second
  // the one of the other flash phase (the winner's colour while a decided game flashes, else
  // a copy of the first). See BlinkPhase.
  COLORREF m_bg[4];
  COLORREF m_fg[4];
  CubeCell m_cells[216];  // [lattice] place (i, j, k) at i * 36 + j * 6 + k; see Cell
  double m_stepY[3];      // [cache] screen displacement of one step along i, j, k
  double m_stepX[3];
  double m_edgeY[3];  // [cache] the same times m_cubeRatio: one cube edge
  double m_edgeX[3];
  HINSTANCE m_hinstance;      // [surface] the window class's instance: always null
  HWND m_hwnd;                // [surface] the window frames are copied to; null before Create
  HBITMAP m_bitmap;           // [surface] the back buffer, m_width x m_height; Create, Resize
  HDC m_hdcWindow;            // [surface] the window's and the back buffer's contexts while a
  HDC m_hdcMem;               // frame draws; null between frames and when nothing is drawn
  DoublePoint m_face[3][5];   // [cache] corners of the three visible faces about a place's
                              // screen point, each closed (point 4 = point 0); picking walks them
  DoublePoint m_outline[11];  // [cache] the silhouette closed (0 .. 6), then the near corner's
                              // three edges, about a place's screen point
  POINT m_facePts[15];        // [cache] m_face in pixels at the place drawn last, for picking
  int m_x;                    // [surface] where the own popup stands on the screen (Create's x, y)
  int m_y;
  int m_width;  // [surface] drawing size in pixels; Create, Resize
  int m_height;
  int m_drag;           // [pointer] a DragState; HandleInput and the pick outcome
  POINT m_cur;          // [pointer] the pointer's last point during a drag
  POINT m_anchor;       // [pointer] the press point; a turning drag moves it to m_cur
  POINT m_sliceOffset;  // [pointer] how far the marked slice is pulled, in pixels
  int m_threeD;         // [toolbar] 1: the still view keeps its angles; 0: it looks along k
  int m_gameOn;         // [game] 1 in game mode ("ng"): presses on cubes are moves
  int m_surface;        // [surface] a SurfaceState: Create activates, Clear detaches
  int m_blink;          // [game] frames of the winner's flash still to come (100 at a win)
  int m_loseToWin;      // [toolbar] 1: a line loses instead of winning
  int m_left;           // [surface] top left of the drawing area inside the back buffer
  int m_top;            // (Create sets 0, 0); unlike m_x, m_y it moves the picture
  int m_lineAdjust;     // [toolbar] the winning length is N - m_lineAdjust, 2 .. 7
  char m_input[16];     // [typed] the line being typed, terminated; Enter runs it
  int m_inputLen;       // [typed] its length, 0 .. 14
  int m_slot;           // [view] the active slot: 0, or 1 for a second set of view settings
                        // that nothing here selects; read it through ActiveSlot
  int m_netOpen;        // [game] 1 while a network game is open, which nothing here opens;
                        // only then do the player buttons show

  // The popup window Create made for itself (null when it was handed a window); the scene's
  // destruction destroys it.
  HWND m_ownPopup = nullptr;

  // One move of the game: its place (i * 36 + j * 6 + k), the turn markers and the cell's
  // colour before it, so that taking it back restores the board and the turn exactly.
  struct GameMove {
    int place;
    int cornersBefore;
    COLORREF colorBefore;
  };
  // The moves of this game in order: [0, m_moveCount) are on the board, the m_redoCount after
  // them were taken back and can be played again until a new move is made. A new game empties
  // the list; GameStep, UndoMove and RedoMove write it.
  GameMove m_moves[216] = {};
  int m_moveCount = 0;
  int m_redoCount = 0;
  // The games begun since the scene was made, counted by StartGame: a new game on an empty board
  // is another game than the empty board before it.
  unsigned m_gamesBegun = 0;
  char m_resultBefore[16] = {};  // m_result as it was before the deciding move
  // The line that decided the game, every place of it (it may be longer than the winning
  // length), as storage indices; m_winLength 0 while no line decides.
  int m_winLine[6] = {};
  int m_winLength = 0;
  // The typed line Enter ran last, kept while the command was not understood so the shell
  // can say so, until the next key; empty otherwise. Written by HandleInput.
  char m_unknownTyped[16] = {};
  // 0 while a pick in a game may not become a move (the shell's computer player is to move);
  // 1 otherwise. Written by the shell.
  int m_pickMoves = 1;
  // The place a hint shows (a storage index, -1 none) and the frames it still blinks there,
  // drawn as a solid cube of the colour m_hintColor every other phase. Set by the shell, counted
  // down by each frame, cleared by any move and by a new game.
  int m_hintPlace = -1;
  int m_hintBlink = 0;
  COLORREF m_hintColor = 0;
  // Frames per phase of the winner's flash: 1 changes colour every frame, a calm flash takes
  // 10 (at most two changes a second). Set by the shell; values below 1 count as 1.
  int m_blinkPace = 1;

  // What the last drawn frame left in the back buffer, written by DrawFrame: the box its
  // lattice was drawn in (outside it all is background), that background, and whether the
  // whole area must be cleared and copied next (a fresh back buffer, set by Create and
  // Resize). A frame clears only the last box and copies the union of it and the present one.
  RECT m_drawnBox = {0, 0, 0, 0};
  COLORREF m_drawnBackground = 0;
  bool m_wholeArea = true;

  // Values of one RenderFrame call, handed between its steps; they live on that call's stack.
  struct FrameState {
    double frameScale;  // pixels per lattice step in this frame
    bool iPlusFacing;   // +i sides face the viewer: i runs upward
    bool jMinusFacing;  // -j sides face the viewer: j runs downward
    bool kPlusFacing;   // +k sides face the viewer: k runs upward
    int faceCase;       // iPlusFacing + 2 jMinusFacing + 4 kPlusFacing
    double originX;     // screen point of place (0, 0, 0) in the pass being drawn
    double originY;
    int hitFace;      // -1, or the face of the last cell under the press point
    int hitPlace[3];  // that cell, (-1, -1, -1) while there is none
  };
  // The steps of RenderFrame after its entry test.
  void ProjectView(FrameState& frame);  // the five steps below, then no hit yet
  double AdvanceView();  // animation, drag and wrap of the angles; this frame's scale
  void FaceViewer(FrameState& frame) const;      // which sides face the viewer
  void FaceViewerAt(double a, double b, FrameState& frame) const;  // the same at angles a, b
  void ProjectSteps(double scale);               // m_stepX/Y and m_edgeX/Y
  void ProjectCorners(const FrameState& frame);  // m_face and m_outline
  void PlaceOrigin(FrameState& frame) const;     // the screen point of place (0, 0, 0)
  void DrawFrame(FrameState& frame);             // surface, background, blink, passes, pick outcome
  void PickTest(FrameState& frame, int i, int j, int k);  // after a cell is placed
  void PickOutcome(const FrameState& frame);              // after the passes
  void PlaceFaces(double x, double y);  // m_facePts of the place whose screen point is (x, y)
  void DrawCube(double x, double y, COLORREF color, int on);  // its silhouette and outline
  // The same cube as DrawFrame's passes draw it, with DC_BRUSH and DC_PEN selected and the
  // pen in the line colour: the same pixels with less selecting and no object made.
  void DrawFrameCube(double x, double y, COLORREF color, int on);
  void DrawWinningCore(double x, double y);  // the mark of a cube of the deciding line
  void BeginSurfaceFrame();
  void FillArea(COLORREF color);
  void FillBox(COLORREF color, const RECT& box);  // part of the drawing area
  void EndSurfaceFrame();                         // copies the whole area
  void EndSurfaceFrame(const RECT& area);         // copies that part of it
  // The pixels a frame's cubes and markers can touch, from its projection, within the area.
  RECT LatticeBox(const FrameState& frame) const;
  void ReleaseSurface();  // frees the back buffer and the own popup; run by destruction
  // The two halves of GameStep: a new game, and a checked move at a free place (its result).
  void StartGame();
  int PlaceMove(int i, int j, int k);

  // The keyboard cursor of a game: the place it stands on, as (i, j, k), -1 before its first
  // use (it then starts at the board's centre), and whether it shows: from the first cursor
  // key of a game until the next press on the board. HandleInput writes both; the frame
  // draws the cursor after its passes while it shows. Values beyond the lattice (N shrank,
  // or a stray write) are read through CursorPlace.
  int m_cursor[3] = {-1, -1, -1};
  int m_cursorShown = 0;

  // The place the cursor stands on now: within the lattice, and on the front face in the
  // flat view, where a click reaches nothing else.
  PlaceCoords CursorPlace() const;
  // Whether the still view looks straight along k (the 3-D option is off).
  bool FlatView() const { return m_still != 0 && m_threeD == 0; }
  // A key of game mode (an arrow, Page Up or Down, Space, Enter): moves, shows or plays the
  // cursor. Returns the change level; only called in game mode.
  int CursorKey(unsigned key);
  // Plays the place under the cursor as a click on it would: only while a pick may be a move,
  // on a free place of an undecided game, with no button held. True when a move was made.
  bool CursorPlay();
  // The frame's part: the lattice box widened by the cursor's frame, and the frame itself,
  // drawn over the passes in white between two black lines so it shows on any background.
  RECT WithCursor(const RECT& box, const FrameState& frame) const;
  void DrawCursor(const FrameState& frame);
};

// The corner marker standing at ring place (i, j, k) of an N-lattice, if its bit is set in
// corners: its colour goes to *color.
bool CornerMarkerAt(int i, int j, int k, int n, int corners, COLORREF* color);

// Brings an angle or phase into [0, 2 pi) with the program's pi; non-finite values become 0.
double WrapAngle(double value);
// Saturating double -> int: NaN 0, out-of-range values clamp, others truncate toward zero.
// Inline: every cube drawn converts 26 screen coordinates with it.
inline int TruncToInt(double value) {
  if (value != value) return 0;
  if (value <= -2147483649.0) return INT_MIN;
  if (value >= 2147483648.0) return INT_MAX;
  return static_cast<int>(value);
}
