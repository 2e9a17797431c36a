// The measure tokens of the bill of materials: an attribute text such as
// "#LINL" or "#CIRA2.5" stands for a length, area or height measured on the
// entity that carries it, times the factor after the token's fifth letter.
#include <cmath>
#include <string>

#include "attributes/circle_measures.h"
#include "attributes/enquiry_picks.h"
#include "commands/bill_of_materials.h"
#include "console/conversions.h"
#include "console/text_utils.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/curve_drawing.h"
#include "display/plane_measurement.h"
#include "symbols/file_name_case.h"
#include "symbols/symbol_text_queries.h"

namespace {

constexpr int kTokenChars = 30;  // the part of the text compared and read
constexpr int kLineClass = 2, kCurveClass = 3, kCircleClass = 4, kSymbolClass = 5, kPlaneClass = 6;

// The token of each class (classes 2 to 6).
constexpr const char* kTokens[] = {"", "", "#LIN", "#CUR", "#CIR", "#SYM", "#PLA"};

double curveLength(int n) {
  double length = 0.0;
  Curve_Length(n, length);
  return length;
}

double circleMeasure(int n, char letter) {
  double length = 0.0, area = 0.0;
  Circle_Length_Area(n, length, area);
  return letter == 'A' ? area : length;
}

double symbolMeasure(int n, char letter) {
  if (letter == 'H') {
    Load_Symbol(n);
    return std::abs(Current.symbol.rec.dbl(yv::symbol::kHeight));
  }
  double width = 0, height = 0, x = 0, y = 0, z = 0;
  Symbol_Text_Extent(n, 0, width, height, x, y, z);
  return letter == 'W' ? std::abs(width) : std::abs(width * height);
}

double planeMeasure(int n, char letter) {
  double area = 0.0, perimeter = 0.0;
  int status = 0;
  Plane_Area(n, area, perimeter, status);
  if (status != 0) return 0.0;
  return letter == 'A' ? area : perimeter;
}

// The letters each class measures by; another fifth letter is no token.
bool measures(int cls, char letter) {
  switch (cls) {
    case kLineClass:
    case kCurveClass: return letter == 'L';
    case kCircleClass: return letter == 'A' || letter == 'L';
    case kSymbolClass: return letter == 'H' || letter == 'W' || letter == 'A';
    case kPlaneClass: return letter == 'A' || letter == 'P';
    default: return false;
  }
}

double measured(int cls, int n, char letter) {
  switch (cls) {
    case kLineClass: return yv::enquiry::linePlanLength(n);
    case kCurveClass: return curveLength(n);
    case kCircleClass: return circleMeasure(n, letter);
    case kSymbolClass: return symbolMeasure(n, letter);
    default: return planeMeasure(n, letter);
  }
}

}  // namespace

void Bom_Measure_Token(int cls, int n, std::string& text) {
  if (cls < kLineClass || cls > kPlaneClass) return;
  std::string head = text.substr(0, kTokenChars);
  head.resize(kTokenChars, ' ');
  Upcase_File_Name(head, kTokenChars);
  const int used = Len_Trim(head);
  const std::string token = kTokens[cls];
  if (used <= static_cast<int>(token.size()) || head.compare(0, token.size(), token) != 0) return;
  const char letter = head[token.size()];
  if (!measures(cls, letter)) return;
  double value = measured(cls, n, letter);
  if (used > static_cast<int>(token.size()) + 1) {
    double factor = 0.0;
    int status = -1;  // silent: a factor that does not read is left out
    Text_To_Real(std::string_view(head).substr(token.size() + 1, used - token.size() - 1), factor,
                 status);
    if (status == 0) value *= factor;
  }
  std::string number(20, ' ');
  int length = 0;
  Real_To_Text(value, number, length);
  text = number.substr(0, static_cast<std::size_t>(length));
}
