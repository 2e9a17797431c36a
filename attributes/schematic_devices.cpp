// The device kinds and text roles of schematic symbols.
#include "attributes/schematic_devices.h"

#include "attributes/schematic.h"
#include "attributes/schematic_roles.h"
#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/symbol_record.h"
#include "symbols/symbol_classes.h"

namespace yv::schematic {

namespace {
// The same limit cuts device names and roles, so both compare over 12 characters.
constexpr std::size_t kCompared = kRelayNameChars;
}  // namespace

std::string deviceName(const std::string& text) { return yv::usedText(text.substr(0, kCompared)); }

// Loads n into Current.symbol, replacing the symbol that was there. An unused number or a code
// that is not plain gives kNoDevice before any attribute is read.
int deviceKind(int n) {
  Load_Symbol(n);
  const int code = Current.symbol.rec.w[symbol::kCode];
  if (code == 0 || !Is_Plain_Symbol_Code(code)) return kNoDevice;
  const std::string kind = Schematic_Attribute(n, kKindAttribute);
  // Kinds are compared over the characters that name them.
  struct Kind_Name {
    const char* name;
    std::size_t chars;
    int kind;
  };
  static constexpr Kind_Name kKinds[] = {
      {"OPEN", 4, kOpenContact}, {"CLOS", 4, kClosedContact}, {"RELAY", 5, kRelay}};
  // Only the leading characters count: "CLOSED" matches "CLOS" and is a closed contact, while
  // "REL" is too short for "RELAY" and gives kNoDevice, as a missing attribute does.
  for (const Kind_Name& k : kKinds)
    if (kind.compare(0, k.chars, k.name) == 0) return k.kind;
  return kNoDevice;
}

bool symbolInUse(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.w[symbol::kCode] != 0;
}

bool plainSymbol(int n) {
  Load_Symbol(n);
  const int code = Current.symbol.rec.w[symbol::kCode];
  return code != 0 && Is_Plain_Symbol_Code(code);
}

// The filter answers 0 for an entity that passes, hence the comparison with 0.
bool symbolSelected(int n) { return Entity_Passes_Filter(kSymbolClass, n) == 0; }

void symbolRange(int& first, int& last) { Kind_Number_Range(kSymbolClass, first, last); }

// The attribute is cut to 12 characters but role is not, so a longer role could never match;
// "DESCRIPTION" fits with 11.
bool hasRole(int n, const char* role) {
  return deviceName(Schematic_Attribute(n, kRoleAttribute)) == role;
}

}  // namespace yv::schematic
