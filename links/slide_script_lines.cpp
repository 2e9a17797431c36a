// What each line of a slide-show script is, and the start label a script
// name may carry ("YSH_TRIP##PART2.TXT" plays YSH_TRIP.TXT from its line
// "##PART2"; "YSH_TRIP##3.TXT" from the third line after "##START").
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "console/conversions.h"
#include "links/slide_show_script.h"

using namespace yv::slide_script;

namespace {

constexpr char kEndOfFileMark = 26;
constexpr std::size_t kLabelChars = 20;
constexpr std::size_t kExtensionChars = 4;
constexpr std::string_view kLabelMark = "##";
constexpr std::string_view kStartLine = "##START";
constexpr std::string_view kSkip = "~~SKIP", kNoSkip = "~~NOSKIP", kRewind = "~~REWIND";
constexpr std::string_view kDirective = "~~";

bool beginsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string::npos; }

// The label as the search compares it: 20 characters, upper case.
std::string labelField(std::string_view label) {
  return yv::fixedField(yv::upperCase(yv::trimmedRight(label)), kLabelChars);
}

}  // namespace

void Split_Start_Label(const std::string& name, std::string& fileName, std::string& label,
                       int& count, int& hasLabel) {
  const std::string used = yv::usedText(name);
  fileName = used;
  label.clear();
  count = 0;
  hasLabel = 0;
  if (used.size() < kLabelMark.size() + kExtensionChars + 1) return;
  const std::size_t extension = used.size() - kExtensionChars;
  // The last "##" before the extension: a "YSH#" name may hold a "#" of
  // its own just before it.
  const std::size_t at = used.rfind(kLabelMark, extension - kLabelMark.size() - 1);
  if (at == std::string::npos) return;
  const std::string text = used.substr(at + kLabelMark.size(), extension - at - kLabelMark.size());
  // A "##" in a folder's name is no label.
  if (text.find_first_of("\\/") != std::string::npos) return;
  fileName = used.substr(0, at) + used.substr(extension);
  label = yv::usedText(yv::fixedField(yv::upperCase(text), kLabelChars));
  hasLabel = 1;
  int value = 0, status = -1;
  Text_To_Int(label, value, status);
  if (status == 0 && value > 0) count = value;
}

void Skip_To_Start_Label(Slide_Script_File& script, const std::string& label, int count,
                         int& found) {
  found = 0;
  std::string line;
  int status = kLineRead;
  if (count > 0) {
    for (int left = count - 1; left > 0;) {
      script.next(line, status);
      if (status != kLineRead) return;
      if (line.empty() || line[0] != kEndOfFileMark) --left;
    }
    found = 1;
    return;
  }
  const std::string wanted = labelField(label);
  for (;;) {
    script.next(line, status);
    if (status != kLineRead) return;
    if (beginsWith(line, kLabelMark) && labelField(line.substr(kLabelMark.size())) == wanted) {
      found = 1;
      return;
    }
  }
}

Line_Kind Classify_Script_Line(std::string& line, int& skipping) {
  line = yv::usedText(line);
  if (!line.empty() && line[0] == kEndOfFileMark) return Line_Kind::Passed;
  if (beginsWith(line, kStartLine)) return Line_Kind::StartLabel;
  if (blank(line) || line[0] == '#') return Line_Kind::Passed;
  line = yv::upperCase(line);
  if (skipping != 0) {
    if (!beginsWith(line, kNoSkip)) return Line_Kind::Passed;
    skipping = 0;
    return Line_Kind::NoSkip;
  }
  if (beginsWith(line, kSkip)) {
    skipping = 1;
    return Line_Kind::Skip;
  }
  if (beginsWith(line, kNoSkip)) return Line_Kind::NoSkip;
  if (beginsWith(line, kRewind)) return Line_Kind::Rewind;
  if (beginsWith(line, kDirective)) return Line_Kind::Directive;
  return Line_Kind::Step;
}
