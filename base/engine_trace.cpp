#include "base/engine_trace.h"

#include <algorithm>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "base/units.h"

namespace {
constexpr std::size_t kTraceNameChars = 256;
constexpr std::size_t kScratchWidth = 256;

// The writers of one line: the label limit and the format of each. A second
// format takes over when the cut label is longer than longLabel.
enum Writer {
  kText,
  kThreeTexts,
  kInt,
  kTextInt,
  kTwoInts,
  kThreeInts,
  kFourInts,
  kFiveInts,
  kSixInts,
  kReal,
  kRealPrecise,
  kTwoReals,
  kThreeReals,
  kFourReals,
  kFiveReals,
  kIntReal,
  kIntTwoReals,
  kIntThreeReals,
};
struct Line_Form {
  std::size_t labelLimit;
  const char* format;
  std::size_t longLabel = kScratchWidth;
  const char* longFormat = nullptr;
};
constexpr Line_Form kForms[] = {
    {64, "(a)"},
    {26, "(a,' ',a,' ',a)"},
    {48, "(a,' ',i15)"},
    {30, "(a,' ',a,i15)"},
    {48, "(a,' ',2i15)"},
    {48, "(a,' ',3i10)"},
    {38, "(a,' ',4i10)"},
    {38, "(a,' ',5i8)"},
    {30, "(a,' ',6i8)"},
    {48, "(a,g20.6)"},
    {40, "(a,f34.17)"},
    {48, "(a,g16.4,g16.4)"},
    {40, "(a,3g20.9)", 20, "(a,3g13.3)"},
    {30, "(a,f12.3,f12.3,f12.3,f12.3)"},
    {15, "(a,5g13.3)"},
    {48, "(a,i8,f16.4)"},
    {40, "(a,i8,2f16.4)"},
    {40, "(a,i8,3f16.4)"},
};

// Text_Text wraps its text: a label of up to 38 characters, the first line
// 72 columns, continuation lines 70 characters after "$ ".
constexpr std::size_t kPairLabelLimit = 38;
constexpr std::size_t kFirstLineColumns = 72;
constexpr std::size_t kContinuationColumns = 70;
// The second and third texts of Three_Texts and the text of Text_Text_Int.
constexpr std::size_t kThreeTextsLimit = 26;
constexpr std::size_t kTextIntLimit = 30;

// The used part of a text given with its length, as the 256-character
// scratch field holds it, cut to the limit: trailing blanks cut, an
// all-blank text one blank.
std::string used(std::string_view text, int length, std::size_t limit = kScratchWidth) {
  const std::size_t n =
      std::min({static_cast<std::size_t>(std::max(length, 0)), text.size(), kScratchWidth});
  std::string u(yv::trimmedRight(text.substr(0, n)));
  if (u.empty()) u = " ";
  if (u.size() > limit) u.resize(limit);
  return u;
}

bool tracing() { return Trace_Switches.ftraceLevel > 0; }

// One formatted record on the trace unit: the cut label, then the values.
template <typename... Values>
void traceLine(Writer writer, std::string_view label, int length, const Values&... values) {
  if (!tracing()) return;
  const Line_Form& form = kForms[writer];
  const std::string head = used(label, length, form.labelLimit);
  const char* format =
      form.longFormat != nullptr && head.size() > form.longLabel ? form.longFormat : form.format;
  int status = 0;
  Unit_Write_Formatted(Trace_Switches.unit, format, {yv::UnitValue(head), yv::UnitValue(values)...},
                       status);
}
}  // namespace

void Trace_Text(std::string_view text, int length) {
  if (!tracing()) return;
  traceLine(kText, text, length);
  // Reading the line back leaves it on the disk and the file after it.
  int status = 0;
  std::string scratch(kScratchWidth, ' ');
  Backspace_Unit(Trace_Switches.unit, status);
  if (status == 0) Unit_Read_Line(Trace_Switches.unit, scratch, status);
}

void Trace_Text_Text(std::string_view label, int labelLength, std::string_view text,
                     int textLength) {
  if (!tracing()) return;
  const std::string head = used(label, labelLength, kPairLabelLimit);
  const std::string body = used(text, textLength);
  const int unit = Trace_Switches.unit;
  int status = 0;
  std::size_t take = std::min(body.size(), kFirstLineColumns - head.size());
  Unit_Write_Formatted(unit, "(a,' ',a)", {head, body.substr(0, take)}, status);
  for (std::size_t at = take; at < body.size() && status == 0; at += take) {
    take = std::min(body.size() - at, kContinuationColumns);
    Unit_Write_Formatted(unit, "(a,' ',a)", {std::string("$"), body.substr(at, take)}, status);
  }
}

void Trace_Three_Texts(std::string_view label, int labelLength, std::string_view second,
                       int secondLength, std::string_view third, int thirdLength) {
  traceLine(kThreeTexts, label, labelLength, used(second, secondLength, kThreeTextsLimit),
            used(third, thirdLength, kThreeTextsLimit));
}

void Trace_Text_Int(std::string_view label, int labelLength, int i) {
  traceLine(kInt, label, labelLength, i);
}

void Trace_Text_Text_Int(std::string_view label, int labelLength, std::string_view text,
                         int textLength, int i) {
  traceLine(kTextInt, label, labelLength, used(text, textLength, kTextIntLimit), i);
}

void Trace_Text_Two_Ints(std::string_view label, int labelLength, int i, int j) {
  traceLine(kTwoInts, label, labelLength, i, j);
}

void Trace_Text_Three_Ints(std::string_view label, int labelLength, int i, int j, int k) {
  traceLine(kThreeInts, label, labelLength, i, j, k);
}

void Trace_Text_Four_Ints(std::string_view label, int labelLength, int i, int j, int k, int l) {
  traceLine(kFourInts, label, labelLength, i, j, k, l);
}

void Trace_Text_Five_Ints(std::string_view label, int labelLength, int i, int j, int k, int l,
                          int m) {
  traceLine(kFiveInts, label, labelLength, i, j, k, l, m);
}

void Trace_Text_Six_Ints(std::string_view label, int labelLength, int i, int j, int k, int l, int m,
                         int n) {
  traceLine(kSixInts, label, labelLength, i, j, k, l, m, n);
}

void Trace_Text_Real(std::string_view label, int labelLength, double x) {
  traceLine(kReal, label, labelLength, x);
}

void Trace_Text_Real_Precise(std::string_view label, int labelLength, double x) {
  traceLine(kRealPrecise, label, labelLength, x);
}

void Trace_Text_Two_Reals(std::string_view label, int labelLength, double x, double y) {
  traceLine(kTwoReals, label, labelLength, x, y);
}

void Trace_Text_Three_Reals(std::string_view label, int labelLength, double x, double y, double z) {
  traceLine(kThreeReals, label, labelLength, x, y, z);
}

void Trace_Text_Four_Reals(std::string_view label, int labelLength, double a, double b, double c,
                           double d) {
  traceLine(kFourReals, label, labelLength, a, b, c, d);
}

void Trace_Text_Five_Reals(std::string_view label, int labelLength, double a, double b, double c,
                           double d, double e) {
  traceLine(kFiveReals, label, labelLength, a, b, c, d, e);
}

void Trace_Text_Int_Real(std::string_view label, int labelLength, int i, double x) {
  traceLine(kIntReal, label, labelLength, i, x);
}

void Trace_Text_Int_Two_Reals(std::string_view label, int labelLength, int i, double x, double y) {
  traceLine(kIntTwoReals, label, labelLength, i, x, y);
}

void Trace_Text_Int_Three_Reals(std::string_view label, int labelLength, int i, double x, double y,
                                double z) {
  traceLine(kIntThreeReals, label, labelLength, i, x, y, z);
}

void Trace_Text_Flag(std::string_view text, int width, int flag) {
  if (!tracing()) return;
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(width, 0)), text.size());
  int status = 0;
  Unit_Write_List(Trace_Switches.unit, {text.substr(0, n), yv::UnitValue::logical(flag)}, status);
}

void Delay_Loop() {
  // volatile: the count is the delay, so it is never folded away.
  volatile double x = 2.0;
  for (int i = 0; i < 1000000; ++i) x = x + 1.0;
}

void Open_Ftrace_File() {
  // In the directory for writable files; while none is set, in the work
  // directory (never the root of a drive).
  std::string folder = yv::secondDir().empty() ? yv::workDir() : yv::secondDir();
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  std::string name = folder + "ftrace.txt";
  if (name.size() > kTraceNameChars) name.resize(kTraceNameChars);
  int error = 0;
  Open_Unit(Trace_Switches.unit, name, error);
}

void Start_Traces() {
  Trace_Switches.flagWord = 0;
  readTraceSwitches(Trace_Switches.ftraceLevel, Trace_Switches.printTrace);
  if (Trace_Switches.ftraceLevel != 0) Open_Ftrace_File();
}
