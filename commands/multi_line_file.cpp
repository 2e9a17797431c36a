#include "commands/multi_line_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/units.h"
#include "database/multi_line_definition.h"
#include "commands/parallel_lines.h"
#include "commands/three_item_dialog.h"
#include "console/line_attributes_prompt.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/unit_files.h"
#include "graphics/pen_state.h"
#include "graphics/text_bridges.h"
#include "graphics/toolbox_hiding.h"

namespace {

namespace ml = yv::multi_line;
namespace mf = yv::multi_line_file;

constexpr int kDialogTitle = 2155;
constexpr int kDefineLabel = 2009, kUseLabel = 2010, kJoinLabel = 2011;
constexpr int kButton = -6, kCheckBox = 1;
constexpr int kCountPrompt = 1485, kLineMessage = 1487, kCrossLineQuestion = 1480;
constexpr int kNotReadMessage = 2012, kGapTooLarge = 2013;
constexpr int kIntColumns = 12, kGapColumns = 25;
constexpr char kCountComment[] = " ##NUMBER OF LINES";

Multi_Line_Definition_Record& definition() { return Multi_Line_Definition; }

// The dialog's answer: -1 cancelled, else the item chosen (22 for OK).
int showDialog() {
  Multi_Line_Definition_Record& d = definition();
  const int kinds[3] = {kButton, kButton, kCheckBox};
  const int labels[3] = {kDefineLabel, kUseLabel, kJoinLabel};
  double values[3] = {1.0, 1.0, static_cast<double>(d.join)};
  const int result = yv::showThreeItemDialog(kDialogTitle, kinds, labels, values);
  if (result < 0) return -1;
  d.join = std::lround(values[2]) != 0 ? 1 : 0;
  return result + mf::kFirstItem - 1;
}

// Asks the count, the gaps, the cross lines and every line's attributes;
// false when the user cancelled (the definition then stays as it was).
bool askDefinition() {
  Multi_Line_Definition_Record next = definition();
  if (next.lineCount < ml::kMinLines) next.lineCount = ml::kMinLines;
  int n = 0, status = 0;
  Ask_Int(kCountPrompt, next.lineCount, n, ml::kMinLines, ml::kMaxLines, status);
  if (status != 0) return false;
  std::vector<double> gaps(next.gaps, next.gaps + ml::kMaxLines + 1);
  Ask_Parallel_Distances(n, gaps, 1, status);
  if (status == 1) return false;
  next.lineCount = n;
  for (int k = 1; k <= n; ++k) next.gaps[k] = gaps[static_cast<std::size_t>(k)];
  Restore_Attributes();
  next.capMask = 0;
  for (int k = 1; k <= n + 2; ++k) {
    int* record = next.attributes[k];
    if (k <= n) {
      Show_Message_Int(kLineMessage, k);
    } else {
      const int j = k - n;
      const int answer = Ask_Yes_No(kCrossLineQuestion + j, 0);
      if (answer < 0) return false;
      if (answer == 0) {
        for (int w = 0; w < ml::kAttributeWords; ++w) record[w] = 0;
        continue;
      }
      Show_Message(kLineMessage);
      next.capMask += j;
    }
    Ask_Line_Attributes(record[ml::kPen], record[ml::kStyle], record[ml::kColour],
                        record[ml::kAux]);
  }
  Restore_Attributes();
  definition() = next;
  return true;
}

// Writes the definition in memory to the file on the open unit; status 1
// when a record could not be written.
void writeDefinition(int unit, int& status) {
  const Multi_Line_Definition_Record& d = definition();
  const int n = d.lineCount;
  int failed = 0;
  auto put = [&](std::string_view format, std::initializer_list<yv::UnitValue> items) {
    int s = 0;
    Unit_Write_Formatted(unit, format, items, s);
    if (s != 0) failed = 1;
  };
  put("(i12,a)", {n, kCountComment});
  put("(i12)", {d.capMask});
  for (int k = 1; k <= n + 2; ++k) {
    if (k <= n) put("(f25.15,a,i4,a)", {d.gaps[k], " ##LINE", k, " GAP"});
    for (int w = 0; w < ml::kAttributeWords; ++w) put("(i12)", {d.attributes[k][w]});
    const int reserved = 0;
    put("(i12)", {reserved});
  }
  status = failed;
}

// The first line whose gap does not fit the 25 columns of its record (it
// would be written as a field that cannot be read back); 0 when all fit.
int gapThatDoesNotFit(const Multi_Line_Definition_Record& d) {
  for (int k = 1; k <= d.lineCount; ++k) {
    char field[64];
    if (std::snprintf(field, sizeof field, "%25.15f", d.gaps[k]) > kGapColumns) return k;
  }
  return 0;
}

// Define: the dialogue, then the file written and closed. False when the
// user ended the add command.
bool defineAndWrite() {
  if (!askDefinition()) return false;
  Multi_Line_Definition_Record& d = definition();
  if (const int k = gapThatDoesNotFit(d); k != 0) {
    Show_Message_Int(kGapTooLarge, k);
    return true;
  }
  int result = 0;
  Open_Unit_File(mf::kUnit, d.fileName, mf::kFileKind, result);
  if (result != 0) return true;
  int status = 0;
  writeDefinition(mf::kUnit, status);
  // Closed at once, so the file on disk is whole (or stays as it was).
  Close_Unit_File(mf::kUnit, d.fileName, result);
  return true;
}

// ---- reading ----

struct Line_Reader {
  int unit;
  int record = 0;  // the number of the record read last
  std::string line = std::string(256, ' ');
  bool next() {
    ++record;
    int status = 0;
    Unit_Read_Line(unit, line, status);
    return status == 0;
  }
  // The number in the leading columns, blanks around it allowed.
  std::string field(int columns) const {
    std::string f = line.substr(0, std::min<std::size_t>(line.size(), columns));
    const std::size_t first = f.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return f.substr(first, f.find_last_not_of(' ') - first + 1);
  }
  bool readInt(int& value) {
    if (!next()) return false;
    const std::string f = field(kIntColumns);
    if (f.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(f.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < -2147483647L || v > 2147483647L) return false;
    value = static_cast<int>(v);
    return true;
  }
  bool readReal(double& value) {
    if (!next()) return false;
    const std::string f = field(kGapColumns);
    // Decimal digits, signs, a point and an exponent only (no hexadecimal
    // numbers, infinities or not-a-number words).
    if (f.empty() || f.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    const double v = std::strtod(f.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return false;
    value = v;
    return true;
  }
};

// Reads the records into the definition; false at the first record that
// is missing or not a number, or a count outside 2 to 20.
bool readDefinition(Line_Reader& in, Multi_Line_Definition_Record& d) {
  int n = 0;
  if (!in.readInt(n) || n < ml::kMinLines || n > ml::kMaxLines) return false;
  d.lineCount = n;
  if (!in.readInt(d.capMask)) return false;
  for (int k = 1; k <= n + 2; ++k) {
    if (k <= n && !in.readReal(d.gaps[k])) return false;
    for (int w = 0; w < ml::kAttributeWords; ++w)
      if (!in.readInt(d.attributes[k][w])) return false;
    int reserved = 0;
    if (!in.readInt(reserved)) return false;
  }
  return true;
}

}  // namespace

void Read_Multi_Line_File(int& status) {
  int code = 0;
  toolbox_hiding_restore(code);
  Multi_Line_Definition_Record& d = definition();
  int result = 0;
  Open_Named_File(mf::kUnit, d.fileName, mf::kFileKind, result);
  if (result != 0) {
    status = result;
  } else {
    Rewind_Unit(mf::kUnit);
    Line_Reader in{mf::kUnit};
    Multi_Line_Definition_Record read = d;
    if (readDefinition(in, read)) {
      d = read;
      status = 0;
    } else {
      Show_Message_Int(kNotReadMessage, in.record);
      status = mf::kNotRead;
    }
    Close_Unit(mf::kUnit);
  }
  code = 1;
  toolbox_hiding_restore(code);
}

void Multi_Line_Dialog(int& status) {
  Multi_Line_Definition_Record& d = definition();
  for (;;) {
    d.on = 0;
    const int item = showDialog();
    if (item < 0) break;
    if (item == mf::kDefineItem && !defineAndWrite()) break;
    if (item != mf::kUseItem) continue;
    const int before = d.lineCount;
    int read = 0;
    Read_Multi_Line_File(read);
    if (read != 0) continue;
    d.on = 1;
    if (d.lineCount != before) d.lastEnd = d.chainStart = ml::kNone;
    yvDlgCloseOptions();
    status = 0;
    return;
  }
  yvDlgCloseOptions();
  status = 1;
}
