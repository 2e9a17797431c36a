// The relay items of the schematic command: a relay picked, named and
// described, its contacts picked and labelled and their line numbers
// listed beside it; and the update of every relay of a selection.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "attributes/cross_references.h"
#include "attributes/nga.h"
#include "attributes/schematic.h"
#include "attributes/schematic_devices.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "display/entity_drawing.h"

using namespace yv::schematic;

namespace {

constexpr int kReassignItem = 1, kUpdateItem = 2, kRenameItem = 3;
constexpr int kNameChars = 12, kDescriptionChars = 256;
constexpr int kCancelled = 2, kWholeDrawing = 1;

// What becomes of the relay picked: the next relay, or the end.
enum class Next { kPickRelay, kEnd };

void putDevice(int n, const std::string& name) {
  Put_NGA(yv::kSymbolClass, n, kDeviceAttribute, name, static_cast<int>(name.size()));
}

// The contacts picked for the relay until a pick finds nothing; false when
// the contact table is full (nothing is then written for the relay).
bool pickContacts(const std::string& name) {
  Contact_Table_Record& table = Contact_Table;
  table.count = 0;
  Prompt_Message(kPickContacts);
  for (;;) {
    int n = 0;
    Pick_Device_Symbol(n);
    if (n == 0) return true;
    const int kind = deviceKind(n);
    if (kind != kOpenContact && kind != kClosedContact) {
      Show_Message_Lines(1, kNotAContact, 0);
      Prompt_Message(kPickContacts);
      continue;
    }
    const auto end = table.rows.begin() + table.count;
    if (std::find_if(table.rows.begin(), end,
                     [n](const Contact_Row& r) { return r.symbol == n; }) != end)
      continue;
    if (table.count >= kContactCapacity) {
      Show_Message_Lines(1, kContactTableFull, 0);
      table.count = 0;
      return false;
    }
    putDevice(n, name);
    double x = 0, y = 0, z = 0;
    Get_Symbol_Position(n, x, y, z);
    int line = 0;
    Symbol_Line_Number(n, line);
    table.rows[static_cast<std::size_t>(table.count++)] = {line, static_cast<int>(std::lround(x)),
                                                           n, kind};
  }
}

// Steps 5 to 8 for the relay: its name and description asked and written
// (unless only the update was chosen), its contacts picked and their
// texts written.
Next nameAndAssign(int relay, bool update) {
  double x = 0, y = 0, z = 0;
  Get_Symbol_Position(relay, x, y, z);
  std::string name = deviceName(Schematic_Attribute(relay, kDeviceAttribute));
  if (!update) {
    std::string answer;
    int status = 0;
    Ask_Text(kNamePrompt, Relay_Defaults.name, answer, kNameChars, status);
    name = deviceName(answer);
    if (status != 0 || name.empty()) return Next::kPickRelay;
    putDevice(relay, name);
    Next_Device_Name(name, Relay_Defaults.name);
    Write_Schematic_Text(name, x + kNameDx, y + kNameDy, kCentred, kMasterRole, name);
    std::string description;
    Ask_Text(kDescriptionPrompt, Relay_Defaults.description, description, kDescriptionChars,
             status);
    if (status != 0) return Next::kPickRelay;
    Relay_Defaults.description = description;
    Write_Schematic_Text(description, x + kListDx, y + kListDy, kLeftAligned, kDescriptionRole,
                         name);
  }
  if (!pickContacts(name)) return Next::kEnd;
  if (update) {
    Delete_Cross_References(name, 0, 1, kWholeDrawing);
    Rebuild_Cross_References(name, kWholeDrawing);
  } else {
    Write_Cross_References(Contact_Table.count, x + kListDx, y + kListDy, name, 0);
  }
  return Next::kPickRelay;
}

// A relay picked; 0 when nothing was picked. Other symbols are refused.
int pickRelay() {
  for (;;) {
    Prompt_Message(kPickRelay);
    int n = 0;
    Pick_Device_Symbol(n);
    if (n == 0 || deviceKind(n) == kRelay) return n;
    Show_Message_Lines(1, kNotARelay, 0);
  }
}

// Step 4 for a relay that has a name: reassign, update or rename.
Next namedRelay(int relay, const std::string& name) {
  Prompt_Message_Text(kRelayIs, name, static_cast<int>(name.size()));
  int choice = 0, kind = 0;
  Choose_Option(choice, kRelayItems, kRelayItemCount, kind, kRelayTitle);
  if (kind > kCancelled) return Next::kEnd;
  switch (choice) {
    case kReassignItem: {
      int status = 1;
      Select_Schematic_Area(status);
      if (status != 0) return Next::kPickRelay;
      Delete_Cross_References(name, 1, -relay, 0);
      return nameAndAssign(relay, false);
    }
    case kUpdateItem: return nameAndAssign(relay, true);
    case kRenameItem: {
      std::string answer;
      int status = 0;
      Ask_Text(kNamePrompt, name, answer, kNameChars, status);
      if (status != 0) return Next::kPickRelay;
      const std::string renamed = deviceName(answer);
      if (renamed == name || renamed.empty()) return nameAndAssign(relay, false);
      Rename_Device(name, renamed);
      return Next::kEnd;
    }
    default: return nameAndAssign(relay, false);
  }
}

}  // namespace

void Relay_Contacts_Command() {
  int status = 1;
  Scan_Line_Numbers(status);
  if (status != 0) return;
  Schematic_Settings.lineNumbersFlag = 1;
  Enter_Schematic_Text_Settings(true);
  for (;;) {
    const int relay = pickRelay();
    if (relay == 0) break;
    Journal_Step(0);
    const std::string name = deviceName(Schematic_Attribute(relay, kDeviceAttribute));
    const Next next = name.empty() ? nameAndAssign(relay, false) : namedRelay(relay, name);
    if (next == Next::kEnd) break;
  }
  Leave_Schematic_Text_Settings();
}

void Update_Cross_References() {
  int status = 1;
  Select_Schematic_Area(status);
  if (status != 0) return;
  Journal_Step(0);
  // The names first: renewing the texts walks the whole drawing.
  std::set<std::string> names;
  int first = 0, last = 0;
  symbolRange(first, last);
  for (int n = first; n <= last; ++n) {
    if (!plainSymbol(n) || !symbolSelected(n)) continue;
    int result = 0;
    std::string name;
    Contact_Info(n, result, name);
    if (result != 0 && !name.empty()) names.insert(name);
  }
  for (const std::string& name : names) {
    Delete_Cross_References(name, 0, 1, kWholeDrawing);
    Rebuild_Cross_References(name, kWholeDrawing);
  }
  Redraw_Picture();
}
