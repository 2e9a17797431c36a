// A block of a DXF/DWG import that a reference symbol "??NAME" shows: the
// import's block is added to the parts library as a part file on demand.
#include <string>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/parts_files.h"
#include "symbols/import_block_source.h"
#include "symbols/instance_sources.h"
#include "symbols/symbol_instances.h"

namespace {
constexpr int kBlockChars = 32;
constexpr const char* kMissingFile = "MI_SSING.DF3";
}  // namespace

void Append_Dxfin_Block_to_Temp(int& state, std::string_view name, int& /*key*/) {
  using namespace yv::instance;
  const std::string block = yv::usedText(yv::fixedField(name, kBlockChars));
  int external = 0;
  std::string file;
  Import_Block_Source(block, external, file);
  if (state == 0) state = 1;
  if (external == 0) {
    file = Import_Block_Folder() + "/" + file + ".DF3";
  } else if (yv::usedText(file) == kMissingFile) {
    file = yv::names::workFolder() + "/" + kMissingFile;
  } else {
    // Any other external reference: its name completed against the known
    // folders, as part files are.
    int length = 0;
    std::string completed = yv::fixedField(file, 256);
    Full_File_Name(completed, length, 0);
    file = yv::usedText(completed);
  }
  Add_Part_From_DF3(block, file);
  ++state;
  if (state == 2) return;  // the caller looks the block up again
  // Appended once already and still missing: the block is passed over and
  // the import goes on without it.
  Open_Message_Window();
  const std::string line = "In Append_Dxfin_Block_to_Temp";
  Put_Message_Line(line, static_cast<int>(line.size()));
  Show_Message_Text(kAppendedTwiceMessage, block, static_cast<int>(block.size()));
  Show_Message_Text(kFileMessage, file, static_cast<int>(file.size()));
  Show_Message_Window();
  state = 0;
}
