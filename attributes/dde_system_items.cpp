// The items of the topic "System".
#include <array>

#include "attributes/dde_items.h"
#include "base/tracing.h"

namespace {

using Answer = bool (*)(std::string&);

struct System_Item {
  const char* name;
  Answer answer;
};

// In the order SysItems gives them.
constexpr std::array<System_Item, 4> kSystemItems{{
    {"Topics", systopics},
    {"SysItems", ddesyssysitems},
    {"Help", ddesyshelp},
    {"Formats", ddesysformats},
}};

constexpr const char* kHelpLines[] = {
    "Yorvane DDE server help:",
    "The Yorvane DDE server connects you to the NGAs",
    "attached to entities in the current drawing.",
    "The ENT-NAME field of each NGA is used as the topic",
    "for connection to an entity. The other fields may be",
    "used as items. The NGAs available from DDE are:",
    "X-CORD, Y-CORD, Z-CORD, DESCRPTN, SPECIFTN, UNIT,",
    "LENGTH, WIDTH, DEPTH, AREA, DENSITY, VOLUME, and COST.",
    "Also available SymString, for symbols",
};

}  // namespace

bool systopics(std::string& data) {
  data.clear();
  for (int kind = yv::dde::kFirstKind; kind <= yv::dde::kLastKind; ++kind) {
    int first = 1, last = 0;
    Kind_Number_Range(kind, first, last);
    for (int n = first; n <= last; ++n) {
      const std::string name = ddeEntityName(kind, n);
      if (name.empty()) continue;
      if (!data.empty()) data += '\t';
      data += name;
    }
  }
  if (data.empty()) ctracePrintf("systopics> No topics in the drawing.\n");
  return !data.empty();
}

bool ddesyssysitems(std::string& data) {
  data.clear();
  for (const System_Item& item : kSystemItems) {
    if (!data.empty()) data += '\t';
    data += item.name;
  }
  return true;
}

bool ddesyshelp(std::string& data) {
  data.clear();
  const std::size_t lines = std::size(kHelpLines);
  for (std::size_t k = 0; k < lines; ++k) {
    data += kHelpLines[k];
    if (k + 1 == lines) break;
    data += "\r\n";
    // An empty line after the title and after the third line.
    if (k == 0 || k == 2) data += '\n';
  }
  return true;
}

bool ddesysformats(std::string& data) {
  data = "TEXT";
  return true;
}

bool ddenullfun(std::string& data) {
  ctracePrintf("ddenullfun> System topic\n");
  data.clear();
  return false;
}

bool ddeSystemItem(const std::string& name, std::string& data) {
  for (const System_Item& item : kSystemItems)
    if (name == item.name) return item.answer(data);
  if (name.empty()) return ddenullfun(data);
  ctracePrintf("ddeSystemItem> No such system item: %s\n", name.c_str());
  return false;
}
