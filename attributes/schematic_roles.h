#pragma once
// The roles symbols play in wiring schematics: contacts (OPEN or CLOS) that
// belong to a relay by its name, and the relays themselves.
#include <string>

namespace yv::schematic {
inline constexpr int kNoRole = 0, kContact = 1;  // a relay's role is minus its number
inline constexpr int kRelayNameChars = 12;
}  // namespace yv::schematic

// role 0 when schematics are off or symbol n has no role; 1 for a contact
// (relayName its relay's name); minus n for a relay (relayName its name).
void Schematic_Symbol_Role(int n, int& role, std::string& relayName);
// Redraws the contact symbols of the relay name in their switched state.
void Switch_Relay_Contacts(const std::string& relayName, int length, int mode, int role, int flag);
// Refreshes the contacts of the relay name.
void Update_Relay_State(const std::string& relayName, int length, int flag);
