// The import's attribute control file (.YVA): named after the file being
// imported, offered to the user, written from the tag table and loaded as
// the drawing's control file, so that the records made from attributes
// have their names.
#include <algorithm>
#include <cstdio>
#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "database/nga_store.h"
#include "attributes/session_flags.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/temp_files.h"
#include "base/text_case.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/unit_files.h"
#include "exchange/attribute_tags.h"
#include "exchange/dxf_file_choice.h"
#include "exchange/dxf_header_step.h"
#include "exchange/import_slots.h"
#include "exchange/import_units.h"
#include "shell/cursor_services.h"

namespace {

constexpr int kFirstNote = 3358, kLastNote = 3363, kNameMessage = 3357;
constexpr int kFileKind = yv::attribute_file::kFileKind;
constexpr int kWriteUnit = 6, kWriteMode = 0, kNameSlot = 1;
constexpr std::size_t kStemChars = 8, kExtensionChars = 3, kNameField = 256;
constexpr const char* kExtension = ".YVA";

bool hasFolder(const std::string& name) {
  return name.find_first_of("\\/") != std::string::npos || (name.size() > 1 && name[1] == ':');
}

// Asks for the file under its derived name: the name the user gave (with
// its folder), or "" when the question was declined.
std::string offered(const std::string& name) {
  Open_Message_Window();
  for (int n = kFirstNote; n <= kLastNote; ++n) Window_Message(n);
  Show_Messages_And_Wait();
  std::string field = yv::fixedField(name, kNameField);
  int result = 1;
  Open_Unit_File(0, field, kFileKind, result);
  return result == 0 ? yv::usedText(field) : std::string();
}

// A fresh temporary name ending in ".YVA".
std::string temporaryName() {
  reserveTempYVA();
  std::string name = yv::lastTempName();
  if (name.size() >= 4) name.replace(name.size() - 4, 4, kExtension);
  return name;
}

// Names the control file and opens it for writing (null when it cannot be).
// A name without a folder is the work folder's.
std::FILE* openForWriting(const std::string& name) {
  const std::string path = hasFolder(name) ? name : yv::workDir() + name;
  Session_Flags.controlFile.set(path);
  yv::import_slots::setSlotText(kNameSlot, path);
  int opened = 0;
  rdwg_unit_open(kWriteMode, kWriteUnit, opened);
  std::FILE* file = rdwg_unit_detach(kWriteUnit);
  if (opened != 0 && file != nullptr) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

}  // namespace

namespace yv {
std::string ngaFileName(const std::string& importName) {
  std::string name = importName;
  if (const std::size_t slash = name.find_last_of("\\/"); slash != std::string::npos)
    name.erase(0, slash + 1);
  if (name.size() > kExtensionChars && name[name.size() - kExtensionChars - 1] == '.')
    name.resize(name.size() - kExtensionChars - 1);
  name.resize(std::min(name.size(), kStemChars));
  return upperCase(name) + kExtension;
}
}  // namespace yv

void Dxf_Open_NGA_File(int& status) {
  status = 0;
  Set_Wait_Cursor(1);
  std::string name = yv::ngaFileName(yv::dxfCurrentImportName());
  name = offered(name);
  if (name.empty()) name = temporaryName();
  Show_Message_Text(kNameMessage, name, static_cast<int>(name.size()));
  Set_Wait_Cursor(0);
  std::FILE* file = openForWriting(name);
  // The derived name cannot be written: a temporary one is used.
  if (file == nullptr) file = openForWriting(temporaryName());
  // Without a control file the records keep the numbers of their names;
  // the drawing itself is imported all the same.
  if (file == nullptr) return;
  NGA_Index.definitionCount = rdwg_tags_write(file);
  int loaded = 0;
  Read_NGACONT(1, loaded);
}
