#pragma once
// The rubber-band alignment guides: the frame their directions are drawn in
// and which of the X, Y, Z guides (bits 1, 2, 4) are shown.

struct Alignment_Guides_Record {
  double transform[16];  // row after row; the upper 3x3 block is used
  int flags;
  int changed;
};
extern Alignment_Guides_Record Alignment_Guides;

// With the flag set the guides work in the matrix's frame, else with the
// identity.
void set_guide_transform(const double* matrix, int flag3D);
void set_guide_flags(int flags);
