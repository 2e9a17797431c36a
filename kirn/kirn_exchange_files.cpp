// The DXF and DWG built-ins: a program imports or exports under a name it
// gives, or under the name the exchange remembers.
#include <string>

#include "base/fixed_text.h"
#include "database/records.h"
#include "database/entity_class.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_import.h"
#include "exchange/export_driver.h"
#include "exchange/import_names.h"
#include "kirn/kirn_file_builtins.h"
#include "shell/engine_start.h"
#include "shell/path_services.h"

namespace {

using namespace yv::kirn;

constexpr int kAskMessage = 1;  // the search reports a name it cannot find
constexpr int kNotFound = 1;
constexpr int kNoPicker = 0;
constexpr int kRememberedName = 1, kProposeName = 0;
constexpr int kNameRoom = 256;

// Bit 1 without bit 0: the program gives no name, the default stays.
bool takesName(int options) {
  return (options & kKeepDefaultName) == 0 || (options & kResolveName) != 0;
}

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

}  // namespace

void Kirn_Import_Dxf_Dwg(std::string& name, int& options, int& status) {
  status = kFileDone;
  const bool dwg = (options & kDwg) != 0;
  std::string& importName = dwg ? Dxf_Import_Names.dwgName : Dxf_Import_Names.dxfName;
  if (takesName(options)) importName = trimmed(name);
  if ((options & kResolveName) != 0) {
    status = kFileFailed;
    std::string field = yv::fixedField(importName, kNameRoom);
    int code = kAskMessage;
    Resolve_File_Path(field, code);
    if (code == kNotFound) return;
    importName = trimmed(field);
  }
  int format = dwg ? 1 : 0, picker = kNoPicker, bits = options;
  status = kFileDone;
  YVRDXF(format, picker, bits, status);
}

void Kirn_Export_Dxf_Dwg(std::string& name, int& options, int& status) {
  status = kFileDone;
  if (Drawing_Counts.inUse(yv::kPointClass) == 0 && Drawing_Counts.inUse(yv::kLineClass) == 0)
    return;
  const bool dwg = (options & kDwg) != 0;
  int mode = kProposeName;
  if (takesName(options)) {
    (dwg ? Export_Default_Names.dwg : Export_Default_Names.dxf).set(trimmed(name));
    mode = kRememberedName;
  }
  // The remembered name is written without the options dialog while the
  // automatic DXF switch is on: bit 2 turns it on for this export only.
  const int generate = Misc_Options.GenerateDXF;
  if ((options & kNoOptionsDialog) != 0) Misc_Options.GenerateDXF = 1;
  int format = dwg ? 1 : 0;
  Write_Dxf_Dwg(format, mode);
  Misc_Options.GenerateDXF = generate;
}
