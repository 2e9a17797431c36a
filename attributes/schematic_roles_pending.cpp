#include "attributes/schematic_roles.h"
#include "base/pending.h"

// Wiring schematics are not built yet: no symbol has a role, so there are
// no contacts to switch or refresh.
void Schematic_Symbol_Role(int /*n*/, int& role, std::string& relayName) {
  YV_PENDING();
  role = yv::schematic::kNoRole;
  relayName.clear();
}

void Switch_Relay_Contacts(const std::string& /*relayName*/, int /*length*/, int /*mode*/,
                           int /*role*/, int /*flag*/) {
  YV_PENDING();
}

void Update_Relay_State(const std::string& /*relayName*/, int /*length*/, int /*flag*/) {
  YV_PENDING();
}
