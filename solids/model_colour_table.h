#pragma once
// The colour table of the model files: rows 1 to 64 the pens at full
// intensity, rows 65 to 128 the same pens at half intensity.

namespace yv::model {
inline constexpr int kColourRows = 128;
}

struct Model_Colour_Table_Record {
  int row[yv::model::kColourRows + 1][3] = {};  // [row][red, green, blue], row 0 unused
};
extern Model_Colour_Table_Record Model_Colour_Table;

// Builds Model_Colour_Table from Pen_Colour_Table (rrggbb, channels 0..99).
void Build_Model_Colour_Table();
