#pragma once
#include <string>

// Bitmap symbols: symbols of code 994 that show a picture file stretched
// into their box. The box is the symbol's insertion point (its lower-left
// corner), its width (the height real) and its height (the width-ratio
// real); the picture's size in pixels is kept in the symbol as well.

// Whether the pictures of bitmap symbols are drawn: 0 off, 1 and 2 on;
// only in mode 2 are the pictures themselves drawn (elsewhere their box).
struct Bitmap_Display_Mode_Record {
  int mode = 0;
  // The drawing's base scale when the bitmap display started; 0 none.
  double referenceScale = 0.0;
  // The last bitmap symbol placed.
  int lastCreated = 0;
  // A picture is to be decoded afresh at another reduction once the user
  // pauses; reloadNow lets a draw drop a cached picture at once.
  int reloadPending = 0;
  int reloadNow = 0;
  // The picture pass drew bitmap symbols (used) and drew a picture (drawn).
  int used = 0;
  int drawn = 0;
  // Scales width and height outside reference symbols (an appear
  // animation sets it).
  double scaleFactor = 1.0;
  // The symbol whose picture every "$$REPLACE$$" symbol shows (0 none) and
  // the file they drew last.
  int shownPicture = 0;
  std::string lastShownFile;
};
extern Bitmap_Display_Mode_Record Bitmap_Display_Mode_Word;

namespace yv::bitmap_symbols {
inline constexpr int kToggle = 3;
inline constexpr int kPicturesDrawn = 2;
// Place_Bitmap_Symbol flags.
inline constexpr int kSizeAsGiven = 1;  // width and height not scaled
inline constexpr int kNotDrawn = 4;     // placed without drawing it
inline constexpr int kPictureNotShown = 620;
// Words of a bitmap symbol's record beside the box.
inline constexpr int kCachedHandleWord = 6;  // the decoded picture, 0 none
inline constexpr int kDecodeStyleWord = 5;   // mod 1000: the reduction it was decoded at
inline constexpr int kShadowWord = 40;
inline constexpr int kMostReduction = 16;
}  // namespace yv::bitmap_symbols

// A shadow word decoded: above 999999 a grey rectangle of the picture's
// size, offset by dx and dy of the picture's width and height.
struct Bitmap_Shadow {
  bool on = false;
  double grey = 0.0, dx = 0.0, dy = 0.0;
};
Bitmap_Shadow Decode_Bitmap_Shadow(int word);

// Mode 3 switches 1 and 2 over (and redraws) while the display is on;
// any other value becomes the mode.
void Set_Bitmap_Display_Mode(int mode);
// Keeps the drawing's base scale as the reference scale and draws pictures
// (mode 2); a picture import calls it.
void Start_Bitmap_Link_Display();
// A drawing just read that holds bitmap symbols shows their pictures: the
// display starts unless it is on already (the toggle may have put it at 1).
void Show_Loaded_Bitmap_Pictures();
// World units per device pixel along x and y.
void Bitmap_Scale_Reciprocals(double& x, double& y);

// Places the picture named in text slot 1 as a new bitmap symbol: its
// lower-left corner (x, y), width w and height h in drawing units (scaled
// by base scale / drawing scale unless flags has kSizeAsGiven), its size
// pw by ph in pixels and the angle in radians. The symbol is the one just
// reserved and loaded in the symbol area. Drawn unless flags has kNotDrawn.
void Place_Bitmap_Symbol(double x, double y, double w, double h, double pw, double ph, int word,
                         int flags, int flags2, double angle, int extra);

// Draws the picture of bitmap symbol n stretched into its box when the
// display mode draws pictures; false when nothing was drawn (mode, a
// missing or unreadable picture: a file that is no readable picture is named
// with message 620).
bool Draw_Link_Bitmap_Symbol(int n);

// Drops the cached picture of every bitmap symbol and, unless noRedraw is
// 1, draws the visible ones again (with redrawAll 1: erased first, then the
// display regenerated).
void Reload_Bitmap_Symbols(int redrawAll, int noRedraw);
// The regeneration's picture pass over the symbols first..last (either
// order): while pictures are drawn, the picture of every bitmap symbol that
// its layer and pen do not hide, beneath the other entities. A hidden
// symbol's cached picture is dropped.
void Show_Bitmap_Symbols_In_Range(int first, int last);
void Refresh_Bitmap_Symbols(int first, int last);

// The reduction r (1 to 16) a picture of pw by ph pixels shown in a box
// `width` drawing units wide is decoded at: halved down to under 7.26
// million pixels, and for JPEG pictures as coarse as the screen shows it.
// A cached picture (handle) decoded at another reduction c is dropped, or,
// during interactive redraws, left for the reload after a quiet second.
void Choose_Bitmap_Reduction(const std::string& name, double width, double height, double pw,
                             double ph, int& r, int c, int& handle);
// The shadow rectangle of the picture box (x, y lower-left, width, height in
// drawing units) when the loaded bitmap symbol has a shadow.
void Fill_Bitmap_Background(double x, double y, double width, double height);
// Draws the picture file into the box without caching it (the start-up
// picture; SVG output).
void Draw_Bitmap_Symbol_File(const std::string& name, double x, double y, double width,
                             double height, double pw, double ph, int flag);
// Draws bitmap symbol n (the loaded symbol record) for the display: its
// picture, or its box when the picture is not drawn.
void Draw_Bitmap_Symbol(int n);
