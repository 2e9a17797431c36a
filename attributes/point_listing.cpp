/*
 * Puts point coordinates out in two forms: a plain list of the points in use, and a fuller block
 * for a single point. List_All_Points walks the number range of the point kind and sends one
 * record layout either to the report unit or to the message window, opening and closing whichever
 * it uses. Point_Report_Lines leaves the window alone, so its caller must open it first. Both pass
 * stored coordinates through report::shown before display, while local coordinates are worked out
 * from the stored values.
 */
#include "attributes/point_listing.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "attributes/attribute_control_file.h"
#include "attributes/point_enquiries.h"
#include "attributes/report_lines.h"
#include "attributes/start_switches.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "database/unit_files.h"
#include "geometry/local_axes.h"

namespace {

namespace report = yv::report;

constexpr int kPointKind = 1;
constexpr int kUsedBy = 2780, kPointLabel = 2777, kGlobalLabel = 2778, kLocalLabel = 2779;
constexpr const char* kPointRecord = "(i9,3f22.6)";
constexpr std::size_t kWordsPerLine = 6;

// Coordinate_Line only fills the report line, so putLine has to follow before another line is
// built.
void putCoordinates(std::string_view label, double x, double y, double z) {
  Coordinate_Line(label, static_cast<int>(label.size()), x, y, z);
  report::putLine();
}

}  // namespace

void List_All_Points() {
  int toFile = 0, result = 0;
  std::string name = yv::fixedField("POINTS.TXT", 256);
  Ask_Open_File(toFile, name, result);
  if (result != 0) return;
  const int unit = yv::unit_files::kReportUnit;
  if (toFile == 0) Message_Window(2);
  // Starting from 1 and 0 leaves the loop empty if no range is filled in.
  int first = 1, last = 0;
  Kind_Number_Range(kPointKind, first, last);
  for (int n = first; n <= last; ++n) {
    // Zero is the answer for a point in use; other answers mark gaps in the numbering.
    if (Point_Exists(n) != 0) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(n, x, y, z);
    const double sx = report::shown(x, 0), sy = report::shown(y, 1), sz = report::shown(z, 2);
    if (toFile == 0) {
      report::put(kPointRecord, {n, sx, sy, sz});
      continue;
    }
    int status = 0;
    Unit_Write_Formatted(unit, kPointRecord, {n, sx, sy, sz}, status);
    // The close says what went wrong and keeps no part of the file.
    if (status != 0) break;
  }
  if (toFile == 0) {
    Message_Window(1);
    return;
  }
  int failed = 0;
  Close_Unit_File(unit, name, failed);
}

void Point_Report_Lines(int n) {
  if (Enquiry_Trace_On() != 0) {
    const std::vector<int> words = yv::chainWords(n);
    // The words go out six to a line under a repeated label: 14 words make lines of 6, 6 and 2.
    for (std::size_t at = 0; at < words.size(); at += kWordsPerLine) {
      const std::size_t count = std::min(kWordsPerLine, words.size() - at);
      report::put("(1x,a,6i9)",
                  {report::label(kUsedBy), std::span<const int>(words.data() + at, count)});
    }
  }
  report::put("(1x,a,i9,' :-')", {report::label(kPointLabel), n});
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  // Taken before World_To_Local, which overwrites x, y and z in place.
  const double sx = report::shown(x, 0), sy = report::shown(y, 1), sz = report::shown(z, 2);
  if (Local_Axes_On() != 0) {
    putCoordinates(report::label(kGlobalLabel), sx, sy, sz);
    // Local coordinates come from the stored ones, without the offset.
    World_To_Local(x, y, z);
    putCoordinates(report::label(kLocalLabel), x, y, z);
  } else {
    putCoordinates("   ", sx, sy, sz);
  }
  int listed = 0;
  List_Entity_NGA(kPointKind, n, listed);
}
