#pragma once
// Relay contact cross-references of wiring schematics: relay names and
// descriptions, contacts assigned to relays and labelled, and beside each
// relay the line numbers of its contacts (closed contacts underlined).
#include <array>
#include <string>

namespace yv::schematic {
inline constexpr int kContactCapacity = 400;
}  // namespace yv::schematic

// One contact of a relay: its line number, x rounded, symbol, kind
// (1 open, 2 closed).
struct Contact_Row {
  int line = 0, x = 0, symbol = 0, kind = 0;
};
struct Contact_Table_Record {
  int count = 0;
  std::array<Contact_Row, yv::schematic::kContactCapacity> rows{};
};
extern Contact_Table_Record Contact_Table;

// The relay name and description offered next.
struct Relay_Defaults_Record {
  std::string name = "1K1";
  std::string description;
};
extern Relay_Defaults_Record Relay_Defaults;

// 1 for a contact, minus the symbol for a relay, else 0; name attribute 32.
void Contact_Info(int symbol, int& result, std::string& name);
void Delete_Cross_References(const std::string& name, int mode, int deviceWord, int highlightFlag);
void Rebuild_Cross_References(const std::string& name, int flag);
void Write_Cross_References(int count, double anchorX, double anchorY, const std::string& name,
                            int flag);
void Rename_Device(const std::string& oldName, const std::string& newName);
void Pick_Device_Symbol(int& symbol);
void Select_Schematic_Area(int& status);
void Next_Device_Name(const std::string& name, std::string& next);
void Relay_Contacts_Command();
void Update_Cross_References();

// Called when symbol n is deleted or moved: renews its relay's texts.
void Symbol_Delete_Cross_Update(int symbol);
