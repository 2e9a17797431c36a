#include "console/print_trace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "base/engine_trace.h"
#include "base/units.h"
#include "console/click_waits.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/text_work_buffer.h"

namespace {

constexpr std::size_t kBufferChars = yv::kTextWorkBufferChars;
constexpr int kLineChars = 256;

// Where a writer's label is measured from and where its values go:
// columns after the label's used length L (column L + offset), shown with
// Put_Message_Line (256 characters) or Put_Message_Line_2 (512).
enum class Shown { line, line2 };
struct Trace_Layout {
  int labelFrom;
  Shown shown;
  std::array<int, 4> offsets;  // 0: no further field
};
const Trace_Layout kInt{71, Shown::line, {2}};
const Trace_Layout kTwoInts{63, Shown::line, {2, 15}};
// "(a,3i12)" and "(a,4i12)": the fields right after the label.
const Trace_Layout kThreeInts{43, Shown::line, {1, 13, 25}};
const Trace_Layout kFourInts{31, Shown::line, {1, 13, 25, 37}};
const Trace_Layout kIntText{512, Shown::line2, {2, 11}};
const Trace_Layout kIntReal{511, Shown::line2, {2, 11}};
const Trace_Layout kIntTwoReals{512, Shown::line2, {2, 11, 27}};
const Trace_Layout kIntThreeReals{512, Shown::line2, {2, 11, 27, 44}};
const Trace_Layout kReal{512, Shown::line2, {2}};
const Trace_Layout kTwoReals{512, Shown::line2, {2, 19}};
const Trace_Layout kThreeReals{512, Shown::line2, {2, 19, 36}};
const Trace_Layout kFourReals{512, Shown::line2, {2, 17, 32, 47}};

// Text_Text: the label cut to 60, the first line 220 columns, then pieces
// of 200 characters.
constexpr int kPairLabelLimit = 60;
constexpr int kPairFirstColumns = 220;
constexpr std::size_t kPairPiece = 200;

int widthOf(std::string_view text) { return static_cast<int>(text.size()); }

// One value under a Fortran edit descriptor, as an internal write gives it.
template <typename Value>
std::string edited(const char* format, int width, const Value& value) {
  std::string field(static_cast<std::size_t>(width), ' ');
  int status = 0;
  Text_Write_Formatted(field, format, {value}, status);
  return field;
}

// The real forms by magnitude: the first row whose bound the value's
// magnitude passes.
struct Real_Form {
  double above;
  const char* format16;
  const char* format14;
};
constexpr Real_Form kRealForms[] = {
    {1000000.0, "(g16.6)", "(g14.6)"},
    {100.0, "(f16.2)", "(f14.2)"},
    {1.0, "(f16.4)", "(f14.4)"},
    {-1.0, "(f16.6)", "(f14.6)"},
};
const Real_Form& realForm(double x) {
  const double a = std::fabs(x);
  for (const Real_Form& f : kRealForms)
    if (a > f.above) return f;
  return kRealForms[std::size(kRealForms) - 1];
}

std::string real16(double x) {
  std::string t;
  Format_Trace_Real_16(x, t);
  return t;
}
std::string real14(double x) {
  std::string t;
  Format_Trace_Real_14(x, t);
  return t;
}
std::string int8(int i) { return edited("(i8)", 8, i); }
std::string int12(int i) { return edited("(i12)", 12, i); }

// The label's used length from its first `from` characters (an all-blank
// label counts one blank), cut to the limit.
int labelLength(std::string_view label, int from, int limit = kBufferChars) {
  return std::min(Len_Trim(label, std::min(from, widthOf(label))), limit);
}

// The work buffer blank, then `text` from 1-based column `column` on (cut
// at the buffer's end).
void put(std::size_t column, std::string_view text) {
  if (column < 1 || column > kBufferChars) return;
  const std::size_t n = std::min(text.size(), kBufferChars - (column - 1));
  std::copy_n(text.begin(), n, Text_Work_Buffer.text.chars + (column - 1));
}

// The line in the buffer: the label's used part, then each field at its
// column.
void compose(const Trace_Layout& layout, std::string_view label,
             std::initializer_list<std::string> fields) {
  Text_Work_Buffer.text.clear();
  const int l = labelLength(label, layout.labelFrom);
  put(1, label.substr(0, static_cast<std::size_t>(l)));
  auto offset = layout.offsets.begin();
  for (const std::string& field : fields) {
    if (offset == layout.offsets.end() || *offset == 0) break;
    put(static_cast<std::size_t>(l + *offset++), field);
  }
}

// Steps every line shares: the message collection suspended around the
// line, so it goes straight to the message line.
void showBuffer(Shown shown) {
  const std::string_view line = Text_Work_Buffer.text.view();
  if (shown == Shown::line)
    Put_Message_Line(line, kLineChars);
  else
    Put_Message_Line_2(line, static_cast<int>(kBufferChars));
}
void showComposed(const std::function<void()>& showLines) {
  Suspend_Message_Window(0);
  showLines();
  Suspend_Message_Window(1);
}

// A line shown without the diversion test and the wait.
void showTrace(const Trace_Layout& layout, std::string_view label,
               std::initializer_list<std::string> fields) {
  if (Print_Trace_Off() != 0) return;
  showComposed([&] {
    compose(layout, label, fields);
    showBuffer(layout.shown);
  });
}

// A print-trace line: its ftrace twin while diverted, else the line shown
// and a click awaited.
void printTrace(const std::function<void()>& twin, const std::function<void()>& show) {
  if (Print_Trace_Off() != 0) return;
  if (Print_Trace_To_File() != 0) {
    twin();
    return;
  }
  show();
  Wait_For_Click();
}
void printTrace(const Trace_Layout& layout, std::string_view label,
                std::initializer_list<std::string> fields, const std::function<void()>& twin) {
  printTrace(twin, [&] { showTrace(layout, label, fields); });
}

}  // namespace

void Format_Trace_Real_16(double x, std::string& text) {
  text = edited(realForm(x).format16, 16, x);
}

void Format_Trace_Real_14(double x, std::string& text) {
  text = edited(realForm(x).format14, 14, x);
}

void Print_Trace_Text(std::string_view text) {
  printTrace([&] { Trace_Text(text, widthOf(text)); },
             [&] {
               showComposed([&] {
                 Text_Work_Buffer.text.clear();
                 put(1, text.substr(0, std::min<std::size_t>(text.size(), kLineChars)));
                 showBuffer(Shown::line);
               });
             });
}

void Print_Trace_Text_Text(std::string_view label, std::string_view text) {
  printTrace([&] { Trace_Text_Text(label, widthOf(label), text, widthOf(text)); },
             [&] {
               const int l = labelLength(label, kBufferChars, kPairLabelLimit);
               const std::string_view body = text.substr(
                   0, static_cast<std::size_t>(Len_Trim(text, std::min<int>(widthOf(text), 512))));
               const auto line = [](std::string_view head, std::string_view piece) {
                 Text_Work_Buffer.text.clear();
                 put(1, head);
                 put(head.size() + 2, piece);
                 showBuffer(Shown::line2);
               };
               showComposed([&] {
                 std::size_t take = std::min<std::size_t>(
                     body.size(), static_cast<std::size_t>(kPairFirstColumns - l));
                 line(label.substr(0, static_cast<std::size_t>(l)), body.substr(0, take));
                 for (std::size_t at = take; at < body.size(); at += take) {
                   take = std::min(body.size() - at, kPairPiece);
                   line("$", body.substr(at, take));
                 }
               });
             });
}

void Print_Trace_Int(std::string_view label, int i) {
  printTrace(kInt, label, {edited("(i16)", 16, i)},
             [&] { Trace_Text_Int(label, widthOf(label), i); });
}

void Print_Trace_Two_Ints(std::string_view label, int i, int j) {
  printTrace(kTwoInts, label, {int12(i), int12(j)},
             [&] { Trace_Text_Two_Ints(label, widthOf(label), i, j); });
}

void Print_Trace_Three_Ints(std::string_view label, int i, int j, int k) {
  printTrace(kThreeInts, label, {int12(i), int12(j), int12(k)},
             [&] { Trace_Text_Three_Ints(label, widthOf(label), i, j, k); });
}

void Print_Trace_Four_Ints(std::string_view label, int i, int j, int k, int l) {
  printTrace(kFourInts, label, {int12(i), int12(j), int12(k), int12(l)},
             [&] { Trace_Text_Four_Ints(label, widthOf(label), i, j, k, l); });
}

void Print_Trace_Int_Text(std::string_view label, int i, std::string_view text) {
  printTrace(kIntText, label, {int8(i), std::string(text)},
             [&] { Trace_Text_Text_Int(label, widthOf(label), text, widthOf(text), i); });
}

void Print_Trace_Int_Real(std::string_view label, int i, double x) {
  printTrace(kIntReal, label, {int8(i), real16(x)},
             [&] { Trace_Text_Int_Real(label, widthOf(label), i, x); });
}

void Print_Trace_Int_Two_Reals(std::string_view label, int i, double x, double y) {
  printTrace(kIntTwoReals, label, {int8(i), real16(x), real16(y)},
             [&] { Trace_Text_Int_Two_Reals(label, widthOf(label), i, x, y); });
}

void Print_Trace_Int_Three_Reals(std::string_view label, int i, double x, double y, double z) {
  printTrace(kIntThreeReals, label, {int8(i), real16(x), real16(y), real16(z)},
             [&] { Trace_Text_Int_Three_Reals(label, widthOf(label), i, x, y, z); });
}

void Show_Trace_Real(std::string_view label, double x) { showTrace(kReal, label, {real16(x)}); }

void Show_Trace_Two_Reals(std::string_view label, double x, double y) {
  showTrace(kTwoReals, label, {real16(x), real16(y)});
}

void Show_Trace_Three_Reals(std::string_view label, double x, double y, double z) {
  showTrace(kThreeReals, label, {real16(x), real16(y), real16(z)});
}

void Show_Trace_Four_Reals(std::string_view label, double a, double b, double c, double d) {
  showTrace(kFourReals, label, {real14(a), real14(b), real14(c), real14(d)});
}

void Print_Trace_Real(std::string_view label, double x) {
  printTrace([&] { Trace_Text_Real(label, widthOf(label), x); },
             [&] { Show_Trace_Real(label, x); });
}

void Print_Trace_Two_Reals(std::string_view label, double x, double y) {
  printTrace([&] { Trace_Text_Two_Reals(label, widthOf(label), x, y); },
             [&] { Show_Trace_Two_Reals(label, x, y); });
}

void Print_Trace_Three_Reals(std::string_view label, double x, double y, double z) {
  printTrace([&] { Trace_Text_Three_Reals(label, widthOf(label), x, y, z); },
             [&] { Show_Trace_Three_Reals(label, x, y, z); });
}

void Print_Trace_Four_Reals(std::string_view label, double a, double b, double c, double d) {
  printTrace([&] { Trace_Text_Four_Reals(label, widthOf(label), a, b, c, d); },
             [&] { Show_Trace_Four_Reals(label, a, b, c, d); });
}
