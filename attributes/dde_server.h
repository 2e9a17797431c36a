#pragma once
// The DDE server "Yorvane": programs of the user connect to a named entity
// of the current drawing (its attribute 1), request, poke and advise its
// attributes, list the names in the drawing, and send commands that add or
// move named points, add a box of lines and redraw.
#include <string>
#include <vector>

#include "base/dde_service.h"

namespace yv::dde {
inline constexpr const char* kServiceName = "Yorvane";
inline constexpr const char* kSystemTopic = "System";
inline constexpr const char* kCommandTopic = "command";
inline constexpr int kLongestValue = 80;  // values served and kept
inline constexpr int kValueField = 256;   // what a read or a poke keeps at most
inline constexpr int kFirstKind = 1, kLastKind = 7;
}  // namespace yv::dde

// The entity a topic names, and the attribute an item reads.
struct DDE_Entity {
  int kind = 0, number = 0, attribute = 0;
};

// An item served or poked: its topic and item, the entity and attribute,
// and the last value (at most 80 characters).
struct DDE_Advise_Entry {
  std::string topic, item;
  int kind = 0, number = 0, attribute = 0;
  std::string value;
  int flag = 0;
};
// Entries are added or refreshed, never removed before close-down.
struct DDE_Advise_List_Record {
  std::vector<DDE_Advise_Entry> entries;
};
extern DDE_Advise_List_Record DDE_Advise_List;

// Registers the service; 1, or 0 when the user's bus refuses it (a box says
// so and the program goes on without the server).
int ddeInit();
// Unregisters the service and frees every advise entry.
void ddeCloseDown();
// The close-down's name for the same.
inline void ddeClose() { ddeCloseDown(); }

// Every call of the service.
yv::dde::Result ddeCallback(yv::dde::Transaction type, const std::string& format,
                            const std::string& topic, const std::string& item,
                            const std::string& data);
// 1 when the topic is "System", "command" or the name of an entity (entity
// then set), else 0.
int ddeLookupTopic(const std::string& topic, DDE_Entity& entity);
// Mode 0 checks that the item can be served (1), mode 1 also gives its
// data; 0 when there is nothing to serve.
int ddeGetData(const std::string& topic, const std::string& item, const std::string& format,
               int mode, std::string& data);
yv::dde::Answer ddePoke(const std::string& topic, const std::string& item,
                        const std::string& format, const std::string& data);
// Appends an entry for (topic, item), or gives the one there the new value.
void ddeAdd2List(const DDE_Entity& entity, const std::string& value, const std::string& topic,
                 const std::string& item);
// Whether the format is one the service takes: "TEXT", "Dummy1", "Dummy2".
bool ddeFormatAccepted(const std::string& format);
