// The import command of sectioned text models: the file comes from the
// open dialog, keyed by the TX3 type for its start folder.
#include <string>

#include "geometry/tx3_reader.h"
#include "gui/file_dialogs.h"

namespace {
constexpr const char* kTx3Filter = "TX3 Files(*.TX3)|*.tx3|";
constexpr const char* kTx3Type = "TX3";
}  // namespace

int Import_TX3_Command() {
  std::string path;
  if (!gxChooseOpenFile(path, kTx3Filter, kTx3Type)) return 0;
  return Read_TX3_File(path.c_str());
}
