#pragma once
// One symbol entity drawn in every viewport that shows the drawing: its
// live fields, appear step, fitted or arc layout, shadow, extents kept in the
// record, and the frame that stands for a text too small to read.

namespace yv::symbol_draw {
inline constexpr int kPlainMode = 0, kNoDrawMode = 999, kFrameMode = -999;
inline constexpr int kArcMeasured = 99;
inline constexpr int kShadowWord = 40, kStatusWord = 43;
inline constexpr int kShadowFrom = 1000000;
inline constexpr double kHiddenShare = 0.2;
inline constexpr double kFrameShare = 0.5;
}  // namespace yv::symbol_draw

// Switches of the symbol drawer set by its callers and kept between passes.
struct Symbol_Drawer_State_Record {
  int frameModes[2] = {0, 0};  // the two text-frame modes: 2 draws texts as frames
  int frameMode = 0;           // the mode of the pass running
  int boxMode = 0;             // the symbol hit tests: arc texts only measured
  int measureOnly = 0;         // the link-symbol reader only measures symbols
  int bit31Switch = 0;         // only symbols with bit 31 of their attribute word
  int bit31Drawing = 0;
  int arcText = 0;
  int textTransformSet = 0;
};
extern Symbol_Drawer_State_Record Symbol_Drawer_State;

// Draws symbol n in every viewport. mode 0 ordinary drawing; 999 with the
// symbol draw mode cleared; -999 with the larger text-frame mode; another
// value is the symbol draw mode of the first viewport. status 0, or 99 when
// an arc text was only measured.
void Draw_Symbol_Entity(int n, int mode, int& status);

// The shadow word of a symbol: the grey level and offsets of its shadow.
void Decode_Text_Shadow(int word);
// Symbol n's plane transform (pair 4) from its insertion point, moved by
// the fly-in, and its angles; modes 1 and 9.
void Set_Symbol_Transform(int n, int mode);
// x + slant x y, turned by the text direction (not for a horizontal text).
void Slant_And_Turn_Point(double x, double y, double& ox, double& oy);
// TrueType display off for the coming pass when the text cannot be drawn in
// a face: negative height or width ratio, or a slant above 0.201.
void Check_TrueType_Text();
// The start of a text's box from its insertion point, for the measured
// height H and width W in the current settings, and the box's extents
// (x max, x min, y max, y min, z max, z min) and corners (four x, y pairs).
void Text_Start_And_Box(const char* text, int one, double H, double W, double x, double y, double z,
                        double* extents, double* corners, double& startX, double& startY);
// The start alone, without the offset of an underline.
void Text_Start_Point(const char* text, int one, double H, double W, double x, double y,
                      double ignored, double& startX, double& startY);
// The extents block mapped through transformation 8 (four corners).
void Transform_Symbol_Extents(double* extents);
// n times the aspect factor of the view, rounded.
int Scale_Device_Y(int n);
