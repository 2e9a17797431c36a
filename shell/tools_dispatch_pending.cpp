#include "base/pending.h"
#include "base/pending_calls.h"
#include "shell/environment_command.h"
#include "shell/system_colours.h"
#include "shell/tools_dispatch.h"
#include "symbols/link_text_editing.h"

namespace {

// File > Options > Hot Link Options: Hot Link Edit, its search and replace
// and Hot Link Delete are variants 2 to 4 of option 14.
constexpr int kHotLinkOption = 14, kFirstLinkEditVariant = 2, kLastLinkEditVariant = 4;
// Options > System Colour (variants 1 to 3) and Options > Environment.
constexpr int kSystemColourOption = 23, kEnvironmentOption = 24;

}  // namespace

// Of the tools and settings items of the second table only the hot-link
// edits, the system colours and the environment are built: the others say
// they are not available.
void Tools_Dispatch_Item(int& option, int& group, int& variant) {
  if (option == kHotLinkOption && variant >= kFirstLinkEditVariant &&
      variant <= kLastLinkEditVariant) {
    Edit_Link_Texts(variant - 1);
    return;
  }
  if (option == kSystemColourOption) {
    System_Colour_Command(variant);
    return;
  }
  if (option == kEnvironmentOption) {
    Environment_Command();
    return;
  }
  YV_PENDING();
  yv::notePendingCommand("Tools_Dispatch_Item", {option, group, variant});
}
