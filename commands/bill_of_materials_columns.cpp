// The column definitions of the bill of materials control file: per column
// a title record "(A)", then one list-directed read of width, second
// number, code, decimals and factor (a slash ends the list early).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/units.h"
#include "commands/bill_of_materials.h"

namespace {

namespace bom = yv::bom;

constexpr double kTinyFactor = 1e-20;

// "(F20.0)" with the decimals written into its sixth character.
std::string numericFormat(int decimals) {
  std::string format = "(F20.0)";
  std::string digit(1, ' ');
  int status = 0;
  Text_Write_Formatted(digit, "(I1)", {decimals}, status);
  format[5] = digit[0];
  return format;
}

}  // namespace

void Read_Bom_Columns(int unit, std::vector<Bom_Column>& columns, Bom_Columns_End& end) {
  columns.clear();
  for (;;) {
    Bom_Column c;
    int status = 0;
    Unit_Read_Formatted(unit, "(A)", {c.title}, status);
    if (status != 0) {
      end = status < 0 ? Bom_Columns_End::EndOfFile : Bom_Columns_End::Unreadable;
      return;
    }
    // The slash of a short list leaves the numbers after it as they are.
    Unit_Read_List(unit, {c.width, c.second, c.code, c.decimals, c.factor}, status);
    if (status != 0) {
      end = status < 0 ? Bom_Columns_End::Short : Bom_Columns_End::Unreadable;
      return;
    }
    // A width below 1 would overlap the columns before it.
    if (c.width < 1) {
      end = Bom_Columns_End::WidthBelowOne;
      return;
    }
    if (!std::isfinite(c.factor) || std::abs(c.factor) < kTinyFactor) c.factor = 1.0;
    if (c.numeric()) {
      c.decimals = std::min(c.decimals, bom::kMostDecimals);
      c.format = numericFormat(c.decimals);
    }
    if (!columns.empty()) {
      const Bom_Column& before = columns.back();
      c.start = before.start + before.width;
    }
    // Widths are compared as long long: a huge width must not wrap round.
    if (static_cast<long long>(c.start) + c.width >= bom::kLineChars + 1) {
      end = Bom_Columns_End::TooWide;
      return;
    }
    columns.push_back(c);
  }
}
