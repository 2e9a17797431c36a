// Reading a coordinate file (HIDELINE.XYZ and its kind) back into the
// drawing: blocks opened by "****" header lines, list-directed records.
#include <cctype>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/utilities.h"
#include "database/unit_files.h"
#include "display/menu_view_commands.h"
#include "files/work_files.h"
#include "base/text_case.h"

namespace {
constexpr int kUnit = 1, kXyzKind = 6, kLineChars = 80, kHeaderChars = 79;
constexpr int kReadErrorMessage = 101, kLineMessage = 615, kEdgesQuestion = 1592;
constexpr int kUsageEvery = 50;
constexpr int kMostCorners = 65536;  // more corners than this is no plane of a file
constexpr double kPointTolerance = 0.0, kCornerTolerance = 0.01;

enum class Block { None, Points, Planes, Lines };

struct Xyz_Reader {
  int base = 0;  // the last point number in use when the read began
  Block block = Block::None;
  bool byNumber = false, edges = false;
  std::deque<double> numbers;  // of the record being read
  int planeCorners = -1, planePen = 0, planeStyle = 0;
  int counts[yv::kClassCount + 1] = {};
};

// The numbers of a data line (blanks or commas between them); false when a
// field is not a number.
bool numbersOf(const std::string& line, std::deque<double>& out) {
  const char* p = line.c_str();
  for (;;) {
    while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\r') ++p;
    if (*p == '\0') return true;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p || !(v == v) || v > 1e300 || v < -1e300) return false;
    if (*end != '\0' && *end != ' ' && *end != ',' && *end != '\t' && *end != '\r') return false;
    out.push_back(v);
    p = end;
  }
}

double take(Xyz_Reader& r) {
  const double v = r.numbers.front();
  r.numbers.pop_front();
  return v;
}

bool wholeNumber(double v, int& n) {
  if (v < -2e9 || v > 2e9 || v != static_cast<double>(static_cast<long long>(v))) return false;
  n = static_cast<int>(v);
  return true;
}

// A point number of the file as a number of the drawing; 0 when the file
// names no point read.
int pointOf(const Xyz_Reader& r, double v) {
  int n = 0;
  if (!wholeNumber(v, n) || n < 1) return 0;
  const long long p = static_cast<long long>(r.base) + n;
  return p <= Drawing_Counts.highest(yv::kPointClass) ? static_cast<int>(p) : 0;
}

void counted(Xyz_Reader& r, int cls) {
  if (++r.counts[cls] % kUsageEvery == 0) Show_Class_Usage(cls, r.counts[cls]);
}

int newPoint(Xyz_Reader& r, double tolerance) {
  double x = take(r), y = take(r);
  const double z = take(r);
  int p = 0;
  Store_Point(x, y, z, p, tolerance);
  counted(r, yv::kPointClass);
  return p;
}

int styleWordOf(int pen, int code) {
  int word = 0;
  Make_Style_Word(word, pen & yv::style::kPenMask, code);
  return word;
}

void addLine(Xyz_Reader& r, const int* points, int styleWord) {
  int line = 0, status = 0;
  Add_Line_Between_Points(points, styleWord, 1, 0, 0, line, status);
  if (status == 0 && line > 0) counted(r, yv::kLineClass);
}

void storePlane(Xyz_Reader& r, std::vector<int>& corners) {
  const std::size_t n = corners.size();
  corners.push_back(corners.front());  // the polygon is closed
  int plane = 0;
  Store_Plane_Record(corners.data(), static_cast<int>(corners.size()), 0, 0, plane, 0);
  if (plane <= 0) return;
  Load_Plane(plane);
  int low = 0, high = 0, code = 0;
  Split_Halves_Unsigned(Current.plane.rec.w[yv::plane::kStyle], low, high);
  Make_Style_Word(low, r.planePen & yv::style::kPenMask, code);
  Join_Halves(Current.plane.rec.w[yv::plane::kStyle], low, high);
  Put_Plane(plane);
  counted(r, yv::kPlaneClass);
  if (!r.edges || r.byNumber) return;
  const int edgeStyle = r.planeStyle == yv::style::kBackgroundStyle
                            ? styleWordOf(r.planePen, yv::style::kBackgroundStyle)
                            : styleWordOf(r.planePen, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const int ends[2] = {corners[i], corners[i + 1]};
    addLine(r, ends, edgeStyle);
  }
}

// Takes the complete records of the numbers read so far; false when one
// does not make sense (a count or point number out of range).
bool takeRecords(Xyz_Reader& r) {
  for (;;) {
    if (r.block == Block::Points) {
      if (r.numbers.size() < 3) return true;
      newPoint(r, kPointTolerance);
    } else if (r.block == Block::Lines) {
      const std::size_t need = r.byNumber ? 5 : 9;
      if (r.numbers.size() < need) return true;
      int pen = 0, flag = 0, style = 0;
      if (!wholeNumber(take(r), pen) || !wholeNumber(take(r), flag) || !wholeNumber(take(r), style))
        return false;
      int ends[2] = {0, 0};
      for (int& e : ends) {
        e = r.byNumber ? pointOf(r, take(r)) : newPoint(r, kCornerTolerance);
        if (e == 0) return false;
      }
      int word = styleWordOf(pen, style & yv::style::kCodeMask);
      if (flag == 1) word = static_cast<int>((static_cast<unsigned>(word) & 0xFFFFu) | 0xFFFF0000u);
      addLine(r, ends, word);
    } else {  // planes: pen, n, k, then n corners
      if (r.planeCorners < 0) {
        if (r.numbers.size() < 3) return true;
        int n = 0;
        if (!wholeNumber(take(r), r.planePen) || !wholeNumber(take(r), n) ||
            !wholeNumber(take(r), r.planeStyle) || n < 2 || n > kMostCorners)
          return false;
        r.planeCorners = n;
      }
      const std::size_t need = static_cast<std::size_t>(r.planeCorners) * (r.byNumber ? 1u : 3u);
      if (r.numbers.size() < need) return true;
      std::vector<int> corners;
      for (int i = 0; i < r.planeCorners; ++i) {
        const int p = r.byNumber ? pointOf(r, take(r)) : newPoint(r, kCornerTolerance);
        if (p == 0) return false;
        corners.push_back(p);
      }
      r.planeCorners = -1;
      storePlane(r, corners);
    }
  }
}

void lineInError(const std::string& line) {
  Prompt_Message(kReadErrorMessage);
  Prompt_Message_Text(kLineMessage, line, static_cast<int>(line.size()));
}

// A header line: true when it opens a block (or ends the file: end set).
bool takeHeader(Xyz_Reader& r, const std::string& line, bool& end) {
  const std::string head = yv::upperCase(line.substr(0, kHeaderChars));
  std::size_t from = head.find_first_not_of(' ', 4);
  const std::string keyword =
      from == std::string::npos ? "" : head.substr(from, head.find(' ', from) - from);
  end = keyword == "END";
  if (end) return true;
  const std::string rest = from == std::string::npos ? "" : head.substr(from + keyword.size());
  r.planeCorners = -1;
  if (keyword == "POINTS") {
    r.block = Block::Points;
  } else if (keyword == "PLAXYZ" || keyword == "LINXYZ") {
    r.block = keyword == "PLAXYZ" ? Block::Planes : Block::Lines;
    r.byNumber = rest.find("POINTS") != std::string::npos;
    if (r.block == Block::Planes && !r.byNumber) r.edges = Ask_Yes_No(kEdgesQuestion, 0) == 1;
  } else {
    return false;
  }
  return true;
}

// Reads the open file to its end; false at a line that does not read.
bool readBlocks(Xyz_Reader& r) {
  std::string last;
  for (;;) {
    std::string field(kLineChars, ' ');
    int status = 0;
    Unit_Read_Line(kUnit, field, status);
    if (status != 0) break;
    const std::string line(yv::trimmedRight(field.substr(0, kLineChars)));
    last = line;
    if (line.rfind("****", 0) == 0) {
      bool end = false;
      if (!r.numbers.empty() || r.planeCorners >= 0 || !takeHeader(r, line, end)) {
        lineInError(line);
        return false;
      }
      if (end) return true;
      continue;
    }
    if (r.block == Block::None || !numbersOf(line, r.numbers) || !takeRecords(r)) {
      lineInError(line);
      return false;
    }
  }
  if (!r.numbers.empty() || r.planeCorners >= 0) {  // the file ends inside a record
    lineInError(last);
    return false;
  }
  return true;
}
}  // namespace

namespace {
std::string lineFileName() {
  const std::string written = yv::writableDir() + "HIDELINE.XYZ";
  int exists = 0;
  File_Exists(written, exists);
  return yv::writableDir() != yv::workDir() && exists == 1 ? written : "HIDELINE.XYZ";
}
}  // namespace

void Read_Hidden_Line_File(int mode, std::string& name, int& err) {
  err = 1;
  // Mode 0 proposes HIDELINE.XYZ from the folder for writable files, where
  // the hidden-line view writes it, when it is there.
  std::string file = mode == 0 ? yv::fixedField(lineFileName(), 256) : yv::fixedField(name, 256);
  int result = 0;
  Open_Named_File(kUnit, file, mode == 0 ? kXyzKind : -kXyzKind, result);
  if (result != 0) return;
  Xyz_Reader reader;
  reader.base = Drawing_Counts.highest(yv::kPointClass);
  const bool whole = readBlocks(reader);
  Close_Unit(kUnit);
  for (int cls : {yv::kPointClass, yv::kLineClass, yv::kPlaneClass})
    if (reader.counts[cls] > 0) Show_Class_Usage(cls, reader.counts[cls]);
  if (!whole) return;
  int code = -1, flag = 0;
  Zoom_Command(code, flag);
  err = 0;
}
