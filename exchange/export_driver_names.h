#pragma once
// How the export chooses its output name from the request, the drawing's
// names and the start-up options: the proposed name, the file-name prompt
// type and the unit (negative: no prompt, no question) and what the run
// asks of the options dialog and of DXFTextOnly.
#include <string>

namespace yv::export_name {

inline constexpr int kUnit = 4;
inline constexpr int kDxfPrompt = 21;    // the DXF type of the file-name prompts
inline constexpr int kDwgNotice = 4950;  // DWG cannot be written: DXF instead
inline constexpr int kFolderForm = 2;    // WDXFDWG from which a folder is used

struct Request {
  int format = 0;         // 0 DXF, else DWG (written as DXF)
  int mode = 0;           // > 0 remembered name, 0 propose and ask, < 0 propose, no question
  std::string fileName;   // the drawing file name
  std::string storeName;  // the sub-drawing's name in its store
  std::string dxfDefault, dwgDefault;
  int generateDxf = 0;
  int wdxfdwg = 0;
};

struct Choice {
  std::string name;       // proposed (or, mode > 0, final) output name
  int kind = kDxfPrompt;  // Open_Unit_File kind: negative, no prompt
  int unit = kUnit;       // negative: no create or overwrite question
  int noDialog = 0;       // the options dialog is not shown
  int textOnlyBack = 0;   // DXFTextOnly is given back its own value for the run
};

Choice chooseOutputName(const Request& request);
// The store name as it may stand in a path: no "/", "\\", ":" or "..".
std::string storeNameForPath(std::string_view storeName);

}  // namespace yv::export_name

namespace yv {
// "DXFFILE" and "DWGFILE": the remembered names of a new drawing.
void resetExportDefaultNames();
}  // namespace yv
