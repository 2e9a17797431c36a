// The listing of a composed drawing in the message window.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "console/conversions.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "files/composed_drawing.h"
#include "files/confined_names.h"
#include "graphics/axes_icon.h"

using namespace yv::composition;

namespace {

constexpr int kCodeMessage = 661, kSheetMessage = 662, kPensMessage = 646;
constexpr int kHeading = 1235, kColumns = 1236, kMissing = 679, kViewNote = 3555;
constexpr int kNegativeScale = 3384, kNegativeY = 1237, kOwnPensNote = 1238;
constexpr int kCollect = 2, kShowAndWait = 1, kNoIcon = 0;
constexpr int kNameColumns = 40, kLongNameChars = 64;
// Larger magnitudes are listed as 0, which also bounds the width of the printed columns.
constexpr double kShownLimit = 1e10;
constexpr int kOwnFrame = -1;

// Drops the sign, because in a placement the sign of a value is a mark and not part of its size:
// -2.5 is listed as 2.5.
double shown(double v) {
  const double m = std::fabs(v);
  return m > kShownLimit ? 0.0 : m;
}

// Whether the sub-drawing of placement k is still in its store. Looking
// does not make the placement's folder the folder of the stores chosen next.
bool stillStored(Sub_Drawing_Placement& p) {
  const std::string folder = File_Name_Folders.currentStore;
  int words[kNameWords];
  // The name is packed four characters to a word, so it must reach at least to the start of the
  // last word; substr throws when its start lies past the end.
  for (int i = 0; i < kNameWords; ++i)
    words[i] = yv::store::textWord(std::string_view(p.name).substr(4 * i, 4));
  int first = 0, status = 0;
  Find_Store_Entry(yv::composition::placementStorePath(p), words, first, status);
  File_Name_Folders.currentStore = folder;
  if (status != 0 || first <= 0) return false;
  // Only a successful lookup refreshes the record number; a failed one leaves the old value.
  p.firstRecord = first;
  return true;
}

}  // namespace

namespace yv::composition {

// Joins store and entry with a bar: PLANT.DTA and PUMP give PLANT|PUMP. The ending is matched in
// capitals only.
std::string placementName(const Sub_Drawing_Placement& p) {
  std::string store = yv::usedText(p.storePath);
  if (store.size() >= 4 && store.compare(store.size() - 4, 4, ".DTA") == 0)
    store.resize(store.size() - 4);
  return store + "|" + yv::usedText(p.name);
}

bool placementMayOpen(const Sub_Drawing_Placement& p) {
  const Sub_Drawing_Table_Record& t = Sub_Drawing_Table;
  // Without a home folder there is nothing to confine the placement to, so no question is asked.
  if (t.homeFolder.empty()) return true;
  return yv::confine::mayOpen(yv::hostFileName(placementStorePath(p)), t.homeFolder,
                              t.homeStore.empty() ? t.homeFolder : t.homeStore);
}

// Besides building the text, this changes the table: a placement whose entry is gone is marked
// inactive, and found ones get their record number renewed.
std::vector<std::string> listingLines() {
  std::vector<std::string> out;
  auto line = [&](const std::string& text) { out.push_back(text); };
  auto message = [&](int n, const std::string& text) {
    line(yv::messageUsed(n) + (text.empty() ? "" : " " + text));
  };
  Sub_Drawing_Table_Record& t = Sub_Drawing_Table;
  line("");
  message(kCodeMessage, t.paperCode);
  message(kSheetMessage, yv::realText(t.sheetWidth) + "," + yv::realText(t.sheetHeight));
  line("");
  message(kPensMessage, std::to_string(t.penLabelCount));
  line("");
  for (int j = 1; j <= t.penLabelCount; ++j) {
    char head[24];
    std::snprintf(head, sizeof head, "Pen %2d = ", j);
    line(head + yv::fixedField(t.penLabels[j], kPenLabelChars));
  }
  line("");
  message(kHeading, "");
  line("");
  message(kColumns, "");
  for (int k = 1; k <= t.count; ++k) {
    Sub_Drawing_Placement& p = t.placements[k];
    double& x = p.values[kOffsetX];
    // A store the drawing may not send the program to is not looked at:
    // the placement stays as it was.
    if (!std::signbit(x) && placementMayOpen(p) && !stillStored(p)) {
      message(kMissing, "");
      x = std::copysign(x, -1.0);
    }
    int code = p.placementCode;
    // The own-pens flag is taken off a copy, so the frame test sees the bare code while the stored
    // one still carries the flag for the note below.
    if (code > kOwnPensAbove) code -= kOwnPensFlag;
    const char* state = std::signbit(x) ? "INACTIVE" : code == kOwnFrame ? "W-ACTIVE" : "ACTIVE";
    // The limit in shown keeps this within bounds: 1e10 takes 15 characters as scale and 14 as
    // each offset, 45 with the blanks.
    char values[64];
    std::snprintf(values, sizeof values, " %9.3f%10.2f%10.2f ", shown(p.values[kScale]), shown(x),
                  shown(p.values[kOffsetY]));
    const std::string name = placementName(p);
    if (static_cast<int>(name.size()) <= kNameColumns) {
      line(yv::fixedField(name, kNameColumns) + values + state);
    } else {
      // A name over 40 characters gets its own line, cut at 64, and the values follow beneath in
      // their usual columns.
      line(name.substr(0, kLongNameChars));
      line(std::string(kNameColumns, ' ') + values + state);
    }
    if (p.viewCode != 0) {
      char number[16];
      std::snprintf(number, sizeof number, "%4d", p.viewCode);
      std::string note = yv::messageUsed(kViewNote) + number;
      if (!yv::usedText(p.viewName.substr(0, 4)).empty())
        note += " (" + yv::usedText(p.viewName) + ")";
      line(note);
    }
    // These notes report the signs that the value columns leave out.
    if (std::signbit(p.values[kScale])) message(kNegativeScale, "");
    if (std::signbit(p.values[kOffsetY])) message(kNegativeY, "");
    if (p.placementCode > kOwnPensAbove) message(kOwnPensNote, "");
  }
  return out;
}

}  // namespace yv::composition

void List_Drawing_Composition(int& status) {
  status = 0;
  int icon = kNoIcon;
  Draw_Axes_Icon(icon);
  // Built before collecting starts, since checking a placement may itself open the message window
  // to ask the user or name a refused file.
  const std::vector<std::string> lines = listingLines();
  Message_Window(kCollect);
  for (const std::string& l : lines) {
    // An empty line is sent as one blank, so its length is never 0.
    const std::string shownLine = l.empty() ? std::string(" ") : l;
    Put_Message_Line(shownLine, static_cast<int>(shownLine.size()));
  }
  Message_Window(kShowAndWait);
}
