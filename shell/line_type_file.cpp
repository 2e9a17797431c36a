// The built-in line types and DEFLINE.YVA.
#include <algorithm>
#include <string>
#include <vector>

#include "base/units.h"
#include "console/prompt_line.h"
#include "shell/start_file_units.h"
#include "shell/start_files.h"
#include "shell/start_records.h"

namespace {

using yv::start::kStartUnit;

struct BuiltInType {
  double length;
  std::vector<double> segments;
};

// Types 1 to 18: pattern length and segments as fractions of it.
const BuiltInType kBuiltIn[yv::start::kLineTypes] = {
    {3.0, {0.025, 0.95, 0.025}},
    {5.0, {0.25, 0.21, 0.08, 0.21, 0.25}},
    {3.0, {0.32, 0.36, 0.32}},
    {6.0, {0.32, 0.36, 0.32}},
    {10.0, {0.22, 0.11, 0.04, 0.11, 0.04, 0.11, 0.04, 0.11, 0.22}},
    {10.0, {0.27, 0.13, 0.2, 0.13, 0.27}},
    {5.0, {0.225, 0.55, 0.225}},
    {10.0, {0.27, 0.12, 0.05, 0.12, 0.05, 0.12, 0.27}},
    {20.0, {1.0}},
    {20.0, {0, 0.25, 0.5, 0.25, 0}},
    {20.0, {0, 1.0, 0}},
    {10.0, {1.0}},
    {10.0, {0, 0.25, 0.5, 0.25, 0}},
    {10.0, {0, 1.0, 0}},
    {5.0, {1.0}},
    {5.0, {0, 0.25, 0.5, 0.25, 0}},
    {5.0, {0, 1.0, 0}},
    {0.0, {}},
};
constexpr double kStyleWidths[yv::start::kStyleWidths] = {0.25, 0.35, 0.5, 0.7, 1.0, 1.5, 2.0, 3.0};

bool readReal(double& x) {
  int status = 0;
  Unit_Read_List(kStartUnit, {x}, status);
  return status == 0;
}
bool readInt(int& n) {
  int status = 0;
  Unit_Read_List(kStartUnit, {n}, status);
  return status == 0;
}

// One group after its type number; false when a line is missing or does not
// read (the type keeps what was read of it).
bool readGroup(int type) {
  Line_Type_Defaults_Record& t = Line_Type_Defaults;
  double length = 0.0, unused = 0.0;
  int unusedInt = 0, count = 0;
  if (!readReal(length)) return false;
  t.patternLength[type] = length;
  int status = 0;
  Unit_Read_List(kStartUnit, {unused}, status);
  if (status == 0) Unit_Read_List(kStartUnit, {unused}, status);
  if (status == 0) Unit_Read_List(kStartUnit, {unusedInt}, status);
  if (status == 0) Unit_Read_List(kStartUnit, {unused}, status);
  if (status != 0 || !readInt(count)) return false;
  const int kept = std::clamp(count, 0, yv::start::kMaxSegments);
  for (int k = 0; k < yv::start::kMaxSegments; ++k) t.segments[type][k] = 0.0;
  t.segmentCount[type] = 0;
  for (int k = 0; k < count; ++k) {
    double segment = 0.0;
    if (!readReal(segment)) return false;
    if (k < kept) {
      t.segments[type][k] = segment;
      t.segmentCount[type] = k + 1;
    }
  }
  if (count > yv::start::kMaxSegments) {
    const std::string name = "DEFLINE.YVA";
    Prompt_Message_Text(yv::kTooManySegmentsMessage, name, static_cast<int>(name.size()));
  }
  return true;
}

}  // namespace

void Default_Line_Types() {
  Line_Type_Defaults = Line_Type_Defaults_Record();
  Line_Type_Defaults_Record& t = Line_Type_Defaults;
  for (int type = 1; type <= yv::start::kLineTypes; ++type) {
    const BuiltInType& b = kBuiltIn[type - 1];
    t.patternLength[type] = b.length;
    t.segmentCount[type] = static_cast<int>(b.segments.size());
    for (std::size_t k = 0; k < b.segments.size(); ++k) t.segments[type][k] = b.segments[k];
  }
  for (int k = 0; k < yv::start::kStyleWidths; ++k) t.styleWidths[k] = kStyleWidths[k];
}

void RDDEF1() {
  Default_Line_Types();
  Line_Type_Defaults_Record& t = Line_Type_Defaults;
  if (yv::start::openStartFile("DEFLINE.YVA")) {
    // The widths of the line-style codes: a width that does not read ends
    // the file there, the built-in widths of the rest stand.
    bool widths = true;
    for (int k = 0; k < yv::start::kStyleWidths && widths; ++k) {
      double w = 0.0;
      widths = readReal(w);
      if (widths) t.styleWidths[k] = w;
    }
    int type = 0;
    while (widths && readInt(type) && type >= 1 && type <= yv::start::kLineTypes) {
      if (!readGroup(type)) break;
    }
    Close_Unit(kStartUnit);
  }
  for (int type = 1; type <= yv::start::kLineTypes; ++type)
    t.patternLengthCopy[type] = t.patternLength[type];
}
