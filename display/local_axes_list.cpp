// The list of stored local axes that retrieve, store and delete choose from.
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "display/local_axes_command.h"
#include "display/stored_views.h"
#include "geometry/view_records.h"

namespace {
constexpr int kNotOnMessage = 862;
constexpr int kPreviousEntry = 1209, kWorldEntry = 1211;
constexpr int kListKind = 1;
constexpr int kExtraEntries = 2;
}  // namespace

void Local_Axes_List(int title, int withExtras, int action, int& result) {
  namespace la = yv::local_axes_command;
  result = la::kNothingChosen;
  // A set of axes can only be stored or deleted while local axes are on.
  if (action != 0 && Local_Axes_State.on == 0) {
    Prompt_Message(kNotOnMessage);
    return;
  }
  std::vector<std::string> list;
  if (withExtras != 0)
    for (int m : {kPreviousEntry, kWorldEntry})
      list.push_back(yv::fixedField(yv::trimmedRight(yv::messageText(m)), yv::kStoredNameChars));
  for (int slot = 1; slot <= yv::kStoredAxesSlots; ++slot)
    list.push_back(yv::fixedField(Stored_Axes_Names.names[slot].str(), yv::kStoredNameChars));
  int choice = 1, picked = 0;
  Select_From_List(choice, picked, list, title, 0, kListKind, static_cast<int>(list.size()),
                   yv::kStoredNameChars);
  if (choice <= 0) return;
  result = withExtras != 0 ? choice - kExtraEntries : choice;
}
