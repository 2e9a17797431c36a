// The texts beside a relay and its contacts: deleted by the relay's name and
// their roles, and written again from the contacts found in the drawing.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "attributes/cross_references.h"
#include "attributes/nga.h"
#include "attributes/schematic.h"
#include "attributes/schematic_devices.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/records.h"
#include "database/selection_commands.h"
#include "database/selection_state.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/visibility.h"
#include "symbols/text_extents.h"
#include "symbols/text_frames.h"
#include "symbols/text_settings.h"

using namespace yv::schematic;

namespace {

constexpr int kWholeDrawing = 1, kReleaseAndDelete = 2;
constexpr int kFrameJoin = 2, kUnderlined = 1;

bool schematicsOff() { return Schematic_Settings.lineNumbersFlag == 0; }

// The whole drawing counts as selected while the texts of one relay are
// looked for; the user's selection is put back afterwards.
class Whole_Drawing_Walk {
 public:
  explicit Whole_Drawing_Walk(bool on) : on_(on) {
    if (!on_) return;
    wholeDrawing_ = Selection_State.wholeDrawing;
    count_ = Selection_State.count;
    Set_Highlight_Suppressed(kWholeDrawing);
  }
  ~Whole_Drawing_Walk() {
    if (!on_) return;
    Selection_State.wholeDrawing = wholeDrawing_;
    Selection_State.count = count_;
  }
  Whole_Drawing_Walk(const Whole_Drawing_Walk&) = delete;
  Whole_Drawing_Walk& operator=(const Whole_Drawing_Walk&) = delete;

 private:
  bool on_;
  int wholeDrawing_ = 0, count_ = -1;
};

// A text of the tools taken off the screen and out of the drawing; its
// layer is where the next cross-reference texts go.
void deleteText(int n) {
  Load_Symbol(n);
  Schematic_Settings.layer = yv::layerOfWord(Current.symbol.rec.w[yv::symbol::kLayer]);
  Symbol_Operation(n, yv::entity_mode::kMark);
  Text_Frame(n, kFrameJoin);
  Symbol_Operation(n, yv::entity_mode::kDeleteJournalled);
}

bool deletedByRole(int n, int mode) {
  if (hasRole(n, kReferenceRole) || hasRole(n, kLineListRole)) return true;
  return mode != 0 && (hasRole(n, kMasterRole) || hasRole(n, kDescriptionRole));
}

void insertion(int n, double& x, double& y) {
  double z = 0;
  Get_Symbol_Position(n, x, y, z);
}

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// The text written with the underline switched on for it alone.
int writeUnderlined(const std::string& text, double x, double y, const std::string& name) {
  const int flag1 = Text_Settings.flag1, flag2 = Text_Settings.flag2;
  yv::setTextStyleFlags(flag1, kUnderlined);
  const int n = Write_Schematic_Text(text, x, y, kLeftAligned, kLineListRole, name);
  yv::setTextStyleFlags(flag1, flag2);
  return n;
}

}  // namespace

void Delete_Cross_References(const std::string& name, int mode, int deviceWord, int highlightFlag) {
  const std::string device = deviceName(name);
  if (schematicsOff() || deviceWord == 0 || device.empty()) return;
  Whole_Drawing_Walk walk(highlightFlag == 1);
  Schematic_Mode(2);
  const int relay = -deviceWord;
  int first = 0, last = 0;
  symbolRange(first, last);
  for (int n = first; n <= last; ++n) {
    if (n == relay || !plainSymbol(n) || !symbolSelected(n)) continue;
    if (deviceName(Schematic_Attribute(n, kDeviceAttribute)) != device) continue;
    if (deviceWord < 0) {
      // The relay goes: its contacts and texts no longer belong to it.
      Put_NGA(yv::kSymbolClass, n, kDeviceAttribute, "", 0);
      if (mode == kReleaseAndDelete) {
        deleteText(n);
        continue;
      }
      // A released contact is drawn again where its label was erased.
      if (deviceKind(n) != kNoDevice) Symbol_Operation(n, yv::entity_mode::kShow);
    }
    if (deletedByRole(n, mode)) deleteText(n);
  }
  Schematic_Mode(-1);
}

void Rebuild_Cross_References(const std::string& name, int flag) {
  const std::string device = deviceName(name);
  if (schematicsOff() || device.empty()) return;
  Contact_Table_Record& table = Contact_Table;
  table.count = 0;
  bool anchored = false, full = false;
  double anchorX = 0, anchorY = 0, relayX = 0, relayY = 0;
  bool relayFound = false;
  int first = 0, last = 0;
  symbolRange(first, last);
  for (int n = first; n <= last; ++n) {
    if (!plainSymbol(n) || Is_Entity_Hidden(yv::kSymbolClass, n) != 0) continue;
    if (deviceName(Schematic_Attribute(n, kDeviceAttribute)) != device) continue;
    double x = 0, y = 0;
    insertion(n, x, y);
    if (hasRole(n, kMasterRole)) {
      // The list anchor lies where it lies for the relay the name is at.
      anchorX = x - kNameDx + kListDx;
      anchorY = y - kNameDy + kListDy;
      anchored = true;
      continue;
    }
    const int kind = deviceKind(n);
    if (kind == kRelay) {
      relayX = x;
      relayY = y;
      relayFound = true;
      continue;
    }
    if (kind != kOpenContact && kind != kClosedContact) continue;
    if (table.count >= kContactCapacity) {
      full = true;
      break;
    }
    int line = 0;
    Symbol_Line_Number(n, line);
    table.rows[static_cast<std::size_t>(table.count++)] = {line, rounded(x), n, kind};
  }
  if (full) {
    // Nothing of this relay is written rather than a list cut short.
    table.count = 0;
    Show_Message_Lines(1, kContactTableFull, 0);
    return;
  }
  // A relay whose name text is gone keeps its list at its own anchor.
  if (!anchored && relayFound) {
    anchorX = relayX + kListDx;
    anchorY = relayY + kListDy;
    anchored = true;
  }
  if (!anchored) return;
  Write_Cross_References(table.count, anchorX, anchorY, device, flag);
}

void Write_Cross_References(int count, double anchorX, double anchorY, const std::string& name,
                            int /*flag*/) {
  const std::string device = deviceName(name);
  if (schematicsOff() || count <= 0 || device.empty()) return;
  Contact_Table_Record& table = Contact_Table;
  const int rows = std::min(count, kContactCapacity);
  const auto begin = table.rows.begin();
  std::sort(begin, begin + rows, [](const Contact_Row& a, const Contact_Row& b) {
    return std::tie(a.line, a.x, a.symbol, a.kind) < std::tie(b.line, b.x, b.symbol, b.kind);
  });
  Enter_Schematic_Text_Settings(true);
  double offset = 0;
  for (int i = 0; i < rows; ++i) {
    const Contact_Row& row = table.rows[static_cast<std::size_t>(i)];
    double x = 0, y = 0;
    insertion(row.symbol, x, y);
    const bool closed = row.kind == kClosedContact;
    const std::string label = deviceName(device + "-" + std::to_string(i + 1));
    Write_Schematic_Text(label, x + kLabelDx, y + (closed ? kClosedLabelDy : kOpenLabelDy),
                         kCentred, kReferenceRole, device);
    const std::string entry = std::to_string(row.line) + (i + 1 < rows ? "," : "");
    const double at = anchorX + offset, below = anchorY - kListLineDrop;
    if (closed)
      writeUnderlined(entry, at, below, device);
    else
      Write_Schematic_Text(entry, at, below, kLeftAligned, kLineListRole, device);
    double width = 0, height = 0;
    Text_Extent(entry, static_cast<int>(entry.size()), width, height);
    offset += width + kListGap;
  }
  Leave_Schematic_Text_Settings();
  // Their labels were drawn over the contacts: the contacts again on top.
  for (int i = 0; i < rows; ++i)
    Symbol_Operation(table.rows[static_cast<std::size_t>(i)].symbol, yv::entity_mode::kShow);
}
