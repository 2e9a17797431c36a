// The plot command's questions: where the output goes, the paper, the pen
// count, the pen names and the pen widths. A cancel of any of them but the
// first goes back to the destination question.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "output/plot_job_steps.h"
#include "output/plotter.h"
#include "output/plotter_state.h"
#include "shell/start_records.h"

namespace {
constexpr int kDestinations = 2237, kDestinationTitle = 2188;
constexpr int kPaperTitle = 991;
constexpr int kPaletteQuestion = 1007, kPenCountQuestion = 971;
constexpr int kNameTableTitle = 540, kPenWord = 1466, kNewName = 994;
constexpr int kWidthTableTitle = 981, kAutoPens = 1465, kNoWidth = 1464;
constexpr int kCancelledKind = 3;  // kinds from 3 on are a cancel
constexpr int kCellChars = 8, kNameChars = 12, kNoWidthChars = 20;
constexpr int kDialectCentred = 3, kDialectHpgl2 = 7;
constexpr double kLeastWidth = 1e-20;

bool cancelled(int kind) { return kind >= kCancelledKind; }

// A row of `cells` 8-character cells, added cell after cell to the list:
// the label in the first cell, the text in the others, broken at a blank
// where a word would straddle two cells (the list shows a blank between
// cells).
void addRow(std::vector<std::string>& list, const std::string& label, std::string text, int cells) {
  list.push_back(yv::fixedField(label, kCellChars));
  for (int c = 1; c < cells; ++c) {
    // "BLUE MEDIUM" has a letter at index 8, so the cut moves back to the blank at 4: the cells
    // become "BLUE" and "MEDIUM". A word longer than a cell is cut at 8, and text beyond the last
    // cell is dropped.
    std::size_t cut = std::min<std::size_t>(text.size(), kCellChars);
    if (cut < text.size() && text[cut] != ' ') {
      const std::size_t blank = text.rfind(' ', cut);
      if (blank != std::string::npos && blank > 0) cut = blank;
    }
    list.push_back(yv::fixedField(text.substr(0, cut), kCellChars));
    // With only blanks left the search gives npos; the minimum turns that into the text's size, so
    // the remaining cells come out blank.
    text = text.substr(std::min(text.size(), text.find_first_not_of(' ', cut)));
  }
}
}  // namespace

namespace yv::plot_job {

std::string penLabel(int k) {
  std::string label = yv::fixedField(yv::messageText(kPenWord), kCellChars);
  char digits[8];
  // The remainder keeps the number to two characters, the width that the replacement below
  // overwrites; pen 7 becomes " 7".
  std::snprintf(digits, sizeof digits, "%2d", k % 100);
  label.replace(4, 2, digits);
  return label;
}

Next askDestination() {
  static constexpr int kByItem[] = {0, plot::kDestPort, plot::kDestFile, plot::kDestBoth};
  int choice = 0, kind = 0;
  Choose_Option(choice, kDestinations, 3, kind, kDestinationTitle);
  // The range test also protects the index into kByItem, whose entry 0 is a filler because choices
  // count from 1.
  if (cancelled(kind) || choice < 1 || choice > 3) return Next::end;
  Plotter_State.destination = kByItem[choice];
  return Next::on;
}

Next askPaper() {
  Plotter_State_Record& s = Plotter_State;
  const Paper_Table_Record& papers = Paper_Table;
  Window_Message(kPaperTitle);
  std::vector<std::string> names;
  for (int i = 1; i <= papers.count; ++i) addRow(names, papers.entry[i].name, "", 1);
  int choice = 0, kind = 0;
  Choose_Name_From_List(choice, names, papers.count, 1, kind, kPaperTitle);
  if (cancelled(kind) || choice < 1 || choice > papers.count) return Next::back;
  const Paper_Entry& e = papers.entry[choice];
  s.paper_name = yv::fixedField(e.name, 16);
  s.paper_width = e.first[0];
  s.paper_height = e.first[1];
  // A V as second or third character marks an upright sheet, as in "A4V".
  s.portrait = s.paper_name[1] == 'V' || s.paper_name[2] == 'V' ? 1 : 0;
  return Next::on;
}

Next askPenCount() {
  Plotter_State_Record& s = Plotter_State;
  int answer = 0, status = 0;
  if (s.dialect == kDialectHpgl2) {
    Ask_Int(kPaletteQuestion, 0, answer, 0, plot::kPens, status);
    if (status != 0) return Next::back;
    // Zero asks for the palette: physicalPen then passes pen numbers through unchanged, and
    // askPenWidths skips its table.
    s.palette_mode = answer == 0 ? 1 : 0;
    s.plot_pens = answer == 0 ? plot::kPalettePens : answer;
    return Next::on;
  }
  // The stored count holds the previous answer once there was one.
  Ask_Int(kPenCountQuestion, s.pen_count, answer, 1, plot::kPens, status);
  if (status != 0) return Next::back;
  s.palette_mode = 0;
  s.pen_count = answer;
  s.plot_pens = answer;
  return Next::on;
}

Next askPenNames() {
  Plotter_State_Record& s = Plotter_State;
  for (;;) {
    Window_Message(kNameTableTitle);
    std::vector<std::string> rows;
    for (int k = 1; k <= s.plot_pens; ++k)
      addRow(rows, penLabel(k), std::string(yv::trimmedRight(s.pen_names[k])), 3);
    int choice = 0, kind = 0;
    Choose_Name_From_List(choice, rows, s.plot_pens, 3, kind, -kNameTableTitle);
    // Names already changed stay in Plotter_State, even though the command goes back.
    if (cancelled(kind)) return Next::back;
    if (choice < 1 || choice > s.plot_pens) return Next::on;
    std::string answer(kNameChars, ' ');
    int status = 0;
    Ask_Text(kNewName, yv::trimmedRight(s.pen_names[choice]), answer, kNameChars, status);
    if (status == 0) s.pen_names[choice] = yv::fixedField(answer, kNameChars);
  }
}

void spreadPenWidths() {
  Plotter_State_Record& s = Plotter_State;
  const int count = std::min(s.plot_pens, plot::kPens);
  for (int i = count + 1; i <= plot::kPens; ++i) {
    // Follows the last digit, as physicalPen does: with 4 pens, index 13 takes the width of pen 3,
    // while 7 lies beyond the count and takes that of pen 1. Sources are within the count, so the
    // loop never overwrites one.
    int from = (i - 1) % 10 + 1;
    if (from > count) from = 1;
    s.pen_width[i] = s.pen_width[from];
    s.pen_width_set[i] = s.pen_width_set[from];
  }
}

Next askPenWidths() {
  Plotter_State_Record& s = Plotter_State;
  const bool centred = s.dialect == kDialectCentred;
  // Set before the palette's early return, so every pen choice starts the options dialog with
  // fresh offsets; a sheet 420 wide gives -210 in the centred dialect.
  s.offset_mm[0] = centred ? -s.paper_width / 2 : 0.0;
  s.offset_mm[1] = centred ? -s.paper_height / 2 : 0.0;
  if (s.palette_mode != 0) {
    s.auto_pens = 0;
    return Next::on;
  }
  for (;;) {
    Window_Message(kWidthTableTitle);
    std::vector<std::string> rows;
    addRow(rows, yv::messageText(kAutoPens), s.auto_pens != 0 ? "[+]" : "[-]", 3);
    // The switch and this blank row come first, so pen k stands in row k + 2.
    addRow(rows, "", "", 3);
    for (int k = 1; k <= s.plot_pens; ++k) {
      std::string width;
      if (s.pen_width_set[k] != 0) {
        int length = 0;
        Real_To_Text(s.pen_width[k], width, length);
        width = width.substr(0, static_cast<std::size_t>(std::max(length, 0)));
      } else {
        width =
            std::string(yv::trimmedRight(yv::fixedField(yv::messageText(kNoWidth), kNoWidthChars)));
      }
      addRow(rows, penLabel(k), width, 3);
    }
    const int count = s.plot_pens + 2;
    int choice = 0, kind = 0;
    Choose_Name_From_List(choice, rows, count, 3, kind, -kWidthTableTitle);
    if (cancelled(kind)) return Next::back;
    // Leaving without a choice accepts the table and goes on to the steps after the loop, which a
    // cancel skips.
    if (choice < 1 || choice > count) break;
    if (choice == 1) {
      s.auto_pens = s.auto_pens != 0 ? 0 : 1;
      continue;
    }
    const int k = choice - 2;
    // The blank row would give entry 0, which holds the current pen's width and is not a pen of
    // the table.
    if (k < 1) continue;
    double width = s.pen_width[k];
    int status = 0;
    Ask_Real(kWidthTableTitle, width, width, s.auto_pens != 0 ? 0.1 : 0.0, 10.0, status);
    if (status != 0) continue;
    s.pen_width[k] = width;
    // A width of 0, possible only without automatic pens, marks the pen as unset: the table shows
    // the no-width text, and takePenWidth falls back to 0.25.
    s.pen_width_set[k] = std::abs(width) >= kLeastWidth ? 1 : 0;
  }
  spreadPenWidths();
  // Needs the final widths, since each class gets the highest-numbered pen whose width times 0.9
  // is below the class width, or else pen 1. With pens of 0.25 and 0.5, class 0.5 gets pen 2 (0.45
  // < 0.5) and class 0.35 gets pen 1.
  if (s.auto_pens != 0) Plot_Assign_Auto_Pens();
  return Next::on;
}

}  // namespace yv::plot_job
