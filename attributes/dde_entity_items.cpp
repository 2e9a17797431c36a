// The items of an entity topic: its attributes 2 to 14, a symbol's text and
// the list of the items that have a value.
#include <array>

#include "attributes/dde_attribute_text.h"
#include "attributes/dde_items.h"
#include "attributes/nga.h"
#include "base/tracing.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journalled_puts.h"
#include "database/symbol_text.h"
#include "display/entity_drawing.h"

namespace {

constexpr int kNameAttribute = 1;
constexpr std::size_t kLongest = static_cast<std::size_t>(yv::dde::kLongestValue);
constexpr std::size_t kField = static_cast<std::size_t>(yv::dde::kValueField);

// A value served: 1 to 80 characters.
bool servable(const std::string& value) { return !value.empty() && value.size() <= kLongest; }

int ddegetngaitem(const DDE_Entity& entity, const std::string& topic, const std::string& item,
                  int mode, std::string& data) {
  std::string value = ddeAttributeText(entity.kind, entity.number, entity.attribute);
  if (value.size() > kField) value.resize(kField);
  if (!servable(value)) {
    ctracePrintf("ddegetngaitem> No matching data for supported NGA item.\n");
    return 0;
  }
  ddeAdd2List(entity, value, topic, item);
  if (mode == 1) data = value;
  return 1;
}

std::string symbolString(const DDE_Entity& entity) {
  if (entity.kind != yv::kSymbolClass) return {};
  std::string text = yv::symbolText(entity.number);
  if (text.size() > kField) text.resize(kField);
  return text;
}

int dde_get_symbol_string(const DDE_Entity& entity, const std::string&, const std::string&,
                          int mode, std::string& data) {
  const std::string text = symbolString(entity);
  if (text.empty()) {
    ctracePrintf("dde_get_symbol_string> No symbol string.\n");
    return 0;
  }
  if (mode == 1) data = text;
  return 1;
}

int ddeitemitemlist(const DDE_Entity& entity, const std::string&, const std::string&, int mode,
                    std::string& data);

int dde_set_nga(const DDE_Entity& entity, const std::string& text) {
  const std::string value = text.substr(0, kField);
  Put_NGA(entity.kind, entity.number, entity.attribute, value, static_cast<int>(value.size()));
  return 1;
}

int dde_set_symbol_string(const DDE_Entity& entity, const std::string& text) {
  if (entity.kind != yv::kSymbolClass) return 0;
  const std::string now = text.substr(0, kField);
  const std::string old = yv::symbolText(entity.number);
  // The old text is journalled and its drawing erased before the new one is
  // stored and drawn.
  Store_Text_J(entity.number, 1, old, static_cast<int>(old.size()));
  Symbol_Operation(entity.number, yv::entity_mode::kErase);
  Store_Text_J(entity.number, 0, now, static_cast<int>(now.size()));
  Draw_Symbol_Entity(entity.number, 0);
  return 1;
}

// In table order: ENT-NAME is neither requested nor poked.
constexpr std::array<DDE_Item, 16> kItems{{
    {"ENT-NAME", 1, nullptr, nullptr},
    {"X-CORD", 2, ddegetngaitem, dde_set_nga},
    {"Y-CORD", 3, ddegetngaitem, dde_set_nga},
    {"Z-CORD", 4, ddegetngaitem, dde_set_nga},
    {"DESCRPTN", 5, ddegetngaitem, dde_set_nga},
    {"SPECIFTN", 6, ddegetngaitem, dde_set_nga},
    {"UNIT", 7, ddegetngaitem, dde_set_nga},
    {"LENGTH", 8, ddegetngaitem, dde_set_nga},
    {"WIDTH", 9, ddegetngaitem, dde_set_nga},
    {"DEPTH", 10, ddegetngaitem, dde_set_nga},
    {"AREA", 11, ddegetngaitem, dde_set_nga},
    {"DENSITY", 12, ddegetngaitem, dde_set_nga},
    {"VOLUME", 13, ddegetngaitem, dde_set_nga},
    {"COST", 14, ddegetngaitem, dde_set_nga},
    {"SymString", 0, dde_get_symbol_string, dde_set_symbol_string},
    {"TopicItemList", 0, ddeitemitemlist, nullptr},
}};

int ddeitemitemlist(const DDE_Entity& entity, const std::string&, const std::string&, int mode,
                    std::string& data) {
  std::string list;
  for (const DDE_Item& item : kItems) {
    if (item.attribute < 2) continue;
    if (!servable(ddeAttributeText(entity.kind, entity.number, item.attribute))) continue;
    if (!list.empty()) list += '\t';
    list += item.name;
  }
  if (!symbolString(entity).empty()) list += list.empty() ? "SymString" : "\tSymString";
  if (list.empty()) {
    ctracePrintf("ddeitemitemlist> No items with data.\n");
    return 0;
  }
  if (mode == 1) data = list;
  return 1;
}

}  // namespace

const DDE_Item* ddeEntityItem(const std::string& name) {
  for (const DDE_Item& item : kItems)
    if (name == item.name) return &item;
  return nullptr;
}

std::string ddeEntityName(int kind, int number) {
  std::string name = ddeAttributeText(kind, number, kNameAttribute);
  return name.size() <= kLongest ? name : std::string();
}

bool ddeFirstNamed(const std::string& name, DDE_Entity& entity) {
  bool found = false;
  ddeForEachNamed(name, [&](int kind, int n) {
    entity = {kind, n, kNameAttribute};
    found = true;
    return false;
  });
  return found;
}
