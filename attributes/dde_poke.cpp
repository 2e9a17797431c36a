// A poke: the text given to the item of every entity of the topic's name.
#include <cctype>

#include "attributes/dde_items.h"
#include "attributes/dde_server.h"
#include "base/tracing.h"
#include "database/journal.h"

namespace {

// Letters, digits, punctuation and the blank; a character above 127 ends
// the value as a control character does.
bool valueCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u < 0x7F;
}

}  // namespace

yv::dde::Answer ddePoke(const std::string& topic, const std::string& item,
                        const std::string& format, const std::string& data) {
  if (!ddeFormatAccepted(format)) {
    ctracePrintf("ddePoke> Not CF_TEXT for the data\n");
    return yv::dde::Answer::notProcessed;
  }
  // The value ends at its line end: a text without one is refused.
  const std::string text = data.substr(0, yv::dde::kLongestValue);
  std::size_t end = 0;
  while (end < text.size() && valueCharacter(text[end])) ++end;
  if (end == text.size()) {
    ctracePrintf("ddePoke> Dud data!\n");
    return yv::dde::Answer::notProcessed;
  }
  const std::string value = text.substr(0, end);
  const DDE_Item* it = ddeEntityItem(item);
  if (it == nullptr || it->poke == nullptr) {
    ctracePrintf("ddePoke> Item cannot be poked: %s\n", item.c_str());
    return yv::dde::Answer::notProcessed;
  }
  int poked = 0;
  bool stepOpened = false;
  ddeForEachNamed(topic, [&](int kind, int n) {
    const DDE_Entity entity{kind, n, it->attribute};
    // The entities of one poke undo together.
    if (!stepOpened) Journal_Step(0);
    stepOpened = true;
    if (it->poke(entity, value) != 0) {
      ++poked;
      ddeAdd2List(entity, value, topic, item);
    }
    return true;
  });
  if (poked == 0) {
    ctracePrintf("ddePoke> Nothing poked for topic %s\n", topic.c_str());
    return yv::dde::Answer::notProcessed;
  }
  yv::dde::postAdvise(topic, item);
  return yv::dde::Answer::processed;
}
