// The attribute value list of a composed drawing: each sub-drawing read by
// itself into the emptied database, the values of one attribute collected
// from the chosen kinds inside the user's selection, and the distinct
// values written sorted to a text file.
#include "attributes/attribute_value_list.h"

#include <cmath>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/drawing_counts.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/clear_drawing.h"
#include "database/records.h"
#include "database/numbering.h"
#include "database/selection.h"
#include "database/selection_state.h"
#include "database/sub_drawing_table.h"
#include "database/unit_files.h"
#include "files/drawing_load.h"
#include "files/sub_drawing_entry.h"
#include "geometry/drawing_scale.h"
#include "kirn/kirn_selection_builtins.h"

YV_ENGINE_RECORD(Attribute_Collection_Record, Attribute_Collection);

namespace {

using namespace yv::value_list;

constexpr int kKeepComposition = -1;  // Clear_Drawing: the composition list stays
constexpr int kUserWindow = 1;        // the user gives a box or fence
constexpr int kCancelledAbove = 2;
constexpr int kOutputUnit = yv::unit_files::kReportUnit;
constexpr int kNoQuestionKind = -4;
constexpr double kToleranceFactor = 0.001;
constexpr int kFirstClass = 1, kLastClass = 7;

// Per kind-mask bit: the entity class and the filter code that tests it.
struct Kind_Bit {
  int cls, filterCode;
};
constexpr Kind_Bit kKinds[] = {{1, 1}, {2, 2}, {4, 4}, {3, 3}, {6, 6}, {5, 75}, {7, 7}};

// The flag of the collection, down again on every way out.
class Collecting {
 public:
  Collecting() { Attribute_Collection.active = 1; }
  ~Collecting() { Attribute_Collection.active = 0; }
  Collecting(const Collecting&) = delete;
  Collecting& operator=(const Collecting&) = delete;
};

// The user's selection; false when it was cancelled.
bool takeSelection(Selection_State_Record& kept) {
  int mode = kUserWindow, key = 0, whileProgramRuns = 1;
  Kirn_Select_Window(mode, key, whileProgramRuns);
  if (key > kCancelledAbove) return false;
  kept = Selection_State;
  return true;
}

// The scales of the placement in force for its filter: the sub-drawing's
// own scale relative to the composition's base scale.
void takePlacementScale(int k, double baseScale) {
  Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  const double s = std::abs(Sub_Drawing_Table.placements[k].values[yv::composition::kScale]) /
                   (baseScale > 0 ? baseScale : 1.0);
  d.drawingScale = s;
  Scale_Line_Styles(s);
  d.displaySize = s;
  d.twiceDisplaySize = 2.0 * s;
  d.coincidenceTolerance = s * kToleranceFactor;
}

struct Collected {
  std::vector<std::string> entries;
  bool cut = false;
};

// The values of the sub-drawing now in the database; false once the list
// is full and a further value was met: the collection stops there.
bool collectSubDrawing(int kindMask, int attribute, Collected& c) {
  for (int bit = 0; bit < static_cast<int>(std::size(kKinds)); ++bit) {
    if ((kindMask & (1 << bit)) == 0) continue;
    const Kind_Bit& kind = kKinds[bit];
    const int highest = Drawing_Counts.highest(kind.cls);
    for (int n = 1; n <= highest; ++n) {
      if (Entity_Passes_Filter(kind.filterCode, n) != 0) continue;
      std::string text;
      int length = 0;
      Get_NGA(kind.cls, n, attribute, text, length);
      if (length < 1) continue;
      if (static_cast<int>(c.entries.size()) >= kMostEntries) {
        c.cut = true;
        return false;
      }
      const std::string value = text.substr(0, std::min(length, kEntryChars));
      c.entries.push_back(sortingEntry(value));
    }
  }
  return true;
}

// Every active placement in order; a sub-drawing that cannot be read ends
// the collection with what was collected so far.
void collectPlacements(int kindMask, int attribute, const Selection_State_Record& selection,
                       Collected& c) {
  const double baseScale = Drawing_Scale_Common.baseScale;
  for (int k = 1; k <= Sub_Drawing_Table.count && k <= yv::composition::kSlots; ++k) {
    if (std::signbit(Sub_Drawing_Table.placements[k].values[yv::composition::kOffsetX])) continue;
    double own = 0;
    int status = 0;
    yv::sub_drawing::readPlacementAlone(k, own, status);
    if (status != 0) break;
    Selection_State = selection;
    takePlacementScale(k, baseScale);
    const bool goOn = collectSubDrawing(kindMask, attribute, c);
    for (int cls = kFirstClass; cls <= kLastClass; ++cls) Show_Class_Usage(cls, 0);
    if (!goOn) break;
  }
}

bool writeList(std::vector<std::string>& entries, const std::string& outputName) {
  std::string name = yv::fixedField(yv::trimmedRight(outputName), 256);
  int result = 1;
  // Negative unit and kind: no question, also over an existing file.
  Open_Unit_File(-kOutputUnit, name, kNoQuestionKind, result);
  if (result != 0) return false;
  Sort_Strings(entries, static_cast<int>(entries.size()), kEntryChars, 1);
  int status = 0;
  for (std::size_t i = 0; i < entries.size() && status == 0; ++i)
    if (i == 0 || entries[i] != entries[i - 1])
      Unit_Write_Line(kOutputUnit, entryLine(entries[i]), status);
  if (status != 0) {
    Close_And_Delete_Unit(kOutputUnit);
    return false;
  }
  Close_Unit_File(kOutputUnit, std::string(yv::trimmedRight(name)), result);
  return result == 0;
}

}  // namespace

namespace yv::value_list {
std::string sortingEntry(const std::string& value) {
  std::string entry(kEntryChars, ' ');
  const std::size_t digit = value.find_first_of("0123456789");
  const std::string head = value.substr(0, std::min(digit, value.size()));
  const std::string tail = digit == std::string::npos ? "" : value.substr(digit);
  entry.replace(0, head.size(), head);
  entry.replace(entry.size() - tail.size(), tail.size(), tail);
  return entry;
}

std::string entryLine(const std::string& entry) {
  const std::size_t firstBlank = entry.find(' ');
  const std::size_t lastBlank = entry.rfind(' ');
  const std::string left = entry.substr(0, std::min(firstBlank, entry.size()));
  const std::string right = lastBlank == std::string::npos ? "" : entry.substr(lastBlank + 1);
  return " " + left + right;
}
}  // namespace yv::value_list

void Collect_Attribute_Values(int& kindMask, int& attribute, std::string& outputName, int&, int&,
                              int& result) {
  result = 0;
  Show_Message(kSubDrawingsMessage);
  if (Sub_Drawing_Table.count < 1) {
    Prompt_Message(kNothingToList);
    return;
  }
  if (yv::load::drawingHoldsEntities()) {
    Show_Message(kNotEmpty);
    if (Ask_Yes_No(kContinueQuestion, 0) != 1) return;
  }
  Selection_State_Record selection;
  if (!takeSelection(selection)) return;
  Collected c;
  {
    const Collecting collecting;
    const Drawing_Scale_Common_Record scales = Drawing_Scale_Common;
    collectPlacements(kindMask, attribute, selection, c);
    Clear_Drawing(kKeepComposition);
    Drawing_Scale_Common = scales;
    Scale_Line_Styles(scales.baseScale);
  }
  // The further values were not stored: the list says only what it holds.
  if (c.cut) Show_Message(kListCut);
  if (c.entries.empty()) return;
  if (writeList(c.entries, outputName)) result = 1;
}
