// The calls of the DDE server: connections, requests and advise links.
// Pokes and commands change the drawing and wait while a command runs;
// requests are served at any time.
#include "attributes/dde_attribute_text.h"
#include "attributes/dde_items.h"
#include "attributes/dde_server.h"
#include "base/tracing.h"
#include "links/command_running.h"
#include "links/dde_commands.h"

using yv::dde::Answer;
using yv::dde::Result;
using yv::dde::Transaction;

bool ddeFormatAccepted(const std::string& format) {
  return format == "TEXT" || format == "Dummy1" || format == "Dummy2";
}

int ddeLookupTopic(const std::string& topic, DDE_Entity& entity) {
  if (topic == yv::dde::kCommandTopic || topic == yv::dde::kSystemTopic) return 1;
  // A topic served before keeps its entity while that entity still has the
  // name and a value for the attribute served.
  for (const DDE_Advise_Entry& e : DDE_Advise_List.entries) {
    if (e.topic != topic || ddeEntityName(e.kind, e.number) != topic) continue;
    if (ddeAttributeText(e.kind, e.number, e.attribute).empty()) continue;
    entity = {e.kind, e.number, e.attribute};
    return 1;
  }
  if (ddeFirstNamed(topic, entity)) return 1;
  ctracePrintf("ddeLookupTopic> Failed to find topic: %s\n", topic.c_str());
  return 0;
}

int ddeGetData(const std::string& topic, const std::string& item, const std::string& format,
               int mode, std::string& data) {
  data.clear();
  if (!ddeFormatAccepted(format)) {
    ctracePrintf("ddeGetData> Format not supported: %s\n", format.c_str());
    return 0;
  }
  if (topic == yv::dde::kSystemTopic) return ddeSystemItem(item, data) ? 1 : 0;
  DDE_Entity entity;
  if (topic == yv::dde::kCommandTopic || ddeLookupTopic(topic, entity) == 0) return 0;
  const DDE_Item* it = ddeEntityItem(item);
  if (it == nullptr || it->request == nullptr) {
    ctracePrintf("ddeGetData> No such item: %s\n", item.c_str());
    return 0;
  }
  entity.attribute = it->attribute;
  return it->request(entity, topic, item, mode, data);
}

Result ddeCallback(Transaction type, const std::string& format, const std::string& topic,
                   const std::string& item, const std::string& data) {
  Result r;
  DDE_Entity entity;
  std::string served;
  switch (type) {
    case Transaction::connect:
      ctracePrintf("ddeCallback> XTYP_CONNECT %s\n", topic.c_str());
      r.answer = !topic.empty() && ddeLookupTopic(topic, entity) ? Answer::processed
                                                                 : Answer::notProcessed;
      break;
    case Transaction::adviseStart:
      ctracePrintf("ddeCallback> XTYP_ADVSTART\n");
      r.answer =
          ddeGetData(topic, item, format, 0, served) ? Answer::processed : Answer::notProcessed;
      break;
    case Transaction::adviseRequest:
    case Transaction::request:
      ctracePrintf("ddeCallback> %s\n",
                   type == Transaction::request ? "XTYP_REQUEST" : "XTYP_ADVREQ");
      if (ddeGetData(topic, item, format, 1, served)) {
        r.answer = Answer::processed;
        r.data = served;
      }
      break;
    case Transaction::poke:
    case Transaction::execute:
      // A change made under a running command would pull the drawing from
      // under it.
      if (Command_Running.running != 0) {
        ctracePrintf("ddeCallback> Busy: a command runs\n");
        r.answer = Answer::busy;
        break;
      }
      r.answer = type == Transaction::poke ? ddePoke(topic, item, format, data) : dde_execute(data);
      break;
  }
  return r;
}
