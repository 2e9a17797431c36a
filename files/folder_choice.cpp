// Choosing a folder: from the playing macro or the directory chooser.
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/macro_state.h"
#include "files/work_files.h"

namespace {
constexpr int kFolderChars = 224;
constexpr int kSubFolderMode = 1;
}  // namespace

// A playing macro supplies the folder as its next line and no chooser opens. On failure err is 1
// and folder keeps its old value.
void Choose_Folder(int mode, std::string& folder, int& err) {
  err = 0;
  if (yv::macroWord(yv::kMacroPlaying) != 0) {
    std::string line;
    int end = 0, error = 0;
    Read_Mex_Line(line, end, error);
    if (end != 0 || error != 0) {
      err = 1;
      return;
    }
    folder = yv::fixedField(yv::trimmedRight(line), kFolderChars);
    return;
  }
  std::string chosen = yv::fixedField(yv::trimmedRight(folder), kFolderChars);
  int status = 0;
  // Every mode other than 1 gets the alternate directory chooser.
  if (mode == kSubFolderMode)
    Choose_Sub_Directory(chosen, 0, status);
  else
    Choose_Alternate_Directory(chosen, 0, status);
  if (status != 0) {
    err = 1;
    return;
  }
  folder = yv::fixedField(yv::trimmedRight(chosen), kFolderChars);
  // Reached only after a successful choice, so a cancelled one leaves no line for a macro to read
  // back.
  Record_Mex_Line(yv::trimmedRight(chosen));
}
