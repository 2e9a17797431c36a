// The answer block of the data-driven option dialog in macro recordings.
//
// A marker line (message 2603), a button record (code the text row length,
// value the dialog's result), then per item a point record (x its value,
// y 0) and a typed line of its text; kind 0 and flag 0 throughout.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/option_dialog_services.h"
#include "console/window_macro_services.h"

namespace {
constexpr int kKind = 0, kFlag = 0;

void writeLine(const std::string& text) { Write_Mex_Line(text, static_cast<int>(text.size())); }

// The text as it goes into the recording: its used part, cut to the row.
// The whole text is written (not only its first two characters), since the
// reader copies a whole row back: two characters would cut every typed
// text of the dialog short on replay.
std::string recordedText(const std::string& text, int rowLength) {
  const std::size_t row = rowLength > 0 ? static_cast<std::size_t>(rowLength) : text.size();
  return std::string(yv::trimmedRight(std::string_view(text).substr(0, row)));
}

std::size_t rowOf(const std::string& text, int rowLength) {
  return rowLength > 0 ? static_cast<std::size_t>(rowLength) : text.size();
}

bool readLine(std::string& line, int& end) {
  int error = 0;
  Read_Mex_Line(line, end, error);
  if (error != 0) end = 1;
  return end == 0;
}

}  // namespace

void Record_Dialog_Answers(int count, int rowLength, const double* values, const std::string* texts,
                           int result) {
  if (!yv::macroRecordingOn()) return;
  writeLine(
      std::string(yv::trimmedRight(yv::messageText(yv::option_dialog_services::kMarkerMessage))));
  Write_Mex_Button(rowLength, result, kKind, kFlag);
  for (int i = 0; i < count; ++i) {
    Write_Mex_Point(values[i], 0.0, kKind, kFlag);
    writeLine(recordedText(texts[i], rowLength));
  }
}

void Read_Dialog_Answers(int count, int rowLength, double* values, std::string* texts, int& result,
                         int& end) {
  end = 0;
  std::string line;
  if (!readLine(line, end)) return;  // the marker
  int code = 0, value = 0, kind = 0, flag = 0;
  Read_Mex_Key(code, value, kind, flag, end);
  if (end != 0) return;
  result = value;
  for (int i = 0; i < count; ++i) {
    double x = values[i], y = 0.0;
    Read_Mex_Point(kind, flag, x, y, end);
    if (end != 0) return;
    values[i] = x;
    if (!readLine(line, end)) return;
    const std::size_t row = rowOf(texts[i], rowLength);
    texts[i] = yv::fixedField(std::string_view(line).substr(0, std::min(row, line.size())), row);
  }
}
