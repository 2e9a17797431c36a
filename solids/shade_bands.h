#pragma once
// The colour bands of the shaded view: the colour rows of the used pens in
// slot order, as the facet pass found them or as a shaded picture file kept
// them.

namespace yv::shade {
inline constexpr int kMostBands = 64;
}

struct Shade_Bands_Record {
  int count = 0;
  int row[yv::shade::kMostBands + 1] = {};  // [slot]: colour row (pen index + 1)
  int shades = 0;                           // shades per colour of the last set-up
};
extern Shade_Bands_Record Shade_Bands;
