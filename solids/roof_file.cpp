// ROOFC.OUT: free-form records except the roof points, which keep the
// fixed layout "(1x,i6,3f16.2)".
#include "solids/roof_file.h"

#include <cmath>
#include <span>
#include <vector>

#include "base/directories.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/point_store.h"
#include "solids/roof_borders.h"

namespace {

using namespace yv::roof;

constexpr int kUnreadableRecord = 4096;
constexpr double kCoordinateBound = 1e12;  // beyond any drawing

void line(std::string_view text) {
  int status = 0;
  Unit_Write_Line(kRoofUnit, text, status);
}

// One record to skip; false at the end of the file.
bool skipRecord() {
  // The text lands in an 80-character field that is thrown away, so the wording of a title record
  // is never compared; only its place in the order counts.
  std::string field(80, ' ');
  int status = 0;
  Unit_Read_Line(kRoofUnit, field, status);
  return status == 0;
}

// The finite test turns away NaN and infinities, and the bound itself is already outside.
bool inDrawing(double v) { return std::isfinite(v) && std::fabs(v) < kCoordinateBound; }

// Reads the file record by record; record counts each line taken.
class Roof_Reader {
 public:
  int record = 0;
  bool skip() {
    ++record;
    return skipRecord();
  }
  template <class... T>
  bool values(T&... targets) {
    // The count goes up before the read, so after a failure record is the number of the record
    // that failed.
    ++record;
    int status = 0;
    Unit_Read_List(kRoofUnit, {yv::UnitTarget(targets)...}, status);
    return status == 0;
  }
};

}  // namespace

namespace yv::roof {

std::string roofFilePath() { return yv::workDir() + "ROOFC.OUT"; }

// Generate_Roof reads the unit without opening it, so this has to succeed first. On success the
// unit stays open at its first record, and closing it is left to the caller.
bool openRoofFile() {
  Close_Unit(kRoofUnit);
  const std::string path = roofFilePath();
  int error = 0, reported = 0;
  Open_Unit_Checked(kRoofUnit, path, "FORMATTED", "UNKNOWN", " ", " ", error);
  Report_Open_Error(reported, error, path);
  if (error == 0) Rewind_Unit(kRoofUnit);
  return error == 0;
}

void writeBorderRecords() {
  const Roof_Border_Record& r = Roof_Border;
  int status = 0;
  int used = 0;
  // Borders without points are left out and the rest numbered without gaps: point counts 4, 0, 5
  // write 2 borders, the third table entry as border 2. With none in use the file says 0, which
  // readRoofFile refuses at record 2.
  for (int b = 0; b < r.count; ++b) used += r.pointCount[b] > 0 ? 1 : 0;
  Rewind_Unit(kRoofUnit);
  line("Number of Borders ");
  Unit_Write_List(kRoofUnit, {used}, status);
  int written = 0;
  for (int b = 0; b < r.count; ++b) {
    if (r.pointCount[b] <= 0) continue;
    const int number = ++written;
    Unit_Write_List(kRoofUnit, {"Number of Points in Border ", number}, status);
    Unit_Write_List(kRoofUnit, {r.pointCount[b]}, status);
    line("Base level of Border       ");
    const float level = static_cast<float>(r.levels[b]);
    Unit_Write_List(kRoofUnit, {level}, status);
    Unit_Write_List(kRoofUnit, {"Points and angles for border ", number}, status);
    for (int k = 0; k < r.pointCount[b]; ++k) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(r.points[b][k], x, y, z);
      const int index = k + 1;
      // The table holds slopes in hundredths of a degree: 4500 is written as 45.
      const float angle = static_cast<float>(r.angles[b][k] / 100.0);
      Unit_Write_List(kRoofUnit, {index, x, y, angle}, status);
    }
  }
  Endfile_Unit(kRoofUnit);
}

// The order of reads must match writeBorderRecords. A first border of 4 points takes records 3 to
// 11, its points from 8 on, so a bad second point is reported as record 9. After a failure b may
// hold part of a border and must not be used.
bool readRoofFile(Roof_Borders& b, int& badRecord) {
  b = Roof_Borders{};
  Rewind_Unit(kRoofUnit);
  Roof_Reader in;
  int count = 0;
  auto fail = [&] {
    badRecord = in.record;
    return false;
  };
  if (!in.skip() || !in.values(count) || count < 1 || count > kMaxBorders) return fail();
  for (int i = 0; i < count; ++i) {
    int n = 0;
    double level = 0.0;
    if (!in.skip() || !in.values(n) || n < 3 || n > kMaxBorderPoints) return fail();
    if (!in.skip() || !in.values(level) || !inDrawing(level)) return fail();
    if (!in.skip()) return fail();
    for (int k = 1; k <= n; ++k) {
      int index = 0;
      double x = 0, y = 0, angle = 0;
      // The index must run 1, 2, 3 within the border, which catches a lost or swapped row. The
      // angle test is a negated range so that NaN fails it too.
      if (!in.values(index, x, y, angle) || index != k || !inDrawing(x) || !inDrawing(y) ||
          !(angle >= -90.0 && angle <= 90.56))
        return fail();
      b.points.add(x, y, level);
      b.angle.push_back(angle);
    }
    b.level.push_back(level);
    // Each entry is one past the border's last point: borders of 4 and 5 points give start 1, 5,
    // 10.
    b.start.push_back(b.points.count() + 1);
  }
  badRecord = 0;
  return true;
}

// The echo keeps the record order readRoofFile expects; the roof's points and faces come after the
// last record it takes.
void writeRoofResult(const Roof_Borders& asRead, const Roof_Result& result) {
  int status = 0;
  Rewind_Unit(kRoofUnit);
  line("Number of Borders");
  const int count = asRead.borderCount();
  Unit_Write_List(kRoofUnit, {count}, status);
  for (int i = 0; i < count; ++i) {
    const int number = i + 1, first = asRead.start[i];
    const int n = asRead.start[i + 1] - first;
    Unit_Write_List(kRoofUnit, {"Number of Points in Border ", number}, status);
    Unit_Write_List(kRoofUnit, {n}, status);
    Unit_Write_List(kRoofUnit, {"Base level of Border ", number}, status);
    Unit_Write_List(kRoofUnit, {asRead.level[i]}, status);
    Unit_Write_List(kRoofUnit, {"Points and Angles for Border ", number}, status);
    for (int k = 0; k < n; ++k) {
      const int index = k + 1;
      Unit_Write_List(
          kRoofUnit,
          {index, asRead.points.x[first + k], asRead.points.y[first + k], asRead.angle[first + k]},
          status);
    }
  }
  const int points = result.points.count();
  Unit_Write_List(kRoofUnit, {points}, status);
  // Two decimals reach the file, while storeRoof works from the unrounded result.
  for (int k = 1; k <= points; ++k)
    Unit_Write_Formatted(kRoofUnit, "(1x,i6,3f16.2)",
                         {k, result.points.x[k], result.points.y[k], result.points.z[k]}, status);
  const int faces = static_cast<int>(result.faces.size());
  Unit_Write_List(kRoofUnit, {faces}, status);
  for (std::size_t j = 0; j < result.faces.size(); ++j) {
    const int c = static_cast<int>(result.faces[j].size()), zero = 0;
    // An empty face still gets its two records, with count 0, so the pairs stay in step with the
    // border edges.
    Unit_Write_List(kRoofUnit, {c, zero}, status);
    Unit_Write_List(kRoofUnit, {result.angle[j], std::span<const int>(result.faces[j])}, status);
  }
  Endfile_Unit(kRoofUnit);
}

}  // namespace yv::roof

bool Read_Roof_File(yv::roof::Roof_Borders& borders, int& total) {
  int bad = 0;
  total = 0;
  if (!yv::roof::readRoofFile(borders, bad)) {
    Show_Message_Int(kUnreadableRecord, bad);
    return false;
  }
  // Equal to the last entry of borders.start.
  total = borders.pointCount() + 1;
  return true;
}
