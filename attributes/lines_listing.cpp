/*
 * Walks the line numbers once and sends each record to the report unit or the message window, as
 * answered before the loop; the same answer picks the matching closing step after it.
 */
#include "attributes/lines_listing.h"

#include <string>

#include "attributes/report_lines.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/unit_files.h"
#include "database/visibility.h"

using namespace yv::lines_listing;

bool List_All_Lines() {
  constexpr int kFileNameChars = 256;
  const int unit = yv::unit_files::kReportUnit;
  int toFile = 0, result = 0;
  std::string name = yv::fixedField(kFileName, kFileNameChars);
  Ask_Open_File(toFile, name, result);
  if (result != 0) return false;
  if (toFile == 0) Message_Window(2);
  int first = 0, last = 0;
  Kind_Number_Range(yv::kLineClass, first, last);
  for (int n = first; n <= last; ++n) {
    // Skipped lines leave gaps in the listing, because n is the line's own number and not a
    // running count.
    if (Is_Entity_Hidden(yv::kLineClass, n) != 0) continue;
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    if (toFile != 0) {
      int status = 0;
      Unit_Write_Formatted(unit, kLayout, {n, p1, p2}, status);
    } else {
      yv::report::put(kLayout, {n, p1, p2});
    }
  }
  // Reached even when no line was listed, so an opened file is still closed and the result is
  // true.
  if (toFile != 0) {
    int kept = 0;
    Close_Unit_File(unit, name, kept);
  } else {
    Message_Window(1);
  }
  return true;
}
