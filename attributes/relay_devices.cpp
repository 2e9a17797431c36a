// Relays and contacts of a wiring schematic as the user picks, selects and
// names them.
#include <cctype>
#include <string>

#include "attributes/cross_references.h"
#include "attributes/nga.h"
#include "attributes/schematic.h"
#include "attributes/schematic_devices.h"
#include "attributes/symbol_text.h"
#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journalled_puts.h"
#include "database/selection.h"
#include "display/entity_drawing.h"

using namespace yv::schematic;

namespace {
constexpr int kOrdinarySymbols = 5, kPicked = 1, kSelectionMade = 1;
constexpr std::size_t kNameChars = 12;
}  // namespace

// The sign of result tells the kinds apart: relay symbol 42 gives -42, any other device gives 1,
// and a symbol that is no device gives 0 with an empty name. A device without a name still gives a
// nonzero result, so callers must test the name too.
void Contact_Info(int symbol, int& result, std::string& name) {
  result = 0;
  name.clear();
  const int kind = deviceKind(symbol);
  if (kind == kNoDevice) return;
  name = deviceName(Schematic_Attribute(symbol, kDeviceAttribute));
  result = kind == kRelay ? -symbol : 1;
}

// Counts up the digits at the end of the name: "K9" gives "K10". A name that does not end in a
// digit comes back with no number added.
void Next_Device_Name(const std::string& name, std::string& next) {
  const std::string used = deviceName(name);
  std::size_t digits = used.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(used[digits - 1])) != 0) --digits;
  if (digits == used.size()) {
    next = used;
    return;
  }
  // Twelve digits at most: a long long holds them and their successor.
  const long long number = std::stoll(used.substr(digits)) + 1;
  next = (used.substr(0, digits) + std::to_string(number)).substr(0, kNameChars);
}

// Gives 0 unless the pick ended with key 1 on a real symbol; callers take 0 as the end of picking.
void Pick_Device_Symbol(int& symbol) {
  int found = 0, key = 0, confirmed = 0;
  double x = 0, y = 0, z = 0;
  Pick_Symbol(found, x, y, z, key, confirmed, kOrdinarySymbols);
  symbol = key == kPicked && found > 0 ? found : 0;
}

// Status is 1 when no selection was made, and callers then stop before changing anything. After 0
// they test symbols with symbolSelected.
void Select_Schematic_Area(int& status) {
  int active = 0, made = 0;
  Begin_Selection(active, made, 0, -1, kAreaPrompt);
  if (made != kSelectionMade) {
    status = 1;
    return;
  }
  End_Highlight(active);
  Redraw_Picture();
  status = 0;
}

// Does nothing until the line numbers have been scanned, which Relay_Contacts_Command does before
// it sets the flag.
void Rename_Device(const std::string& oldName, const std::string& newName) {
  if (Schematic_Settings.lineNumbersFlag == 0) return;
  int status = 1;
  Select_Schematic_Area(status);
  if (status != 0) return;
  const std::string from = deviceName(oldName), to = deviceName(newName);
  if (from.empty()) return;
  int first = 0, last = 0;
  symbolRange(first, last);
  for (int n = first; n <= last; ++n) {
    if (!symbolInUse(n) || !symbolSelected(n) || !plainSymbol(n)) continue;
    if (deviceName(Schematic_Attribute(n, kDeviceAttribute)) != from) continue;
    Put_NGA(yv::kSymbolClass, n, kDeviceAttribute, to, static_cast<int>(to.size()));
    std::string text;
    Symbol_Text(n, text, 0);
    const std::string old = yv::usedText(text);
    // The attribute is already renamed here; a text that does not begin with the old name is left
    // as it is. From "K1" to "K2", the text "K1 A" becomes "K2 A".
    if (old.compare(0, from.size(), from) != 0) continue;
    const std::string renamed = to + old.substr(from.size());
    Store_Text_J(n, 1, old, static_cast<int>(old.size()));
    // Erased while the old text is still stored and shown again once the new one is in, so that
    // the erasing matches what was drawn.
    Symbol_Operation(n, yv::entity_mode::kErase);
    Store_Text_J(n, 0, renamed, static_cast<int>(renamed.size()));
    Symbol_Operation(n, yv::entity_mode::kShow);
  }
}
