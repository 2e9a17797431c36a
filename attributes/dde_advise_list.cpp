#include "attributes/dde_server.h"
#include "base/engine_reset.h"

YV_ENGINE_RECORD(DDE_Advise_List_Record, DDE_Advise_List);

void ddeAdd2List(const DDE_Entity& entity, const std::string& value, const std::string& topic,
                 const std::string& item) {
  const std::string kept = value.substr(0, yv::dde::kLongestValue);
  for (DDE_Advise_Entry& e : DDE_Advise_List.entries) {
    if (e.topic != topic || e.item != item) continue;
    e.value = kept;
    e.flag = 0;
    return;
  }
  DDE_Advise_List.entries.push_back(
      {topic, item, entity.kind, entity.number, entity.attribute, kept, 0});
}
