/*
 * Answers are written to a macro recording as text lines, one number per line after a marker line,
 * and are read back in the same order through Answer_Reader. The readers treat the caller's values
 * as defaults, so an answer that cannot be read keeps what the caller passed in. Each record and
 * replay pair must keep the same order, because only the marker is labelled.
 */
#include "console/dialog_answer_records.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "console/macro_state.h"
#include "console/messages.h"
#include "base/fixed_text.h"

namespace {

constexpr int kSubcommandMarker = 2600, kViewMarker = 2603, kLayoutMarker = 2604;

// Trailing blanks are cut here because next() compares the marker with a line trimmed the same
// way.
std::string markerText(int message) {
  return std::string(yv::trimmedRight(yv::messageText(message)));
}

void writeLine(const std::string& text) { Write_Mex_Line(text, static_cast<int>(text.size())); }

// Seventeen significant digits let strtod give back the identical double.
void writeReal(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  writeLine(text);
}

// Reads the answers after the marker (a missing marker is no fault: the
// first line is then the first answer). A line that is no number leaves its
// answer as it was.
class Answer_Reader {
 public:
  explicit Answer_Reader(int marker) : marker_(markerText(marker)) {}
  // Returns false only when the recording has ended. Text such as "abc" still uses up its line and
  // returns true with value untouched.
  bool next(double& value) {
    std::string line;
    if (!read(line)) return false;
    // Only the first line is compared with the marker; on a match the answer comes from the line
    // after it.
    if (first_ && yv::trimmedRight(line) == marker_ && !read(line)) return false;
    first_ = false;
    char* stop = nullptr;
    errno = 0;
    const double v = std::strtod(line.c_str(), &stop);
    if (stop != line.c_str() && errno == 0 && std::isfinite(v)) value = v;
    return true;
  }
  int end = 0;

 private:
  bool read(std::string& line) {
    int error = 0;
    Read_Mex_Line(line, end, error);
    // A read error counts as the end of the recording, so callers have one condition to test.
    if (error != 0) end = 1;
    return end == 0;
  }
  std::string marker_;
  bool first_ = true;
};

}  // namespace

void Record_View_Dialog_Answers(const double* angles, const double* eye, const double* up,
                                int result) {
  if (!yv::macroRecordingOn()) return;
  writeLine(markerText(kViewMarker));
  for (const double* triple : {angles, eye, up})
    for (int i = 0; i < 3; ++i) writeReal(triple[i]);
  writeLine(std::to_string(result));
}

void Replay_View_Dialog_Answers(double* angles, double* eye, double* up, int& result, int& end) {
  Answer_Reader reader(kViewMarker);
  for (double* triple : {angles, eye, up})
    for (int i = 0; i < 3; ++i)
      if (!reader.next(triple[i])) {
        // The result is the last line, so stopping here leaves it as the caller set it.
        end = reader.end;
        return;
      }
  double r = result;
  if (reader.next(r)) result = static_cast<int>(r);
  end = reader.end;
}

void Record_Layout_Answers(const int* answers) {
  if (!yv::macroRecordingOn()) return;
  writeLine(markerText(kLayoutMarker));
  for (int i = 0; i < kScreenLayoutAnswers; ++i) writeLine(std::to_string(answers[i]));
}

void Replay_Layout_Answers(int* answers, int& end) {
  Answer_Reader reader(kLayoutMarker);
  for (int i = 0; i < kScreenLayoutAnswers; ++i) {
    // Starting from the old answer makes an unreadable line store the same number again. The limit
    // below lies within the range of a 32-bit int, so the conversion is defined.
    double v = answers[i];
    if (!reader.next(v)) break;
    // Out-of-range numbers of a damaged recording stay as they were.
    if (std::fabs(v) < 2.0e9) answers[i] = static_cast<int>(v);
  }
  end = reader.end;
}

void Record_Subcommand_Marker() {
  if (yv::macroRecordingOn()) writeLine(markerText(kSubcommandMarker));
}
