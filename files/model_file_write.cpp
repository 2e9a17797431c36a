// Writing the model exchange file: a new file of the drawing's points,
// normals, marker groups and faces, or an update of an existing file whose
// records keep their order and whose coordinates, extents and marker groups
// come from the drawing.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/unit_files.h"
#include "files/model_file.h"
#include "files/model_file_input.h"
#include "files/stored_records.h"
#include "solids/model_shading.h"

namespace yv::model_file {
namespace {

constexpr int kReadingBase = 1474, kWritingOutput = 1475;
constexpr int kOneReal = 4, kThreeReals = 12, kTwoReals = 8;
constexpr int kPlaneReversedBits = 7;

// Opens the output name on the write unit (the user confirms the name and
// the replacing or creating); false when it did not open.
bool openOutput() {
  Show_Message(kWritingOutput);
  std::string name = yv::fixedField(names().output, 256);
  int result = 0;
  Open_Unit_File(kWriteUnit, name, kFileKind, result);
  if (result != 0) return false;
  names().output = yv::usedText(name);
  return true;
}

void closeOutput() {
  int result = 0;
  Close_Unit_File(kWriteUnit, names().output, result);
}

void writeExtents(int unit, double scale) {
  double e[6];
  modelExtents(e);
  writeHeader(unit, kExtentsCode, kOneReal, 6);
  for (double v : e) writeValue(unit, v * scale);
}

// The corners of plane n in their stored order (the closing repeat of the
// first corner and the words that are no points left out).
std::vector<int> planeCorners(int n) {
  std::vector<int> corners;
  bool arcWord = false;
  for (int w : chainWords(Chains.planeOffset + n)) {
    if (arcWord) {  // the arc after a corner that begins one
      arcWord = false;
      continue;
    }
    if (w == kOutlineStop || std::abs(w) >= kOutlineFarWord || w == 0) continue;
    corners.push_back(std::abs(w));
    arcWord = w < 0;
  }
  if (corners.size() > 1 && corners.back() == corners.front()) corners.pop_back();
  return corners;
}

void writeFaces(int unit) {
  const int planes = std::max(Drawing_Counts.highest(kPlaneClass), 0);
  writeHeader(unit, kFacesCode, 0, planes);
  for (int n = 1; n <= planes; ++n) {
    const Plane_Record r = yv::drawing::storedPlane(n);
    const int style = r.w[plane::kStyle];
    if (style == plane::kFree) {
      writeFaceHeader(unit, 0, 0);  // a free plane number: a face without corners
      continue;
    }
    std::vector<int> corners = planeCorners(n);
    const int flags = static_cast<int>((static_cast<unsigned>(style) >> 16) & 0xFFFFu);
    if ((flags & kPlaneReversedBits) != 0) std::reverse(corners.begin(), corners.end());
    writeFaceHeader(unit, static_cast<int>(corners.size()),
                    Model_File_Pen_Map(Pen_Of_Style_Word(style & 0xFFFF)));
    for (int p : corners) writeIndex(unit, p - 1);
  }
}

void writeNewFile(const Marker_Groups& groups) {
  int unit = kWriteUnit;
  const int points = std::max(Drawing_Counts.highest(kPointClass), 0);
  writeExtents(unit, kOutputScale);
  writeHeader(unit, kPointsCode, kThreeReals, points);
  for (int p = 1; p <= points; ++p) {
    double x = 0, y = 0, z = 0;
    if (Point_Exists(p) == 0) Get_Point_Xyz(p, x, y, z);
    x *= kOutputScale;
    y *= kOutputScale;
    z *= kOutputScale;
    int index = p - 1;
    Write_Model_Point(unit, x, y, z, index);
  }
  writeHeader(unit, kNormalsCode, kThreeReals, points);
  for (int p = 1; p <= points; ++p) {
    double n[3] = {0, 0, 0};
    if (Model_Point_Normal(p, n[0], n[1], n[2])) {
      const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      for (double& c : n) c = length > 0 ? c / length : 0.0;
    }
    Write_Model_Vector(unit, n[0], n[1], n[2]);
  }
  writeHeader(unit, kTextureCode, kTwoReals, points);
  for (int p = 1; p <= points; ++p) {
    double u = 0, v = 0, none = kTwoValues;
    Write_Model_Vector(unit, u, v, none);
  }
  writeGroups(unit, kHandlesCode, groups.handles);
  writeGroups(unit, kAttachCode, groups.attachments);
  if (!groups.hits.empty()) writeGroups(unit, kHitCode, groups.hits);
  writeFaces(unit);
}

// ---- the update

struct Updater {
  Marker_Groups groups;
  int missing = 0;  // file points that are no longer in the drawing
};

// A data block's lines: each read with `wanted` numbers and written by
// `write`; false (after the message) when one does not read.
template <class Write>
bool copyLines(const Header& h, int wanted, Write write) {
  for (int k = 1; k <= h.count; ++k) {
    double v[3] = {0, 0, 0};
    if (readNumbers(kReadUnit, wanted, v) != Read_Result::Done) {
      sayReadError(h.code);
      return false;
    }
    write(k, v);
  }
  return true;
}

bool dropGroupLines(const Header& h) {
  const int lines = h.size == kThreeReals ? 3 : 4;
  for (long long k = 0; k < static_cast<long long>(h.count) * lines; ++k) {
    if (skipLine(kReadUnit) != Read_Result::Done) {
      sayReadError(h.code);
      return false;
    }
  }
  return true;
}

bool updateRecord(Updater& u, const Header& h) {
  int unit = kWriteUnit;
  switch (h.code) {
    case kPointsCode:
      writeHeader(unit, h.code, h.size, h.count);
      return copyLines(h, 3, [&](int k, double* v) {
        const long long p = static_cast<long long>(pointOffset()) + k;
        if (p <= Drawing_Counts.highest(kPointClass) && Point_Exists(static_cast<int>(p)) == 0)
          Get_Point_Xyz(static_cast<int>(p), v[0], v[1], v[2]);
        else
          ++u.missing;  // the file's own coordinates stay
        Write_Model_Vector(unit, v[0], v[1], v[2]);
      });
    case kNormalsCode:
      writeHeader(unit, h.code, h.size, h.count);
      return copyLines(h, 3, [&](int, double* v) { Write_Model_Vector(unit, v[0], v[1], v[2]); });
    case kTextureCode:
      writeHeader(unit, h.code, h.size, h.count);
      return copyLines(h, 2, [&](int, double* v) {
        double none = kTwoValues;
        Write_Model_Vector(unit, v[0], v[1], none);
      });
    case kExtentsCode:
      for (int k = 0; k < h.count; ++k) {
        if (skipLine(kReadUnit) != Read_Result::Done) {
          sayReadError(h.code);
          return false;
        }
      }
      writeExtents(unit, 1.0);
      return true;
    case kHandlesCode:
      if (!dropGroupLines(h)) return false;
      writeGroups(unit, kHandlesCode, u.groups.handles);
      return true;
    case kHitCode: return dropGroupLines(h);  // written after the attachment groups
    case kAttachCode:
      if (!dropGroupLines(h)) return false;
      writeGroups(unit, kAttachCode, u.groups.attachments);
      if (!u.groups.hits.empty()) writeGroups(unit, kHitCode, u.groups.hits);
      return true;
    case kFaceCode:
      if (!h.hasPen) {
        sayReadError(h.code);
        return false;
      }
      writeFaceHeader(unit, h.count, h.pen);
      return copyLines(h, 1, [&](int, double* v) {
        int index = 0;
        if (wholeNumber(v[0], index))
          writeIndex(unit, index);
        else
          writeValue(unit, v[0]);
      });
    case kFacesCode: writeHeader(unit, h.code, h.size, h.count); return true;
    default:
      // A record of a kind this program does not know is left out whole,
      // its lines with it.
      for (int k = 0; k < h.count; ++k) {
        if (skipLine(kReadUnit) != Read_Result::Done) {
          sayReadError(h.code);
          return false;
        }
      }
      return true;
  }
}

void sayMissingPoints(int missing) {
  if (missing == 0) return;
  const std::string text = std::to_string(missing) +
                           " points of the model file are no longer in the drawing: their "
                           "coordinates are kept as the file had them.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}

}  // namespace

bool updateOpenModel() {
  Updater u;
  u.groups = collectMarkerGroups();
  bool whole = true;
  for (;;) {
    Header h;
    const Read_Result r = readHeader(kReadUnit, h);
    if (r == Read_Result::End) break;
    if (r == Read_Result::Failed) sayReadError(h.code);
    if (r == Read_Result::Failed || !updateRecord(u, h)) {
      whole = false;
      break;
    }
  }
  sayMissingPoints(u.missing);
  return whole;
}

}  // namespace yv::model_file

using namespace yv::model_file;

void Write_Model_File() {
  Shade_And_Output_Model(-1);
  takeNamesFromDrawing();
  if (!openOutput()) return;
  const Marker_Groups groups = collectMarkerGroups();
  writeNewFile(groups);
  closeOutput();
}

void Update_Model_File() {
  takeNamesFromDrawing();
  Show_Message(kReadingBase);
  std::string base = yv::fixedField(names().base, 256);
  int result = 0;
  Open_Named_File(kReadUnit, base, kFileKind, result);
  if (result != 0) return;
  names().base = yv::usedText(base);
  names().output = outputNameFor(names().base, names().output);
  if (!openOutput()) {
    Close_Unit(kReadUnit);
    return;
  }
  Rewind_Unit(kReadUnit);
  updateOpenModel();
  Close_Unit(kReadUnit);
  closeOutput();
}
