// Reading a model exchange file into the drawing: its points as new points,
// its marker groups as marked points joined by lines, its faces as planes
// with their edges. A record that does not read stops the read with a
// message; what was read before it stays in the drawing.
#include <algorithm>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/unit_files.h"
#include "display/regeneration.h"
#include "files/model_file.h"
#include "files/model_file_input.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/progress_switch.h"

namespace yv::model_file {
namespace {

// Usage is shown at the 50th, 100th, 150th entity of a class and so on, counted from the start of
// this read.
constexpr int kUsageEvery = 50;
constexpr int kThreePoints = 12;
constexpr int kHighestPen = 63;

// How one kind of marker group is drawn and tagged. The first two letters of mainText and the
// attribute number are what collectMarkerGroups looks for when the drawing is written; attachments
// and hit points share attribute 5, so only the text tells them apart.
struct Group_Style {
  int colourCode, pen, attribute;
  const char* mainText;
};
constexpr Group_Style kHandleStyle = {6, 0, 1, "HANDLE"};
constexpr Group_Style kAttachStyle = {7, 47, 5, "ATTACH"};
constexpr Group_Style kHitStyle = {7, 61, 5, "HITPT"};

struct Reader {
  int counts[kClassCount + 1] = {};
};

void counted(Reader& r, int cls) {
  if (++r.counts[cls] % kUsageEvery == 0) Show_Class_Usage(cls, r.counts[cls]);
}

void useAttributes(int pen, int colourCode) {
  Set_Current_Attributes(pen, Pen_State.lineStyleCode, colourCode, Pen_State.altAuxCode);
}

int newPoint(Reader& r, double* v) {
  double x = v[0], y = v[1];
  int p = 0;
  Store_Point(x, y, v[2], p, 0.0);
  counted(r, kPointClass);
  return p;
}

// A line that could not be stored is left uncounted and does not stop the read.
void addLine(Reader& r, int a, int b) {
  const int ends[2] = {a, b};
  int line = 0, status = 0;
  Add_Line_Between_Points(ends, 0, 1, 1, 0, line, status);
  if (status == 0 && line > 0) counted(r, kLineClass);
}

bool readPoints(Reader& r, const Header& h) {
  for (int k = 0; k < h.count; ++k) {
    double v[3];
    if (readNumbers(kReadUnit, 3, v) != Read_Result::Done) return false;
    newPoint(r, v);
  }
  // The file name goes on point 1, where takeNamesFromDrawing finds it again.
  const std::string& base = names().base;
  if (Point_Exists(1) == 0)
    Put_NGA(kPointClass, 1, kBaseNameAttribute, base, static_cast<int>(base.size()));
  return true;
}

bool readGroups(Reader& r, const Header& h, const Group_Style& style) {
  useAttributes(style.pen, style.colourCode);
  // Size 12 means a main point and two markers; any other size is read as four lines, the layout
  // writeGroups writes with size 48.
  const int points = h.size == kThreePoints ? 3 : 4;
  static const char* const kMarkers[] = {"1", "2", "3"};
  for (int g = 0; g < h.count; ++g) {
    int p[4] = {0, 0, 0, 0};
    for (int i = 0; i < points; ++i) {
      double v[3];
      if (readNumbers(kReadUnit, 3, v) != Read_Result::Done) return false;
      p[i] = newPoint(r, v);
    }
    Put_NGA(kPointClass, p[0], style.attribute, style.mainText,
            static_cast<int>(std::string(style.mainText).size()));
    // groupOf finds the markers through these lines and their texts "1" to "3", so a marker needs
    // both to be collected again.
    for (int i = 1; i < points; ++i) {
      Put_NGA(kPointClass, p[i], style.attribute, kMarkers[i - 1], 1);
      addLine(r, p[0], p[i]);
    }
  }
  return true;
}

// Turns the zero-based corner indexes into points of this read, closes the outline and stores it
// as a plane with its edges. With offset 10, indexes 0, 1, 2 become points 11, 12, 13 and the
// stored outline is 11, 12, 13, 11. The points record must come before the faces that use it.
bool readFace(Reader& r, const Header& h, int offset) {
  if (!h.hasPen) return false;
  std::vector<int> corners;
  const int highest = Drawing_Counts.highest(kPointClass);
  for (int k = 0; k < h.count; ++k) {
    double v[1];
    int index = 0;
    if (readNumbers(kReadUnit, 1, v) != Read_Result::Done || !wholeNumber(v[0], index))
      return false;
    // Summed in 64 bits, since an index may be as large as 2e9 and the offset could carry it past
    // an int.
    const long long p = static_cast<long long>(index) + 1 + offset;
    if (p <= offset || p > highest) return false;  // a corner the file does not hold
    corners.push_back(static_cast<int>(p));
  }
  // Tested only after all corner lines are read, so the next line is again a header. The writer
  // gives free plane numbers as faces with count 0, which end here.
  if (corners.size() < 3) return true;  // no surface to store
  const std::size_t n = corners.size();
  corners.push_back(corners.front());
  Set_Special_Style(kSpecialKeepThin);
  // A pen outside 0 to 63 is brought to the nearer limit: 70 becomes 63.
  useAttributes(std::clamp(h.pen, 0, kHighestPen), Pen_State.colourCode);
  int plane = 0;
  Store_Plane_Record(corners.data(), static_cast<int>(corners.size()), 0, 0, plane, 0);
  if (plane <= 0) return false;
  counted(r, kPlaneClass);
  // n edges, the last one back to the first corner; a corner repeated in succession gives no edge.
  for (std::size_t i = 0; i < n; ++i)
    if (corners[i] != corners[i + 1]) addLine(r, corners[i], corners[i + 1]);
  return true;
}

bool skipLines(const Header& h) {
  for (int k = 0; k < h.count; ++k)
    if (skipLine(kReadUnit) != Read_Result::Done) return false;
  return true;
}

bool readRecord(Reader& r, const Header& h, int offset) {
  switch (h.code) {
    case kPointsCode: return readPoints(r, h);
    case kHandlesCode: return readGroups(r, h, kHandleStyle);
    case kAttachCode: return readGroups(r, h, kAttachStyle);
    case kHitCode: return readGroups(r, h, kHitStyle);
    case kFaceCode: return readFace(r, h, offset);
    // The count here is the number of face records that follow, each with its own header, so no
    // lines may be skipped.
    case kFacesCode: return true;
    default: return skipLines(h);  // normals, texture, extents and unknown records
  }
}

}  // namespace

bool readOpenModel() {
  Reader r;
  // Taken before anything is stored: index i of the file stands for point offset + 1 + i, which
  // relies on new points being numbered in sequence from there. The value is kept because
  // updateOpenModel matches file points to drawing points with it.
  const int offset = pointOffset() = std::max(Drawing_Counts.highest(kPointClass), 0);
  for (;;) {
    // A fresh header each time, so a line whose code does not read is reported with 0 and not with
    // the previous record's code.
    Header h;
    const Read_Result got = readHeader(kReadUnit, h);
    if (got == Read_Result::End) return true;
    if (got == Read_Result::Failed || !readRecord(r, h, offset)) {
      sayReadError(h.code);
      return false;
    }
  }
}

}  // namespace yv::model_file

using namespace yv::model_file;

void Read_Model_File() {
  Journal_Step(0);
  std::string base = yv::fixedField(names().base, 256);
  int result = 0;
  Open_Named_File(kReadUnit, base, kFileKind, result);
  if (result != 0) return;
  // Set before the read, because readPoints stores this name in the drawing.
  names().base = yv::usedText(base);
  const int firstPoint = Drawing_Counts.first(yv::kPointClass);
  Progress_Counts_Off();
  // The result is not needed here: after a failed read the steps below still run, as the records
  // already read stay in the drawing.
  readOpenModel();
  Progress_Counts_On();
  Show_All_Class_Usage();
  Close_Unit(kReadUnit);
  Drawing_Counts.first(yv::kPointClass) = firstPoint;
  Regenerate_Display(0);
}
