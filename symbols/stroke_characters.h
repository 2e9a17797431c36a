#pragma once
// One character of the loaded stroke font drawn at the pen: its definition
// words interpreted into pen moves, draws, arcs and filled areas, and the pen
// advanced by the character's width.

namespace yv::stroke {
// Halves of a definition word.
inline constexpr int kAttribute = 6400;  // x of attribute words; moves start above it
inline constexpr int kArcNext = 2000;
inline constexpr int kColourFrom = 6300, kPenFrom = 6220, kStyleFrom = 6200;
inline constexpr int kArea = 32000;
inline constexpr int kArcShape = 32010, kArcAxisPoint = 32020;
inline constexpr int kDetail = 32050, kDetailAlways = 20000;
inline constexpr int kCircleRatio = 10000;
inline constexpr int kDefaultChords = 32;
inline constexpr int kOutlinePoints = 4096;
}  // namespace yv::stroke

// Draws character `index` (1-96) at the pen (x, y) and returns the pen
// advanced; z receives the level drawn at. transform 1 turns and slants the
// points with the text; colourFlag passes the colour-code flag on; reverse
// marks an arc text running the other way.
void Draw_Character(int index, double& x, double& y, double& z, int transform, int colourFlag,
                    int reverse);
// The stroke interpreter of one character.
void Draw_Stroke_Character(int index, double& x, double& y, double& z, int transform,
                           int colourFlag);
// One arc of a character: the pen's last grid point (penX, penY), the centre,
// start, end and axis points X[k], Y[k] in grid units (offsets applied), the
// pen origin, the stroke units, and the arc's chord count and axis ratio x
// 10000.
void Draw_Font_Arc(double penX, double penY, const double* X, const double* Y, double originX,
                   double originY, double z, double ux, double uy, int transform, int deviceArc,
                   int colourFlag, double slant, int chordCount, int ratio);
