// Text targets: a sound list, a slide-show script or a text file shown in
// the viewer.
#include <string>

#include "base/fixed_text.h"
#include "database/text_file_display.h"
#include "display/text_page_settings.h"
#include "links/link_targets.h"
#include "links/slide_show.h"
#include "links/slide_show_settings.h"

namespace {

constexpr int kTextUnit = 1;
constexpr int kPageForLink = -1;

// The mark counts only at the start of the name or right after a backslash: "YSH_A.TXT" and
// "C:\X\YSH_A.TXT" match, "MYSH_A.TXT" does not.
bool beginsOrFollowsFolder(const std::string& used, const std::string& mark) {
  return used.rfind(mark, 0) == 0 || used.find("\\" + mark) != std::string::npos;
}

// The flag travels to the show through the shared display record, so it has to be set before the
// run starts.
void runSlideShow(const std::string& name, int settingsFlag) {
  Slide_Show_Display.runWord = settingsFlag;
  Run_Slide_Show(name);
}

}  // namespace

namespace yv::link_targets {
void showTextFile(const std::string& file) {
  std::string name = yv::fixedField(yv::usedText(file), kProgramChars);
  // The mode is shared by other users of the text pages, so it holds only for this one call and
  // goes back to 0 afterwards.
  Text_Page_Settings.mode = kPageForLink;
  int result = 0;
  Show_Text_File(kTextUnit, name, yv::text_file::kShowUnasked, result);
  Text_Page_Settings.mode = 0;
}
}  // namespace yv::link_targets

// A blank target does nothing. The tests run from the most special kind to the plain text file,
// which takes whatever is left.
void Show_Text_Target(const std::string& target) {
  const std::string used = yv::usedText(target);
  if (used.empty()) return;
  if (used.rfind("RQS_", 0) == 0) return Load_Sound_List(used);
  if (beginsOrFollowsFolder(used, "YSH_")) return runSlideShow(target, 1);
  if (beginsOrFollowsFolder(used, "YSH#")) return runSlideShow(target, 0);
  yv::link_targets::showTextFile(target);
}
