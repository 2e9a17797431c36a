// Surface > Modify: the dialog of thirteen entries, then, for the chosen
// entry, planes picked one after another, each outline changed and written
// back between its journal records (606 before, 607 after) as one undo step.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/view_step_marks.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/work_arrays.h"
#include "display/curve_words.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "graphics/redraw_timing.h"
#include "graphics/text_bridges.h"
#include "solids/compound_entity_input.h"
#include "solids/plane_modify.h"
#include "solids/plane_modify_edits.h"
#include "solids/plane_modify_state.h"

using namespace yv::plane_modify;
namespace oe = yv::outline_edit;

namespace {

constexpr int kTitle = 2161, kFirstLabel = 1749;
constexpr int kHoleQuestion = 1351, kInsertHint = 601;
constexpr int kChoice = -6, kNumberExit = -3;
constexpr int kEnded = 2;
constexpr int kHighlight = 1, kNormal = 0;
constexpr int kRefusedKinds[] = {61, 62, 63};

// The dialog; the entry chosen (below 1: none). The frame factor is edited
// in place as entry 9.
int chooseEntry() {
  int kinds[kEntries];
  int labels[kEntries];
  double values[kEntries] = {};
  std::string texts[kEntries];
  double ranges[2 * kEntries] = {};
  for (int i = 0; i < kEntries; ++i) {
    kinds[i] = i + 1 == kFrameFactor ? kNumberExit : kChoice;
    labels[i] = kFirstLabel + i;
    texts[i] = "YN";
  }
  values[kFrameFactor - 1] = Plane_Modify_Settings.frameFactor;
  ranges[2 * (kFrameFactor - 1)] = 0.0;
  ranges[2 * (kFrameFactor - 1) + 1] = 100.0;
  int result = 0;
  Option_Dialog(kTitle, kEntries, kinds, labels, values, texts, 1, ranges, result);
  yvDlgCloseOptions();
  Plane_Modify_Settings.frameFactor = values[kFrameFactor - 1];
  return result;
}

// The entry's question before the picks; false shows the dialog again.
bool askEntryQuestion(int entry) {
  if (entry == kSymbolFrames || entry == kSymbolBoxes) {
    const int answer = Ask_Yes_No(kHoleQuestion, Plane_Modify_Settings.holeAnswer);
    if (answer < 0) return false;
    Plane_Modify_Settings.holeAnswer = answer;
  }
  if (entry == kInsertPoints) Show_Message(kInsertHint);
  return true;
}

bool marksOutline(int entry) {
  return (entry >= kInsertPoints && entry <= kHoleOfPoints) || entry >= kRemovePoint;
}

// The outline's marks live as long as the edit of one plane; a view step
// in the middle draws them again.
class Outline_Marks {
 public:
  Outline_Marks(int plane, const oe::Words& words) {
    Marked_Outline = Marked_Outline_Record{plane, {}};
    Mark_Outline_Points(words.data(), static_cast<int>(words.size()));
    View_Step_Marks.redrawMarks = [] {
      Redraw_Marked_Outline(static_cast<int>(Marked_Outline.points.size()));
    };
  }
  ~Outline_Marks() {
    Marked_Outline = Marked_Outline_Record{};
    View_Step_Marks.redrawMarks = nullptr;
  }
  Outline_Marks(const Outline_Marks&) = delete;
  Outline_Marks& operator=(const Outline_Marks&) = delete;
};

oe::Words loadWords(int n) {
  int count = 0;
  Get_Plane_Words(n, count);
  oe::Words words;
  for (int i = 1; i <= count; ++i) words.push_back(Get_Work_Int_1(i));
  while (!words.empty() && words.back() == 0) words.pop_back();
  return words;
}

// The points an outline registers its plane with: its points, the centre
// and ends of its arc pieces along circles and the points of its curves.
std::set<int> registeredPoints(const oe::Words& w) {
  std::set<int> points;
  for (int i : oe::pointIndexes(w)) {
    const std::size_t at = static_cast<std::size_t>(i);
    points.insert(std::abs(w[at]));
    if (w[at] > 0 || at + 1 >= w.size()) continue;
    const int piece = w[at + 1];
    if (oe::isCirclePiece(piece)) {
      int centre = 0, start = 0, end = 0, axis = 0, spare = 0;
      double ratio = 0;
      Get_Circle_Points(piece, centre, start, end, axis, spare, ratio);
      points.insert({centre, start, end});
    } else if (oe::isCurvePiece(piece)) {
      for (int c : yv::chainWords(Chains.curveOffset - piece)) {
        if (yv::curve_words::isPoint(c)) points.insert(std::abs(c));
        if (yv::curve_words::isArcEnd(c)) points.insert(c - yv::curve_words::kArcEndBase);
      }
    }
  }
  points.erase(0);
  return points;
}

// The new words over the plane's chain between the journal records; the
// points the old outline used and the new one does not let go of it.
void writeBack(const Edit& e, const oe::Words& old) {
  int status = 0;
  Draw_Plane_Entity(e.plane, kHighlight, status);
  int count = 0;
  Journal_Plane_Points(e.plane, count, 2);
  const std::set<int> before = registeredPoints(old), after = registeredPoints(e.words);
  for (int p : before) {
    if (after.count(p) != 0) continue;
    const int points[1] = {p};
    Remove_Point_Refs(1, points, yv::kPlaneWordBase + e.plane);
  }
  // The chain's closing 0 is written by the rewrite itself.
  const oe::Words& words = e.words;
  for (std::size_t i = 0; i < words.size(); ++i) Set_Work_Int_1(static_cast<int>(i) + 1, words[i]);
  Rewrite_Plane_Chain(e.plane, static_cast<int>(words.size()));
  Journal_Plane_Points(e.plane, count, 3);
  for (int n : e.planesToDelete) {
    Plane_Operation(n, yv::entity_mode::kFlash);
    Plane_Operation(n, yv::entity_mode::kDeleteJournalled);
  }
  Draw_Plane_Entity(e.plane, kNormal, status);
  if (redraw_is_fast() != 0) Redraw_Picture();
}

enum class Next { kSameEntry, kDialog, kEnd };

// One plane picked and edited with the entry.
Next editOnePlane(int entry) {
  int plane = 0, mode = yv::compound_input::kPlanePrompt;
  double x = 0, y = 0, z = 0;
  Pick_Plane(plane, x, y, z, mode);
  if (mode > kEnded) return Next::kDialog;
  if (plane <= 0) return Next::kSameEntry;
  const int kind = Plane_Kind(plane);
  if (std::find(std::begin(kRefusedKinds), std::end(kRefusedKinds), kind) !=
      std::end(kRefusedKinds))
    return Next::kDialog;
  Edit e;
  e.plane = plane;
  e.entry = entry;
  e.words = loadWords(plane);
  const oe::Words old = e.words;
  Outcome outcome = Outcome::kUnchanged;
  {
    std::optional<Outline_Marks> marks;
    if (marksOutline(entry)) marks.emplace(plane, e.words);
    if (!pickOutlinePoints(e)) return Next::kSameEntry;
    // The undo step holds the new points the change stores too.
    Journal_Step(0);
    outcome = changeOutline(e);
  }
  if (outcome == Outcome::kEnd) return Next::kEnd;
  if (outcome == Outcome::kChanged) writeBack(e, old);
  int status = 0;
  Draw_Plane_Entity(plane, kNormal, status);
  return Next::kSameEntry;
}

}  // namespace

void Modify_Plane_Command() {
  for (;;) {
    const int entry = chooseEntry();
    if (entry < 1 || entry > kEntries) return;
    if (entry == kFrameFactor || !askEntryQuestion(entry)) continue;
    Next next = Next::kSameEntry;
    while (next == Next::kSameEntry) next = editOnePlane(entry);
    if (next == Next::kEnd) return;
  }
}
