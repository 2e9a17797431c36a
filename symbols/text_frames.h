#pragma once
// The text gap: the frame a text occupies, behind which the lines and arcs of
// its plane are cut away while the text-gap option is on, and joined again
// when the text goes. Every cut and join is journalled in the step of the
// command, so one undo gives the lines and arcs back as they were.

namespace yv::text_frame {
inline constexpr int kCut = 0;       // the text was just drawn
inline constexpr int kCutShown = 1;  // show the text in pen colour 1 while cutting
inline constexpr int kJoin = 2;      // the text is about to be removed or moved
inline constexpr int kMaxJoinLines = 200;
inline constexpr int kMaxJoinArcs = 100;
inline constexpr double kPointTolerance = 0.01;
inline constexpr double kArcNudge = 0.001;  // radians each piece end is turned inwards
}  // namespace yv::text_frame

// Cuts (modes 0, 1) or joins (mode 2) the lines and arcs behind symbol n's
// frame. Nothing happens while the text-gap option is off, for a symbol
// that is not a text, or for an empty text.
void Text_Frame(int n, int mode);

namespace yv {
// The five corners (the first repeated) of symbol n's frame in the plane of
// the text, x and y at [2k] and [2k + 1], with the insertion point at the
// origin; the margin g (mode 2) is added on every side. false for an empty
// text.
bool textFrameCorners(int n, double margin, double* corners);
}  // namespace yv
