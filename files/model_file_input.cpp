// The line reader of the model exchange file: every line read whole and
// taken apart here, so that a line that is not what its record needs stops
// the read with a message instead of being taken for something else.
#include "files/model_file_input.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/units.h"
#include "console/prompt_line.h"

namespace yv::model_file {
namespace {

constexpr int kLineChars = 256;
constexpr int kReadErrorMessage = 101;

Read_Result readLine(int unit, std::string& line) {
  std::string field(kLineChars, ' ');
  int status = 0;
  Unit_Read_Line(unit, field, status);
  if (status < 0) return Read_Result::End;
  if (status != 0) return Read_Result::Failed;
  line = field;
  return Read_Result::Done;
}

bool separator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\r' || c == '\0'; }

// The numbers of a line (blanks or commas between them); false when a field
// is not a finite number.
bool numbersOf(const std::string& line, std::vector<double>& out) {
  const char* p = line.c_str();
  for (;;) {
    while (*p != '\0' && separator(*p)) ++p;
    if (*p == '\0') return true;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p || !std::isfinite(v) || !separator(*end)) return false;
    out.push_back(v);
    p = end;
  }
}

}  // namespace

bool wholeNumber(double v, int& n) {
  if (!(v >= -2e9 && v <= 2e9) || v != std::floor(v)) return false;
  n = static_cast<int>(v);
  return true;
}

Read_Result readHeader(int unit, Header& h) {
  std::string line;
  const Read_Result r = readLine(unit, line);
  if (r != Read_Result::Done) return r;
  std::vector<double> v;
  const bool numbers = numbersOf(line, v);
  int words[4] = {0, 0, 0, 0};
  // The code, when it reads, names the record in the message.
  if (!v.empty() && wholeNumber(v[0], words[0])) h.code = words[0];
  if (!numbers || v.size() < 3) return Read_Result::Failed;
  for (std::size_t i = 0; i < v.size() && i < 4; ++i)
    if (!wholeNumber(v[i], words[i])) return Read_Result::Failed;
  h = Header{words[0], words[1], words[2], words[3], v.size() >= 4};
  if (h.count < 0) return Read_Result::Failed;
  return Read_Result::Done;
}

Read_Result readNumbers(int unit, int wanted, double* values) {
  std::string line;
  const Read_Result r = readLine(unit, line);
  if (r != Read_Result::Done) return r;
  std::vector<double> v;
  if (!numbersOf(line, v) || v.size() < static_cast<std::size_t>(wanted))
    return Read_Result::Failed;
  for (int i = 0; i < wanted; ++i) values[i] = v[static_cast<std::size_t>(i)];
  return Read_Result::Done;
}

Read_Result skipLine(int unit) {
  std::string line;
  return readLine(unit, line);
}

void sayReadError(int code) { Show_Message_Int(kReadErrorMessage, code); }

}  // namespace yv::model_file
