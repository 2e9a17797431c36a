// The symbol usage table: for each tabulated symbol file, the characters
// used by the shown symbols inside the selection, with their count and the
// area they cover, or each occurrence with its place and size.
#include <array>
#include <cmath>
#include <string>

#include "attributes/report_lines.h"
#include "attributes/symbol_angle.h"
#include "attributes/symbol_report_names.h"
#include "attributes/symbol_text.h"
#include "attributes/symbol_usage_table.h"
#include "console/text_utils.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "console/drawing_counts.h"
#include "database/file_name_forms.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "database/symbol_record.h"
#include "database/text_file_display.h"
#include "database/visibility.h"
#include "symbols/symbol_files.h"
#include "symbols/text_extents.h"

namespace yv::symbol_tables {

namespace {

constexpr int kHeadingLabel = 2822;
constexpr int kFirstTabulatedFile = 2;

namespace rp = yv::report;

struct Usage {
  std::array<std::array<int, kCharacters + 1>, kLastTabulatedFile + 1> count{};
  std::array<std::array<double, kCharacters + 1>, kLastTabulatedFile + 1> area{};
};

// A symbol the table looks at: shown, inside the selection, with its font,
// size and text.
struct Counted {
  int file = 0;
  double x = 0, y = 0, z = 0, height = 0, ratio = 0;
  int direction = 0;
  std::string text;
};

bool countedSymbol(int n, Counted& s) {
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  if (r.w[yv::symbol::kCode] == 0 || Is_Entity_Hidden(yv::kSymbolClass, n) != 0) return false;
  s.x = r.dbl(yv::symbol::kPosition);
  s.y = r.dbl(yv::symbol::kPosition + 2);
  s.z = r.dbl(yv::symbol::kPosition + 4);
  if (Position_Outside_Selection(s.x, s.y, s.z) != 0) return false;
  s.file = std::abs(r.w[yv::symbol::kCode]) >> 16;
  s.height = r.dbl(yv::symbol::kHeight);
  s.ratio = r.dbl(yv::symbol::kWidthRatio);
  s.direction = r.w[yv::symbol::kDirection];
  Symbol_Text(n, s.text, 0);
  s.text.resize(static_cast<std::size_t>(Len_Trim(s.text)));
  return true;
}

template <class Visit>
void eachCountedSymbol(Visit visit) {
  int first = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  Counted s;
  for (int n = std::max(first, 1); n <= last; ++n)
    if (countedSymbol(n, s)) visit(s);
}

// The symbol index of a character (code - 31), 0 outside codes 32 to 127.
int indexOf(char ch) {
  const int c = static_cast<unsigned char>(ch) - 31;
  return c >= 1 && c <= kCharacters ? c : 0;
}

Usage countUsage() {
  Usage u;
  eachCountedSymbol([&](const Counted& s) {
    if (s.file < kFirstTabulatedFile || s.file > kLastTabulatedFile) return;
    for (const char ch : s.text) {
      const int c = indexOf(ch);
      if (c == 0) continue;
      ++u.count[s.file][c];
      u.area[s.file][c] += std::abs(s.height * s.ratio * s.height);
    }
  });
  return u;
}

// The name of character c in the current font ("" when it has no entry).
std::string characterName(int c) {
  const Symbol_File_Image_Record& im = Symbol_File_Image;
  if (im.metrics[c - 1] == 0 && im.offsets[c - 1] == 0) return {};
  std::string name = yv::symbolLabel(im, c);
  return std::string(yv::trimmedRight(name));
}

// The share of a grid cell character c's width takes.
double widthShare(int c) {
  const int grid = Symbol_File_Image.layout % 256 - 1;
  return Char_Width_Units(c) * 0.01 / (grid > 0 ? grid : 1);
}

std::string name8(const std::string& name) {
  std::string field = name;
  field.resize(8, ' ');
  return field;
}

// Counts a line towards the page; true when the user stops the file.
bool pageStopped(int& counter) {
  int answer = 0;
  Count_Listing_Line(counter, answer);
  return answer != 0;
}

void summaryLines(Output& out, const Usage& u, int f) {
  int counter = 0;
  for (int c = 1; c <= kCharacters && !out.failed; ++c) {
    if (u.count[f][c] <= 0) continue;
    const std::string name = characterName(c);
    if (name.empty()) continue;
    if (pageStopped(counter)) return;
    out.line("(1x,a8,1x,i9,1x,f22.6)", {name8(name), u.count[f][c], u.area[f][c] * widthShare(c)});
  }
}

void detailLines(Output& out, int f) {
  int counter = 0;
  bool stopped = false;
  eachCountedSymbol([&](const Counted& s) {
    if (stopped || out.failed || s.file != f) return;
    const double angle = yv::symbol_report::textAngle(s.direction);
    for (const char ch : s.text) {
      const int c = indexOf(ch);
      if (c == 0) continue;
      const std::string name = characterName(c);
      if (name.empty()) continue;
      if (pageStopped(counter)) {
        stopped = true;
        return;
      }
      out.line("(1x,a8,5g14.6)", {name8(name), rp::shown(s.x, 0), rp::shown(s.y, 1), s.height,
                                  std::abs(s.height * s.ratio) * widthShare(c), angle});
      if (out.failed) return;
    }
  });
}

}  // namespace

void usageTable(Output& out, bool details) {
  Usage u;
  if (!details) u = countUsage();
  const int last = std::min(Symbol_File_Table.count, kLastTabulatedFile);
  for (int f = kFirstTabulatedFile; f <= last && !out.failed; ++f) {
    const std::string& fileName = Symbol_File_Table.names[f];
    if (yv::trimmedRight(fileName).empty()) continue;
    // A file that cannot be read keeps the font that is current.
    int status = 0, number = 0;
    Load_Symbol_File(fileName, -1, status, number);
    out.blank();
    out.line("(1x,a,1x,a)", {rp::label(kHeadingLabel), yv::symbol_report::shortened(fileName)},
             Record::AfterEmpty);
    if (out.failed) return;
    if (details)
      detailLines(out, f);
    else
      summaryLines(out, u, f);
  }
}

}  // namespace yv::symbol_tables
