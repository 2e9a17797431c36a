// A step line of a slide-show script turned into entries of Picture_List,
// each with the step and sound delays in force when it was added.
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "links/picture_list.h"
#include "links/slide_pictures.h"
#include "links/slide_show_script.h"
#include "links/slideshow_state.h"

using namespace yv::slide_script;

namespace {

constexpr int kCollecting = 1;
constexpr std::size_t kExtensionChars = 4;

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Any other file with a three-letter extension.
bool namesOtherFile(std::string_view step) {
  return step.size() >= kExtensionChars && step[step.size() - kExtensionChars] == '.';
}

void addEntry(const std::string& name) {
  Picture_List_Record& list = Picture_List;
  if (list.count >= yv::picture_list::kEntries) return;
  yv::assignPadded(list.entries[static_cast<std::size_t>(list.count++)].name, name);
}

// The delays in force go to every entry added since |from|.
void stampDelays(int from) {
  Picture_List_Record& list = Picture_List;
  for (int i = from; i < list.count; ++i) {
    Picture_List_Entry& e = list.entries[static_cast<std::size_t>(i)];
    e.stepDelay = Slideshow_State.stepDelay;
    e.soundDelay = Slideshow_State.soundDelay;
  }
}

bool pictureTaken(const std::string& picture) {
  const Slideshow_State_Record& s = Slideshow_State;
  if (s.onlyWithText == 0) return true;
  if (s.textAssociation == 0) return false;
  std::string textName(yv::picture_list::kNameChars, ' ');
  int found = 0;
  Picture_Has_Text(picture, textName, s.textAssociation, found);
  return found != 0;
}

Step_Kind collect(const std::string& step) {
  if (step.empty()) return Step_Kind::Nothing;
  if (step.find('|') != std::string::npos) {
    addEntry(step);
    return Step_Kind::Drawing;
  }
  if (endsWith(step, ".JPG")) {
    if (!pictureTaken(step)) return Step_Kind::Nothing;
    addEntry(step);
    return Step_Kind::Picture;
  }
  if (endsWith(step, ".MEX")) {
    addEntry(step);
    return Step_Kind::Macro;
  }
  if (namesOtherFile(step)) return Step_Kind::Nothing;
  Add_Folder_Pictures(step);
  return Step_Kind::Folder;
}

}  // namespace

void Collect_Slide_Step(const std::string& step, Step_Kind& kind) {
  // Outside a group a step is shown alone.
  if (Slideshow_State.groupMode != kCollecting) Picture_List.count = 0;
  const int before = Picture_List.count;
  kind = collect(yv::usedText(step));
  stampDelays(before);
}
