// The sheet of a composition and the placing of sub-drawings on it.
#include <string>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/clear_drawing.h"
#include "database/composition_command.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "files/composed_drawing.h"
#include "shell/start_records.h"

using namespace yv::composition;

namespace {

constexpr double kSmallestWidth = 0.001;
constexpr int kOfferXY = -99;
constexpr int kChooseForReading = 0, kReadSubDrawing = 2;
constexpr int kClearQuietly = 0;
constexpr int kRemembered = -1, kNewSheet = 0, kReposition = 2;

std::string codeOf(const Paper_Entry& e) { return yv::fixedField(e.name, kPaperChars); }

// Chooses the store and the sub-drawing of the next placement; its first
// record, 0 when nothing was chosen.
int chooseSubDrawing(int mode, Sub_Drawing_Placement& p) {
  // The remembered mode opens the stored path and name without asking; if either is blank, the
  // user chooses the store and entry as in the other modes.
  int first = 0;
  if (mode == kRemembered && !yv::usedText(p.storePath).empty() && !yv::usedText(p.name).empty()) {
    if (!placementMayOpen(p)) return 0;
    std::string name = p.name;
    int st = 0;
    Store_File_State.writeIntent = 0;
    Open_Store(placementStorePath(p), 1, st);
    if (st != 0) return 0;
    Store_Directory(first, kReadSubDrawing, name, 0);
    return first;
  }
  int st = 0;
  Choose_Store_File(kChooseForReading, st);
  if (st != 0) return 0;
  p.storePath = yv::fixedField(yv::store::currentStorePath(), kPathChars);
  std::string name(kNameChars, ' ');
  Store_Directory(first, kReadSubDrawing, name, 1);
  if (first > 0) p.name = yv::fixedField(name, kNameChars);
  return first;
}

}  // namespace

namespace yv::composition {

// Entries 1 to n - 1 supply a fixed size and margins, while the last entry n keeps a size the user
// typed. The sheet size is stored only at the end, so giving up leaves the old one in place.
void setUpSheet(int mode, int& status) {
  status = 0;
  Sub_Drawing_Table_Record& t = Sub_Drawing_Table;
  const int n = Paper_Table.listLength;
  double width = t.sheetWidth, height = t.sheetHeight;
  bool found = false, userPaper = false;
  for (int i = 1; i < n && !found; ++i) {
    const Paper_Entry& e = Paper_Table.entry[i];
    if (codeOf(e) != t.paperCode) continue;
    found = true;
    width = e.first[0];
    height = e.first[1];
    // Half the unprintable part goes to each side: a sheet 210 wide with 190 printable gets (210 -
    // 190) / 2 = 10.
    t.margins[0] = (e.first[0] - e.second[0]) / 2.0;
    t.margins[1] = (e.first[1] - e.second[1]) / 2.0;
  }
  if (!found) {
    if (n >= 1 && codeOf(Paper_Table.entry[n]) == t.paperCode) {
      userPaper = true;
      // A width below kSmallestWidth counts as not yet entered, and the first paper's size stands
      // in for it.
      const Paper_Entry& own = Paper_Table.entry[n].first[0] < kSmallestWidth
                                   ? Paper_Table.entry[1]
                                   : Paper_Table.entry[n];
      width = own.first[0];
      height = own.first[1];
    } else {
      Prompt_Message_Text(kPaperNotFound, t.paperCode, kPaperChars);
      // Append, reposition and remembered placing keep the composition's present size as the
      // starting value instead.
      if (mode == kNewSheet && n >= 1) {
        width = Paper_Table.entry[1].first[0];
        height = Paper_Table.entry[1].first[1];
      }
    }
    t.margins[0] = t.margins[1] = kUserPaperMargin;
  }
  // Only mode -1 with a listed paper skips the question. A zero or negative width or height asks
  // again from the same starting size.
  if (!found || mode >= 0) {
    for (;;) {
      Prompt_Message(kAskSheetSize);
      double x = width, y = height, z = 0.0;
      int pointMode = kOfferXY, st = 0;
      Parse_Typed_Point(x, y, z, pointMode, st);
      if (st != 0) {
        status = 1;
        return;
      }
      if (x > 0.0 && y > 0.0) {
        width = x;
        height = y;
        break;
      }
    }
    // Written back so that the next sheet on this paper starts from the size just accepted.
    if (userPaper) {
      Paper_Table.entry[n].first[0] = width;
      Paper_Table.entry[n].first[1] = height;
    }
  }
  t.sheetWidth = width;
  t.sheetHeight = height;
}

}  // namespace yv::composition

void Place_Sub_Drawings(int mode) {
  Sub_Drawing_Table_Record& t = Sub_Drawing_Table;
  if (mode >= 0) Clear_Drawing(kClearQuietly);
  int status = 0;
  setUpSheet(mode, status);
  if (status != 0) return;
  const double sheet[4] = {t.margins[0], t.margins[1], t.sheetWidth, t.sheetHeight};
  const double factors[2] = {1.0, 1.0};
  // Repositioning goes straight to the choice list; the other modes place a sub-drawing first.
  bool placeOne = mode != kReposition;
  for (;;) {
    if (placeOne) {
      if (t.count >= kSlots) {
        Prompt_Message(kTooMany);
      } else {
        Prompt_Message(kPlaceSubDrawing);
        const int k = t.count + 1;
        // The slot just past the count is filled in place, so in mode -1 its path and name must
        // already be there.
        Sub_Drawing_Placement& p = t.placements[k];
        const int first = chooseSubDrawing(mode, p);
        if (first > 0) {
          // The slot counts as used while it is being placed; a failure lowers the count again and
          // the next attempt reuses it.
          t.count = k;
          p.firstRecord = first;
          // A zero scale makes Place_Sub_Drawing start from the sub-drawing's own scale.
          for (double& v : p.values) v = 0.0;
          p.viewCode = 0;
          p.viewName.assign(kNameChars, ' ');
          int st = 0;
          Place_Sub_Drawing(sheet, factors, p.values, k, p.placementCode, st, 1, p.viewCode);
          if (st != 0) --t.count;
        }
        markComposition(true);
        // The remembered mode makes one attempt and ends, whether or not it succeeded.
        if (mode == kRemembered) return;
      }
    }
    const int choice = placementChoice();
    if (choice == kPlaceAnother) {
      placeOne = true;
      continue;
    }
    // With nothing placed yet, this choice falls through and ends the loop.
    if (choice == kRepositionOne && t.count > 0) {
      int k = 0, st = 0;
      Ask_Int(kAskWhich, 1, k, 1, t.count, st);
      if (st == 0) {
        Sub_Drawing_Placement& p = t.placements[k];
        if (!placementMayOpen(p)) st = 1;
        // Each step runs only while st is 0. A repositioning that is given up leaves the count
        // alone, so the placement stays in the list.
        if (st == 0) Select_Store_Entry_By_Record(placementStorePath(p), p.firstRecord, st);
        if (st == 0)
          Place_Sub_Drawing(sheet, factors, p.values, k, p.placementCode, st, 0, p.viewCode);
      }
      placeOne = false;
      continue;
    }
    break;
  }
  if (mode == kNewSheet) {
    Edit_Pen_Labels();
    markComposition(true);
  }
}
