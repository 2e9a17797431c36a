/*
 * Report text is formatted into one shared line buffer and then put out from it, so a write has to
 * come before putLine, and another write in between replaces the line. Message labels are built
 * apart from that buffer, in strings of their own.
 */
#include "attributes/report_lines.h"

#include <algorithm>

#include "base/engine_reset.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "database/records.h"

YV_ENGINE_RECORD(Report_Line_Record, Report_Line_Buffer);

void Message_Label(int n, std::string& field, int width, int& length) {
  field.assign(80, ' ');
  const std::string text = yv::messageText(n);
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 80), field.begin());
  const int w = std::clamp(width, 1, 80);
  // The lower bound of 1 makes a blank message come out as a single blank, never as an empty
  // label. A width of 200 is measured as 80 and a width of 0 as 1.
  length = std::max(1, Len_Trim(std::string_view(field).substr(0, static_cast<std::size_t>(w))));
}

namespace yv::report {

std::string label(int n, int width) {
  std::string field;
  int length = 0;
  Message_Label(n, field, width, length);
  return field.substr(0, static_cast<std::size_t>(length));
}

int write(std::string_view format, std::initializer_list<yv::UnitValue> items) {
  int status = 0;
  Report_Line_Buffer.text.assign(Report_Line_Record::kWidth, ' ');
  Text_Write_Formatted(Report_Line_Buffer.text, format, items, status);
  return status;
}

void putLine() {
  const std::string& t = Report_Line_Buffer.text;
  Put_Message_Line(t, Len_Trim(t));
}

void put(std::string_view format, std::initializer_list<yv::UnitValue> items) {
  write(format, items);
  putLine();
}

double shown(double stored, int axis) { return stored + Current.coordinateOffset[axis]; }

}  // namespace yv::report
