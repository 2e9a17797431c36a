// The two folders an import writes into: part files of blocks ("DF3") and
// drawings translated from external references ("XREF"). They lie in the
// work folder (the installation folder is not writable) and are kept
// relative to it, as the reference texts name them.
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/text_case.h"
#include "bridge/bridge.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "exchange/dxf_blocks.h"
#include "exchange/reader_small_services.h"

namespace {

namespace db = yv::dxf_blocks;

constexpr int kWorkFolder = 0;
// The program's own paths are in drive form, folders ending in a backslash.
constexpr char kSeparator = '\\';
constexpr std::size_t kCompareChars = 80;

// The folder made (asking for another while it cannot be); false when the
// user cancelled. folder ends in the separator, relative to the work
// folder when it lies below it.
bool setUp(const char* leaf, int failedMessage, int questionMessage, std::string& folder) {
  // The bridge writes the prefixed name back into the field's width.
  std::string path = yv::fixedField(leaf, db::kNameChars);
  Prefix_Directory(path, kWorkFolder);
  path = yv::usedText(path);
  for (;;) {
    int made = 1;
    if (!path.empty()) rdwg_make_dir(path.c_str(), static_cast<int>(path.size()), made);
    if (made == 0) break;
    Prompt_Message_Text(failedMessage, path, static_cast<int>(path.size()));
    std::string answer;
    int status = 0;
    Ask_Text_2(questionMessage, path.substr(0, db::kFolderAnswerChars), answer,
               db::kFolderAnswerChars, status);
    if (status != 0) return false;
    path = yv::usedText(answer);
  }
  if (path.back() != kSeparator && path.back() != '/') path += kSeparator;
  // Case is ignored when the work folder is looked for in front of it, as
  // the folder is compared on its first characters only.
  const std::string& work = yv::workDir();
  const std::string head = yv::upperCase(path.substr(0, kCompareChars));
  if (!work.empty() && head.rfind(yv::upperCase(work), 0) == 0) path.erase(0, work.size());
  folder = path;
  return true;
}

}  // namespace

void Dxf_Part_File_Folder(int& status) {
  status = setUp(db::kPartFolder, db::kPartFolderFailed, db::kPartFolderQuestion,
                 Dxf_Block_State.partFolder)
               ? 0
               : 1;
}

void Dxf_Xref_Folder(int& status) {
  status = setUp(db::kXrefFolder, db::kXrefFolderFailed, db::kXrefFolderQuestion,
                 Dxf_Block_State.xrefFolder)
               ? 0
               : 1;
}
