#include "database/symbol_schematics.h"

#include <cstdlib>
#include <string>

#include "attributes/schematic_roles.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"

using namespace yv;

namespace {
constexpr int kSwitch = 1, kRelease = 0;
}  // namespace

void Settle_Symbol_Schematics(int n) {
  Load_Symbol(n);
  const int code = Current.symbol.rec.w[symbol::kCode];
  Current.symbol.rec.w[symbol::kCode] = std::abs(code);
  Put_Symbol(n);
  int role = schematic::kNoRole;
  std::string relay;
  Schematic_Symbol_Role(n, role, relay);
  Load_Symbol(n);
  Current.symbol.rec.w[symbol::kCode] = code;
  Put_Symbol(n);
  if (role == schematic::kContact) {
    Switch_Relay_Contacts(relay, schematic::kRelayNameChars, kSwitch, role, 0);
    Update_Relay_State(relay, schematic::kRelayNameChars, 0);
  } else if (role < 0) {
    Switch_Relay_Contacts(relay, schematic::kRelayNameChars, kRelease, role, 0);
  }
}
