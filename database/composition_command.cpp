// The compose command and the editing of a composition.
#include "database/composition_command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "attributes/viewport_layouts.h"
#include "base/fixed_text.h"
#include "console/dialog_forms.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "shell/start_records.h"

using namespace yv::composition;

namespace {

constexpr int kSingleViewport = -1;
constexpr int kNewSheet = 0, kAppend = 1, kReposition = 2;
constexpr int kPaperNameChars = 8;
constexpr int kLabelPrefixChars = 8;
constexpr int kYesNo = 1, kReal = 3;
// Field numbers of the placement form, counted from 1. They index the value arrays directly, whose
// element 0 stays unused.
constexpr int kPlacedField = 1, kScaleSignField = 2, kYSignField = 3, kOwnPensField = 4;
constexpr int kScaleField = 5, kXField = 6, kYField = 7;
constexpr int kCloseStore = 0;

// Rounds to two decimals, halves away from zero: 12.347 becomes 1234.7, then 1235, then 12.35.
double rounded2(double v) { return std::round(v * 100.0) / 100.0; }

// The user picks line 1..n of the list; 0 nothing or cancelled.
int pickLine(std::vector<std::string>& lines, int title) {
  // The width given to the dialog is that of the first line, so callers pass lines padded to one
  // length.
  int choice = 0, result = 0;
  List_Dialog(choice, result, std::span<std::string>(lines), title, 0,
              static_cast<int>(lines.size()),
              static_cast<int>(lines.empty() ? 0 : lines.front().size()));
  return choice >= 1 && choice <= static_cast<int>(lines.size()) ? choice : 0;
}

// The paper the user chooses from the paper table; "" when none.
std::string choosePaper() {
  // The paper table counts from 1 and the vector from 0, so choice 2 returns names[1]. A kind
  // above 2 counts as no choice, even with a valid number.
  const int n = Paper_Table.listLength;
  if (n < 1) return {};
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i)
    names.push_back(yv::fixedField(Paper_Table.entry[i].name, kPaperNameChars));
  int choice = 0, kind = 0;
  Name_List_Dialog(choice, kChoosePaper, names, n, 1, 0, kind);
  if (choice < 1 || choice > n || kind > 2) return {};
  return names[static_cast<std::size_t>(choice - 1)];
}

// Placement k's store path: the user may type another one.
void askStorePath(Sub_Drawing_Placement& p) {
  const std::string name = yv::usedText(p.name), path = yv::usedText(p.storePath);
  Show_Message_Text(kAskPath, name + " " + path, static_cast<int>(name.size() + 1 + path.size()));
  std::string answer(kPathChars, ' ');
  int status = 0;
  Ask_Text(kAskPath, path, answer, kPathChars, status);
  // A blank answer keeps the old path, as does a cancelled question or the same path typed again.
  if (status == 0 && !yv::usedText(answer).empty() && yv::usedText(answer) != path)
    p.storePath = yv::fixedField(yv::usedText(answer), kPathChars);
}

// The store path and the placement form of placement k; a cancelled form changes nothing.
void editPlacement(int k) {
  Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  askStorePath(p);
  // The arrays have one element more than the form has fields, and the dialog gets them from
  // element 1. The ranges hold two numbers a field, so they are passed from element 2.
  int kinds[kFormFields + 1] = {0, kYesNo, kYesNo, kYesNo, kYesNo, kReal, kReal, kReal};
  int labels[kFormFields + 1] = {0};
  for (int i = 0; i < kFormFields; ++i) labels[i + 1] = kFormLabels[i];
  double values[kFormFields + 1] = {};
  placementFormValues(k, values);
  std::string texts[kFormFields + 1];
  const double ranges[2 * (kFormFields + 1)] = {};
  int result = 0;
  Option_Dialog(kPlacementForm, kFormFields, kinds + 1, labels + 1, values + 1, texts + 1, 1,
                ranges + 2, result);
  if (result < 0) return;
  applyPlacementForm(k, values);
  // The values are already applied here, so answering no to the removal question below still keeps
  // the new scale, offsets and pens.
  if (values[kPlacedField] != 0.0) return;
  if (Ask_Yes_No(kAskRemove, 0) == 1) {
    removePlacement(k);
  } else {
    // A placement taken off but not removed keeps its place in the table with a negative x offset:
    // 120 becomes -120. Accepting the form later with the placed field on makes it positive again,
    // because applyPlacementForm stores the absolute value.
    double& x = Sub_Drawing_Table.placements[k].values[kOffsetX];
    x = -std::fabs(x);
  }
}

}  // namespace

namespace yv::composition {

// Edit_Composition finds a placement by its position in this list, so the order is fixed: the pen
// line if there are labels, append, reposition, then the placements from 1 up. A line added before
// the placements must also be counted in fixedLines there.
std::vector<std::string> compositionListLines() {
  std::vector<std::string> lines;
  if (Sub_Drawing_Table.penLabelCount > 0) lines.emplace_back(kPenLine);
  lines.emplace_back(kAppendLine);
  lines.emplace_back(kRepositionLine);
  for (int k = 1; k <= Sub_Drawing_Table.count; ++k) {
    const Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
    std::string line = yv::fixedField(p.name, kListNameChars);
    if (p.viewCode != 0) line += " (" + yv::usedText(p.viewName) + ")";
    lines.push_back(yv::usedText(line));
  }
  // Padding to the longest line gives pickLine the equal widths it needs.
  std::size_t widest = 0;
  for (const auto& l : lines) widest = std::max(widest, l.size());
  for (auto& l : lines) l = yv::fixedField(l, widest);
  return lines;
}

// Splits signed values into a yes/no field and a size: a scale of -0.5 shows as sign field 0 and
// scale 0.5. The placed field starts at 1 even when the x offset is negative.
void placementFormValues(int k, double* values) {
  const Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  values[kPlacedField] = 1.0;
  values[kScaleSignField] = p.values[kScale] >= 0.0 ? 1.0 : 0.0;
  values[kYSignField] = p.values[kOffsetY] >= 0.0 ? 1.0 : 0.0;
  values[kOwnPensField] = hasOwnPens(k) ? 1.0 : 0.0;
  // The scale is not rounded like the offsets: at two decimals a scale of 0.002 would turn into 0.
  values[kScaleField] = std::fabs(p.values[kScale]);
  values[kXField] = rounded2(std::fabs(p.values[kOffsetX]));
  values[kYField] = rounded2(std::fabs(p.values[kOffsetY]));
}

// The reverse of placementFormValues: a y of 30 with its sign field 0 is stored as -30. Signs
// typed into the number fields are dropped, since the yes/no fields decide them. The placed field
// is left to the caller.
void applyPlacementForm(int k, const double* values) {
  Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  const double scale = std::fabs(values[kScaleField]), y = std::fabs(values[kYField]);
  p.values[kScale] = values[kScaleSignField] != 0.0 ? scale : -scale;
  p.values[kOffsetX] = std::fabs(values[kXField]);
  p.values[kOffsetY] = values[kYSignField] != 0.0 ? y : -y;
  setOwnPens(k, values[kOwnPensField] != 0.0);
}

}  // namespace yv::composition

void Compose_Drawing() {
  // Stays 1 while the command runs, so each way out has to set it back to 0, the early return
  // included.
  Sub_Drawing_Table.composing = 1;
  if (Is_Drawing_Empty() == 0) {
    Prompt_Message(kNotEmpty);
    Sub_Drawing_Table.composing = 0;
    return;
  }
  bool fresh = true;
  if (holdsComposition()) {
    // A negative answer closes the store and ends the command, 1 edits the composition held, and 0
    // falls through to a new one.
    const int answer = Ask_Yes_No(kEditExisting, 1);
    if (answer < 0) {
      Close_Store(kCloseStore);
      fresh = false;
    } else if (answer == 1) {
      Edit_Composition();
      fresh = false;
    }
  }
  if (fresh) {
    Select_Viewport_Layout(kSingleViewport);
    startNewComposition();
    Prompt_Message(kComposing);
    Prompt_Message(kChoosePaper);
    const std::string paper = choosePaper();
    // A chosen paper comes back padded to eight characters, so an empty string can only mean that
    // none was chosen.
    if (!paper.empty()) {
      Sub_Drawing_Table.paperCode = yv::fixedField(paper, kPaperChars);
      Place_Sub_Drawings(kNewSheet);
      Close_Store(kCloseStore);
    }
  }
  Sub_Drawing_Table.composing = 0;
}

void Edit_Composition() {
  for (;;) {
    // Built again on each pass, because the last choice may have removed a placement or changed
    // the number of pen labels.
    std::vector<std::string> lines = compositionListLines();
    const int choice = pickLine(lines, 0);
    if (choice == 0) return;
    // The list lines are padded, so the blanks are taken off before comparing. The append and
    // reposition texts are compared as they stand and must not end in blanks.
    const std::string line = yv::usedText(lines[static_cast<std::size_t>(choice - 1)]);
    const int fixedLines = Sub_Drawing_Table.penLabelCount > 0 ? 3 : 2;
    if (line == yv::usedText(kPenLine)) {
      Edit_Pen_Labels();
    } else if (line == kAppendLine) {
      Place_Sub_Drawings(kAppend);
    } else if (line == kRepositionLine) {
      Place_Sub_Drawings(kReposition);
    } else {
      editPlacement(choice - fixedLines);
    }
  }
}

void Edit_Pen_Labels() {
  int n = 0, status = 0;
  const int current = Sub_Drawing_Table.penLabelCount;
  Ask_Int(kAskLabelCount, current > 0 ? current : 1, n, 1, kPenLabels, status);
  if (status != 0) return;
  // The count becomes the upper bound for indexing penLabels below, so it is checked here as well
  // as in the question.
  if (n < 1 || n > kPenLabels) return;
  // Stored before a label is edited, so leaving the list at once still keeps the new count.
  // Lowering it does not clear the labels above it.
  Sub_Drawing_Table.penLabelCount = n;
  Prompt_Message(kChooseLabel);
  const std::string prefix = yv::fixedField(yv::messageText(kLabelPrefix), kLabelPrefixChars);
  for (;;) {
    std::vector<std::string> lines;
    for (int j = 1; j <= n; ++j) {
      char number[16];
      // Two places for the number keep the labels in one column: 3 gives " 3 " and 12 gives "12 ".
      std::snprintf(number, sizeof number, "%2d ", j);
      lines.push_back(prefix + number +
                      yv::fixedField(Sub_Drawing_Table.penLabels[j], kPenLabelChars));
    }
    const int j = pickLine(lines, kChooseLabel);
    if (j == 0) return;
    std::string& label = Sub_Drawing_Table.penLabels[j];
    std::string answer(kPenLabelChars, ' ');
    Ask_Text(kAskLabel, yv::usedText(label), answer, kPenLabelChars, status);
    // Unlike the store path, a blank answer is accepted here and blanks the label. A cancelled
    // question leaves the label alone and returns to the list.
    if (status == 0) label = yv::fixedField(answer, kPenLabelChars);
  }
}
