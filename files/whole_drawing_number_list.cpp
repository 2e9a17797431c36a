// Lists of numbers held as text: the point numbers of plane attributes
// renumbered as a drawing is read or saved, and old angle codes.
#include <cmath>
#include <cstring>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "files/save_numbering.h"
#include "files/whole_drawing.h"
#include "symbols/merge_placement.h"
#include "symbols/symbol_services.h"

YV_ENGINE_RECORD(Number_List_Record, Number_List);

namespace {

using namespace yv::number_list;

constexpr int kOldAngleFirst = 3000100, kOldAngleLast = 3000500;
constexpr int kAngleBase = 3010000, kAngleStep = 100;

std::string listText() {
  const std::string t(Number_List.text, kTextChars);
  return std::string(yv::trimmedRight(t));
}

// The whole number nearest to v, halves away from zero.
int rounded(double v) {
  if (!(std::fabs(v) < 2e9)) return 0;
  return static_cast<int>(std::lround(v));
}

bool inDrawing(int n) { return n >= 1 && n <= Drawing_Counts.highest(yv::kPointClass); }

// The number point n of the list has now.
int renumbered(int mode, int n) {
  return mode == kRead ? n + Number_List.loadPointOffset
                       : yv::drawing::newNumber(yv::kPointClass, n);
}

// Inside a referenced drawing that is drawn rather than kept, numbers of
// points mean nothing: the points are given by their coordinates.
bool asCoordinates() { return Refsym_Level() != 0 && Reference_Read_Flags.singleInstance == 0; }

std::string realText(double v) {
  std::string t;
  int length = 0;
  Real_To_Text(v, t, length);
  return t.substr(0, static_cast<std::size_t>(length));
}

std::string intText(int v) {
  std::string t;
  int length = 0;
  Int_To_Text(v, t, length);
  return t.substr(0, static_cast<std::size_t>(length));
}

// Points of three reals from number 1 on, joined by ",".
std::string pointsText(int points) {
  std::string out;
  for (int i = 1; i <= 3 * points; ++i) {
    if (i > 1) out += ',';
    out += realText(Number_List.numbers[i]);
  }
  return out;
}

void pointInto(int n, int at) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(n, x, y, z);
  Number_List.numbers[at] = x;
  Number_List.numbers[at + 1] = y;
  Number_List.numbers[at + 2] = z;
}

// The coordinate points of the list through the placement of the read.
void placePoints(int points) {
  for (int k = 0; k < points; ++k) {
    double* p = &Number_List.numbers[1 + 3 * k];
    Transform_Read_Point(p[0], p[1], p[2]);
  }
}

void setText(std::string& text, int& length, const std::string& value) {
  text = yv::fixedField(value, std::max<std::size_t>(text.size(), value.size()));
  length = static_cast<int>(value.size());
}

}  // namespace

void Parse_Number_List() {
  Number_List.count = 0;
  std::string work = listText();
  while (!yv::trimmedRight(work).empty() && Number_List.count < kMostNumbers) {
    const std::size_t comma = work.find(',');
    const std::string part = work.substr(0, comma);
    work = comma == std::string::npos ? std::string() : work.substr(comma + 1);
    double value = 0;
    int status = -1;
    Text_To_Real(part, value, status);
    if (status != 0) return;
    Number_List.numbers[++Number_List.count] = value;
  }
}

void Format_Number_List(int mode, int code, std::string& text, int& length) {
  if (code != kOnePoint && code != kTwoPoints) return;
  const std::string given =
      text.substr(0, static_cast<std::size_t>(std::max(0, std::min<int>(length, text.size()))));
  std::memset(Number_List.text, ' ', sizeof Number_List.text);
  std::memcpy(Number_List.text, given.data(), std::min(given.size(), sizeof Number_List.text));
  Parse_Number_List();
  const int count = Number_List.count;
  double* v = Number_List.numbers;
  if (code == kOnePoint) {
    if (count == 1) {
      int n = rounded(v[1]);
      if (!inDrawing(n)) {
        v[1] = v[2] = v[3] = 0;
        setText(text, length, pointsText(1));
        return;
      }
      n = renumbered(mode, n);
      if (!asCoordinates()) {
        setText(text, length, intText(n));
        return;
      }
      pointInto(n, 1);
      setText(text, length, pointsText(1));
      return;
    }
    if (mode == kWrite || count < 3) return;
    placePoints(1);
    setText(text, length, pointsText(1));
    return;
  }
  if (count == 2) {
    int a = rounded(v[1]), b = rounded(v[2]);
    if (!inDrawing(a) || !inDrawing(b)) {
      setText(text, length, "0");
      return;
    }
    a = renumbered(mode, a);
    b = renumbered(mode, b);
    if (!asCoordinates()) {
      setText(text, length, intText(a) + "," + intText(b));
      return;
    }
    pointInto(a, 1);
    pointInto(b, 4);
    setText(text, length, pointsText(2));
    return;
  }
  // Coordinates of two or three points; a save leaves them as they are.
  if (mode == kWrite || count < 6) return;
  const int points = count >= 9 ? 3 : 2;
  placePoints(points);
  setText(text, length, pointsText(points));
}

void Convert_Old_Angle_Code(int& code) {
  if (code >= kOldAngleFirst && code <= kOldAngleLast)
    code = kAngleBase + kAngleStep * (code - kOldAngleFirst);
}
