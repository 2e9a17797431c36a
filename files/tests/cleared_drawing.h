#pragma once
// The drawing a drawing file is read into or saved from: cleared, on a fresh
// text store, with the layer table, the symbol files and the line types of a
// new drawing (for the drawing-file tests and the fuzz targets).
#include "attributes/tests/control_file_fixture.h"
#include "base/fixed_text.h"
#include "database/file_name_forms.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/tests/drawing_state_reset.h"
#include "graphics/line_type_table.h"

namespace yv::test {

inline void clearDrawingForFiles() {
  clearDrawingState();
  // Texts start on a fresh text store, so that a long run of reads never
  // fills pages of a store that was not made.
  freshTextStore();
  yv::resetLayerTable();
  // A cleared drawing has the text font as its first symbol file.
  Symbol_File_Table = Symbol_File_Table_Record{};
  Symbol_File_Table.count = 1;
  Symbol_File_Table.names[1] = yv::fixedField("ASCIISYM", 256);
  int lineTypes = 0;
  Init_Line_Type_Table(lineTypes);
  Journal.off = 1;
}

}  // namespace yv::test
