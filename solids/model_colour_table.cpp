// The colour table of the model files and its two writers.
#include "solids/model_colour_table.h"

#include <cmath>

#include "base/engine_reset.h"
#include "base/units.h"
#include "files/pen_colour_table.h"
#include "solids/model_output_3d.h"
#include "solids/model_records.h"
#include "solids/model_writers.h"

YV_ENGINE_RECORD(Model_Colour_Table_Record, Model_Colour_Table);

namespace {

// The pass number is also the divisor of the intensity, so pass 2 gives the half rows.
constexpr int kPasses = 2;

// nint(c * 255 / 99) in double precision, rounded half away from zero.
int channel(int c, int pass) {
  // Rounding comes before the division, which then drops the fraction: 50 gives 128.79, so 129 in
  // pass 1 and 64 in pass 2; 99 gives 255 and 127.
  return static_cast<int>(std::lround(static_cast<double>(c) * 255.0 / 99.0)) / pass;
}

void startRun() {
  // Cleared before the file is opened, because openModelFile sets failed again on an error and the
  // facet writers then write nothing.
  Model_Writer_State.failed = 0;
  Model_Writer_State.textureOverflowShown = 0;
}

// Opens `name` on `unit` for writing from its start; false (reported) when
// it cannot be had.
bool openModelFile(int unit, const char* form, const char* name) {
  // Closed first, since the unit may still be open from an earlier run.
  Close_Unit(unit);
  const std::string path = yv::model::writableName(name);
  int error = 0;
  Open_Unit_Checked(unit, path, form, "REPLACE", " ", " ", error);
  int reported = 0;
  Report_Open_Error(reported, error, path);
  if (error != 0) Model_Writer_State.failed = 1;
  return error == 0;
}

}  // namespace

void Build_Model_Colour_Table() {
  for (int p = 1; p <= kPasses; ++p)
    for (int n = 1; n <= yv::kPenCount; ++n) {
      const int v = Pen_Colour_Table.colour[n - 1];
      // Two decimal digits for each channel: 123456 gives r = 12, g = 3456 / 100 = 34 and b = 56.
      const int r = v / 10000, g = (v - r * 10000) / 100, b = v % 100;
      // Rows count from 1 while the pen colours count from 0. Pen entry n = 1 goes to row 1 in
      // pass 1 and, with 64 pens, to row 65 in pass 2.
      int* row = Model_Colour_Table.row[(p - 1) * yv::kPenCount + n];
      row[0] = channel(r, p);
      row[1] = channel(g, p);
      row[2] = channel(b, p);
    }
}

void Write_Colour_Table_Text() {
  using namespace yv::model;
  startRun();
  if (!openModelFile(kTextUnit, "FORMATTED", yv::modelOutputFileName(yv::kTextModelFile).c_str()))
    return;
  Build_Model_Colour_Table();
  textLine(kTextUnit, "[COLOUR TABLE]");
  const int rows = kColourRows;
  // The number of rows goes ahead of the rows themselves; the binary writer keeps the same order
  // without the heading.
  textInts(kTextUnit, &rows, 1);
  for (int i = 1; i <= kColourRows; ++i) textInts(kTextUnit, Model_Colour_Table.row[i], 3);
}

void Write_Colour_Table_Binary() {
  using namespace yv::model;
  startRun();
  if (!openModelFile(kRecordUnit, "UNFORMATTED",
                     yv::modelOutputFileName(yv::kBinaryModelFile).c_str()))
    return;
  Rewind_Unit(kRecordUnit);
  Build_Model_Colour_Table();
  const int rows = kColourRows;
  putInts(kRecordUnit, &rows, 1);
  for (int i = 1; i <= kColourRows; ++i) putInts(kRecordUnit, Model_Colour_Table.row[i], 3);
}
