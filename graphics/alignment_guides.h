#pragma once
// The alignment guides of the rubber band: lines through the cursor point
// along the model's axes as the current view shows them.

namespace yv::guides {
inline constexpr int kX = 1, kY = 2, kZ = 4;
inline constexpr int kMaxGuides = 3;
inline constexpr int kWordsPerGuide = 4;  // x1, y1, x2, y2
}  // namespace yv::guides

struct Alignment_Guides_Record {
  double transform[16];  // row after row; the upper 3x3 block is used
  int flags;
  int changed;
  int lastViewport;
};
extern Alignment_Guides_Record Alignment_Guides;

// With the flag set the guides work in the matrix's frame, else with the
// identity.
void set_guide_transform(const double* matrix, int flag3D);
void set_guide_flags(int flags);
// Up to three guides (x1, y1, x2, y2 each, viewport coordinates, y up) through
// (x, y); 0 when no guides are computed for the viewport.
int compute_alignment_guides(int x, int y, int hx, int hy, int* output, int& count, int viewport);

namespace yv {
// The identity, flags 3, changed.
void resetAlignmentGuides();
}  // namespace yv
