// Data-file names for programs: a name completed where the program's data
// files are, and the file of the programs' own messages.
#include <string>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "graphics/data_file_lookup.h"
#include "kirn/kirn_file_builtins.h"

namespace {
constexpr int kNameRoom = 256;
constexpr int kWorkFolder = 0;  // Prefix_Directory: the work directory
constexpr int kFoundNowhere = -1;
constexpr int kFoundElsewhere = -4;  // in INIFILES or the installation folder
constexpr int kQuietLookup = 0;      // ufexsa: no report of a missing file

std::string field256(const std::string& name) {
  return yv::fixedField(yv::trimmedRight(name), kNameRoom);
}
}  // namespace

void Kirn_Resolve_Data_File(std::string& name, int& result) {
  std::string field = field256(name);
  int code = 0;
  Find_Data_File(std::string(yv::trimmedRight(field)), code);
  if (code == kFoundByName) {
    result = 0;
  } else if (code == kDataFileMissing) {
    result = kFoundNowhere;
  } else {
    // Found in a folder of the installation: the name stays as it was.
    result = kFoundElsewhere;
    return;
  }
  Prefix_Directory(field, kWorkFolder);
  name = field;
}

void Kirn_Find_File(std::string& name) {
  if (name.find('\\') != std::string::npos) return;
  // The program's current folder is the work directory, never the folder
  // the process happens to run in.
  int missing = 0;
  Check_Data_File(std::string(yv::trimmedRight(name)), missing);
  if (missing == 0) return;
  int result = 0;
  Kirn_Resolve_Data_File(name, result);
}

void Kirn_Message_File(std::string& name, int& status) {
  Show_Message(yv::kirn::kMessageFileSet);
  std::string field = field256(name);
  Prefix_Directory(field, kWorkFolder);
  Set_Program_Message_File(yv::trimmedRight(field));
  int code = kQuietLookup;
  ufexsa(field, code);
  if (code == kDataFileMissing) {
    // The reader gives blank texts instead of reporting the file at every
    // message the program shows.
    yv::markProgramMessageFileMissing();
    status = yv::kirn::kFileFailed;
    return;
  }
  status = yv::kirn::kFileDone;
}
