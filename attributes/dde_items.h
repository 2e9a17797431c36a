#pragma once
// The items of the DDE server's topics: the system items of "System" and
// the attribute items of an entity topic, each with what answers a request
// and what takes a poke.
#include <string>

#include "attributes/dde_server.h"

// Answers a request of the item (mode 0 checks, 1 gives the data); 0 when
// there is nothing to serve.
using DDE_Request = int (*)(const DDE_Entity& entity, const std::string& topic,
                            const std::string& item, int mode, std::string& data);
// Takes a poked text; 1 when the entity took it.
using DDE_Poke = int (*)(const DDE_Entity& entity, const std::string& text);

struct DDE_Item {
  const char* name;
  int attribute;  // 0 for the items that are not attributes
  DDE_Request request;
  DDE_Poke poke;
};

// The entity item of the name (case counts), or null.
const DDE_Item* ddeEntityItem(const std::string& name);
// The text of the system item of the name; false for an unknown item, and
// for "Topics" when the drawing has no names.
bool ddeSystemItem(const std::string& name, std::string& data);

// The system items.
bool systopics(std::string& data);
bool ddesyssysitems(std::string& data);
bool ddesyshelp(std::string& data);
bool ddesysformats(std::string& data);
// The entry of "System" itself: a trace line only.
bool ddenullfun(std::string& data);

// Calls fn(kind, number) for every shown entity of kinds 1 to 7 whose name
// (attribute 1, 1 to 80 characters) is the text, kinds and numbers in
// order, until fn gives false.
template <typename Fn>
void ddeForEachNamed(const std::string& name, Fn fn);
// The name of entity n of the kind: its attribute 1 of 1 to 80 characters,
// else "".
std::string ddeEntityName(int kind, int number);
// The first shown entity of the name; false when there is none.
bool ddeFirstNamed(const std::string& name, DDE_Entity& entity);

#include "console/drawing_counts.h"

template <typename Fn>
void ddeForEachNamed(const std::string& name, Fn fn) {
  if (name.empty() || name.size() > static_cast<std::size_t>(yv::dde::kLongestValue)) return;
  for (int kind = yv::dde::kFirstKind; kind <= yv::dde::kLastKind; ++kind) {
    int first = 1, last = 0;
    Kind_Number_Range(kind, first, last);
    for (int n = first; n <= last; ++n)
      if (ddeEntityName(kind, n) == name && !fn(kind, n)) return;
  }
}
