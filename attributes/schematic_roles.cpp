// The roles of schematic symbols for the commands that delete and move
// them: a contact or a relay, found by its attributes, and its relay's
// cross-reference texts renewed around the change.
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

// Symbol n counts as hidden (its code word negated) while it lives.
class Hidden_While {
 public:
  explicit Hidden_While(int n) : n_(n) {
    Load_Symbol(n_);
    code_ = Current.symbol.rec.w[yv::symbol::kCode];
    Current.symbol.rec.w[yv::symbol::kCode] = -std::abs(code_);
    Put_Symbol(n_);
  }
  ~Hidden_While() {
    Load_Symbol(n_);
    Current.symbol.rec.w[yv::symbol::kCode] = code_;
    Put_Symbol(n_);
  }
  Hidden_While(const Hidden_While&) = delete;
  Hidden_While& operator=(const Hidden_While&) = delete;

 private:
  int n_, code_ = 0;
};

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
  int role = kNoRole;
  std::string name;
  Schematic_Symbol_Role(symbol, role, name);
  if (role == kNoRole) return;
  // The symbol is on its way out: the lists are written without it.
  Hidden_While hidden(symbol);
  if (role == kContact) {
    Switch_Relay_Contacts(name, kRelayNameChars, kLabelsOnly, role, kWholeDrawing);
    Update_Relay_State(name, kRelayNameChars, kWholeDrawing);
  } else {
    // A deleted relay takes its texts along and lets go of its contacts.
    Switch_Relay_Contacts(name, kRelayNameChars, kNamesToo, role, kWholeDrawing);
  }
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
