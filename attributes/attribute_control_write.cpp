// The attribute control file written back from the definition table, and
// the full path of the file the drawing names.
#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/text_buffers.h"
#include "database/file_name_forms.h"
#include "database/nga_store.h"
#include "database/text_store.h"
#include "database/unit_files.h"

using namespace yv::attribute_file;

namespace {

constexpr int kWriteUnit = 1;

std::string slotName() { return yv::usedText(Session_Flags.controlFile.view()); }

}  // namespace

void Write_NGACONT() {
  const int count = NGA_Index.definitionCount;
  const std::string slot = slotName();
  if (count <= 0 || slot.starts_with("**")) return;
  std::string name = yv::fixedField(slot, yv::names::kNameChars);
  int result = 1;
  // A negative unit and kind: no question, the name as it stands.
  Open_Unit_File(-kWriteUnit, name, -kFileKind, result);
  if (result != 0) return;
  int status = 0;
  for (int n = 1; n <= count && status == 0; ++n) {
    int page = 0, offset = 0;
    page = (n - 1) / kPerPage + 1;
    offset = ((n - 1) % kPerPage) * kDefinitionChars;
    Get_Stored_Text(kDefinitionChars, page, offset);
    const std::string definition(Text_Buffers.text.chars, kDefinitionChars);
    Unit_Write_Line(kWriteUnit, definition.substr(0, kNameChars), status);
    if (status == 0) Unit_Write_Line(kWriteUnit, definition.substr(kNameChars), status);
  }
  // A write that failed leaves the file as it was.
  if (status != 0) {
    Close_And_Delete_Unit(kWriteUnit);
    return;
  }
  Close_Unit_File(kWriteUnit, yv::usedText(name), result);
}

void NGACONT_Path(std::string& path) {
  const std::string slot = slotName();
  if (slot == kNotLoaded) {
    path = yv::fixedField(kNotLoaded, yv::names::kNameChars);
    return;
  }
  path = yv::fixedField(slot, yv::names::kNameChars);
  int length = 0;
  Full_File_Name(path, length, kFileKind);
  // A name without a folder is the work folder's, where it is written.
  const std::string name = yv::usedText(path);
  const bool rooted =
      name.starts_with('\\') || name.starts_with('/') || (name.size() > 1 && name[1] == ':');
  if (!rooted) path = yv::fixedField(yv::names::workFolder() + name, yv::names::kNameChars);
}
