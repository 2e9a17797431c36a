#pragma once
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
};
extern Bitmap_Display_Mode_Record Bitmap_Display_Mode_Word;

namespace yv::bitmap_symbols {
inline constexpr int kToggle = 3;
inline constexpr int kPicturesDrawn = 2;
// Place_Bitmap_Symbol flags.
inline constexpr int kSizeAsGiven = 1;  // width and height not scaled
inline constexpr int kNotDrawn = 4;     // placed without drawing it
inline constexpr int kPictureNotShown = 620;
}  // namespace yv::bitmap_symbols

// Mode 3 switches 1 and 2 over (and redraws) while the display is on;
// any other value becomes the mode.
void Set_Bitmap_Display_Mode(int mode);
// Keeps the drawing's base scale as the reference scale and draws pictures
// (mode 2); a picture import calls it.
void Start_Bitmap_Link_Display();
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

// Frees and reloads the cached bitmaps of the bitmap symbols and redraws them.
void Reload_Bitmap_Symbols(int flag, int mode);
// The regeneration's picture pass over the symbols first..last (either
// order): while pictures are drawn, the picture of every bitmap symbol that
// its layer and pen do not hide, beneath the other entities.
void Refresh_Bitmap_Symbols(int first, int last);
// Draws bitmap symbol n (the loaded symbol record) for the display: its
// picture, or its box when the picture is not drawn.
void Draw_Bitmap_Symbol(int n);
