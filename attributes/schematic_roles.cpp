// The roles of schematic symbols for the commands that delete and move
// them: a contact or a relay, found by its attributes, and its relay's
// cross-reference texts renewed around the change.
#include <cstdlib>
#include <string>

#include "attributes/cross_references.h"
#include "attributes/schematic.h"
#include "attributes/schematic_devices.h"
#include "attributes/schematic_roles.h"
#include "attributes/schematic_symbol_move.h"
#include "attributes/symbol_text.h"
#include "base/fixed_text.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"

using namespace yv::schematic;

namespace {

// Only the labels and line lists go; the relay keeps its name texts.
constexpr int kLabelsOnly = 0, kNamesToo = 1;
constexpr int kWholeDrawing = 1;

int codeOf(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.w[yv::symbol::kCode];
}

void setCode(int n, int code) {
  Load_Symbol(n);
  Current.symbol.rec.w[yv::symbol::kCode] = code;
  Put_Symbol(n);
}

std::string used(const std::string& name, int length) {
  return deviceName(name.substr(0, static_cast<std::size_t>(std::max(length, 0))));
}

// The first text of the relay's name with the role; 0 none.
int relayText(const std::string& name, const char* role) {
  int first = 0, last = 0;
  symbolRange(first, last);
  for (int n = first; n <= last; ++n)
    if (plainSymbol(n) && hasRole(n, role) &&
        deviceName(Schematic_Attribute(n, kDeviceAttribute)) == name)
      return n;
  return 0;
}

}  // namespace

void Schematic_Symbol_Role(int n, int& role, std::string& relayName) {
  role = kNoRole;
  relayName.clear();
  if (Schematic_Settings.lineNumbersFlag == 0) return;
  Contact_Info(n, role, relayName);
  if (relayName.empty()) role = kNoRole;
}

void Switch_Relay_Contacts(const std::string& relayName, int length, int mode, int role, int flag) {
  Delete_Cross_References(used(relayName, length), mode, role, flag);
}

void Update_Relay_State(const std::string& relayName, int length, int flag) {
  Rebuild_Cross_References(used(relayName, length), flag);
}

void Symbol_Delete_Cross_Update(int symbol) {
  // Its attributes are read unmarked; then it counts as gone (marked)
  // while its relay's texts are renewed, and it is left as it was found.
  if (Schematic_Settings.lineNumbersFlag == 0) return;
  const int code = codeOf(symbol);
  if (code == 0) return;
  setCode(symbol, std::abs(code));
  int role = kNoRole;
  std::string name;
  Schematic_Symbol_Role(symbol, role, name);
  setCode(symbol, -std::abs(code));
  if (role == kContact) {
    Switch_Relay_Contacts(name, kRelayNameChars, kLabelsOnly, role, kWholeDrawing);
    Update_Relay_State(name, kRelayNameChars, kWholeDrawing);
  } else if (role != kNoRole) {
    // A deleted relay takes its texts along and lets go of its contacts.
    Switch_Relay_Contacts(name, kRelayNameChars, kNamesToo, role, kWholeDrawing);
  }
  setCode(symbol, code);
}

Schematic_Move_Note Begin_Schematic_Symbol_Move(int n) {
  Schematic_Move_Note note;
  Schematic_Symbol_Role(n, note.role, note.name);
  if (note.role == kNoRole) return note;
  if (note.role == kContact) {
    Delete_Cross_References(note.name, kLabelsOnly, kContact, kWholeDrawing);
    return note;
  }
  // The relay's name and description follow it: they are written again
  // at the new place, as the relay command places them.
  note.named = relayText(note.name, kMasterRole) != 0;
  if (const int d = relayText(note.name, kDescriptionRole); d != 0) {
    std::string text;
    Symbol_Text(d, text, 0);
    note.description = yv::usedText(text);
  }
  Delete_Cross_References(note.name, kNamesToo, kContact, kWholeDrawing);
  return note;
}

void End_Schematic_Symbol_Move(int n, const Schematic_Move_Note& note) {
  if (note.role == kNoRole) return;
  if (note.role != kContact) {
    double x = 0, y = 0, z = 0;
    Get_Symbol_Position(n, x, y, z);
    Enter_Schematic_Text_Settings(true);
    if (note.named)
      Write_Schematic_Text(note.name, x + kNameDx, y + kNameDy, kCentred, kMasterRole, note.name);
    if (!note.description.empty())
      Write_Schematic_Text(note.description, x + kListDx, y + kListDy, kLeftAligned,
                           kDescriptionRole, note.name);
    Leave_Schematic_Text_Settings();
  }
  Rebuild_Cross_References(note.name, kWholeDrawing);
}
