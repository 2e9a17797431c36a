#pragma once
// The lines of the enquiry reports: each one a formatted write of fixed
// layout into the one 256-character report line (rewritten whole, blank
// after what the layout reaches), then put out as a line of the message
// window (or of the prompt line while the window does not collect).
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/units.h"

struct Report_Line_Record {
  static constexpr int kWidth = 256;
  std::string text = std::string(kWidth, ' ');
};
extern Report_Line_Record Report_Line_Buffer;

// Message n in an 80-character field, and the length of its text within
// the first width characters with trailing blanks cut (at least 1).
void Message_Label(int n, std::string& field, int width, int& length);

namespace yv::report {
inline constexpr int kLabelWidth = 30;
inline constexpr char kTab = '\t';
// The label of message n as Message_Label cuts it.
std::string label(int n, int width = kLabelWidth);
// A formatted write of the layout into the report line; the status of the
// write (0 done).
int write(std::string_view format, std::initializer_list<yv::UnitValue> items);
// The report line put out as one line.
void putLine();
// write, then putLine.
void put(std::string_view format, std::initializer_list<yv::UnitValue> items);
// A coordinate as the reports show it: the stored one plus the coordinate
// offset of axis 0 (x), 1 (y) or 2 (z).
double shown(double stored, int axis);
}  // namespace yv::report
