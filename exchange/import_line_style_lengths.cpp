/*
 * Saves the pattern lengths of the line styles and later puts them back over whatever the table
 * holds by then. The take has to come before the put: the work list starts with zeros, which would
 * otherwise be written into the table.
 */
#include "exchange/import_line_style_lengths.h"

#include "base/engine_reset.h"
#include "graphics/line_type_table.h"
#include "shell/start_records.h"

YV_ENGINE_RECORD(Dxf_Line_Style_Lengths_Record, Dxf_Line_Style_Lengths);

namespace {
using Lengths = Dxf_Line_Style_Lengths_Record;
}  // namespace

void dxfTakeLineStyleLengths() {
  for (int b = 1; b <= Lengths::kStyles; ++b)
    Dxf_Line_Style_Lengths.length[b] = Line_Type_Defaults.patternLength[b];
}

void dxfPutLineStyleLengths() {
  namespace lt = yv::line_type;
  for (int b = 1; b <= Lengths::kStyles; ++b) {
    Line_Type_Defaults.patternLength[b] = Dxf_Line_Style_Lengths.length[b];
    Line_Type_Defaults.patternLengthCopy[b] = Dxf_Line_Style_Lengths.length[b];
  }
  // The dash patterns keep the program's lengths, whatever the drawing's
  // line types of the same names said.
  for (int b = 1; b <= lt::kLastDash; ++b) {
    Select_Line_Type(b);
    // The length goes into the shared current record, hence the selection before it and the store
    // after it for each type.
    Line_Type_Table.current.setReal8(lt::kPatternLength, Line_Type_Defaults.patternLength[b]);
    Store_Line_Type(b);
  }
}
