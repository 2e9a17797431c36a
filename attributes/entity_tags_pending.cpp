// The tag store of the entities is not built yet: the tags and the display
// mode are kept here so that the tag commands can be used and checked; the
// display does not look at them yet.
#include <set>
#include <utility>

#include "attributes/entity_tags.h"
#include "base/engine_reset.h"
#include "base/pending.h"

namespace {

struct Tag_Store_Record {
  std::set<std::pair<int, int>> tagged;
  int displayMode = yv::tags::kIgnored;
};
Tag_Store_Record tagStore;
void forgetTags() { tagStore = Tag_Store_Record{}; }
YV_ENGINE_RESET_HOOK(forgetTags);

}  // namespace

void Set_Entity_Tag(int cls, int n) {
  YV_PENDING();
  tagStore.tagged.insert({cls, n});
}

int Entity_Tagged(int cls, int n) {
  YV_PENDING();
  return tagStore.tagged.count({cls, n}) != 0 ? 1 : 0;
}

void Clear_All_Tags(int mask) {
  YV_PENDING();
  std::erase_if(tagStore.tagged, [mask](const std::pair<int, int>& t) {
    return t.first >= 1 && t.first <= 7 && (mask & (1 << (t.first - 1))) != 0;
  });
}

void Set_Tag_Display_Mode(int mode) {
  YV_PENDING();
  tagStore.displayMode = mode;
}

int Tag_Display_Mode() {
  YV_PENDING();
  return tagStore.displayMode;
}
