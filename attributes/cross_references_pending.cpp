#include "attributes/cross_references.h"
#include "base/pending.h"

// Relay cross-references are not built yet: nothing is classified as a
// contact or relay, and no text is written or deleted.
void Contact_Info(int /*symbol*/, int& result, std::string& name) {
  YV_PENDING();
  result = 0;
  name.clear();
}
void Delete_Cross_References(const std::string& /*name*/, int /*mode*/, int /*deviceWord*/,
                             int /*highlightFlag*/) {
  YV_PENDING();
}
void Rebuild_Cross_References(const std::string& /*name*/, int /*flag*/) { YV_PENDING(); }
void Write_Cross_References(int /*count*/, double /*anchorX*/, double /*anchorY*/,
                            const std::string& /*name*/, int /*flag*/) {
  YV_PENDING();
}
void Rename_Device(const std::string& /*oldName*/, const std::string& /*newName*/) { YV_PENDING(); }
void Pick_Device_Symbol(int& symbol) {
  YV_PENDING();
  symbol = 0;
}
void Select_Schematic_Area(int& status) {
  YV_PENDING();
  status = 1;
}
void Next_Device_Name(const std::string& name, std::string& next) {
  YV_PENDING();
  next = name;
}
void Relay_Contacts_Command() { YV_PENDING(); }
void Update_Cross_References() { YV_PENDING(); }
void Symbol_Delete_Cross_Update(int /*symbol*/) { YV_PENDING(); }
