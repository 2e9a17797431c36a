// A link target's file looked for where links look: its folder prefix
// expanded, then the drawing's folder and the search folders.
#include <string>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "graphics/data_file_lookup.h"
#include "links/link_targets.h"

namespace {
constexpr int kFileMessage = 623, kNotFoundMessage = 3427;
constexpr int kNoReport = 0;  // the missing file is told here, not by the lookup
}  // namespace

void Check_Link_File(std::string& name, int& status) {
  if (name.size() < static_cast<std::size_t>(yv::link_targets::kProgramChars))
    name.resize(yv::link_targets::kProgramChars, ' ');
  Expand_Folder_Prefix(name);
  status = kNoReport;
  ufexsa_link(name, status);
  if (status >= 1) {
    const std::string used = yv::usedText(name);
    Show_Message_Block(1, kNotFoundMessage, 1, used, kFileMessage);
    return;
  }
  yv::assignPadded(name, yv::usedText(Found_File_Paths.linkTargetPath));
}
