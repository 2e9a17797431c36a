/*
 * Maps each tag option to one action: the tagging and clearing actions open a journal step before
 * they change tags, while the display options set the mode and then regenerate the picture.
 */
#include "symbols/tag_command.h"

#include "attributes/entity_tags.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "display/regeneration.h"

using namespace yv::tag_command;

namespace {

constexpr int kFullRedraw = 2;

void tagPickedEntities() {
  for (;;) {
    int status = 0, kind = 0, n = 0;
    double x = 0, y = 0, z = 0;
    Pick_Entity_Of_Kind(status, kAnyEntity, kind, n, x, y, z);
    // A pick of a kind outside 2 to 7 ends the loop just as a cancelled pick does; tags already
    // set stay.
    if (status != yv::pick_loop::kLeftButton || n < 1 || kind < 2 || kind > 7) return;
    // Each tag is an undo step of its own.
    Journal_Step(0);
    Set_Entity_Tag(kind, n);
  }
}

void clearTags() {
  Journal_Step(0);
  Clear_All_Tags(yv::tags::kClearEveryClass);
}

void showTags(int mode) {
  Set_Tag_Display_Mode(mode);
  Regenerate_Display(kFullRedraw);
}

}  // namespace

void Tag_Command(int option) {
  switch (option) {
    case kSetTags: return tagPickedEntities();
    case kClearTags: return clearTags();
    case kOnlyTagged: return showTags(yv::tags::kOnlyTagged);
    case kSuppressTagged: return showTags(yv::tags::kSuppressed);
    case kIgnoreTags: return showTags(yv::tags::kIgnored);
    default: return;
  }
}
