// The remembered output names of the export and the rules by which the
// driver proposes an output name.
#include <cctype>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "exchange/export_driver.h"
#include "exchange/export_driver_names.h"

namespace {
Export_Default_Names_Record newDrawingNames() {
  Export_Default_Names_Record r;
  r.dxf.set("DXFFILE");
  r.dwg.set("DWGFILE");
  return r;
}
}  // namespace

YV_ENGINE_RECORD(Export_Default_Names_Record, Export_Default_Names, newDrawingNames());

namespace yv {
void resetExportDefaultNames() { Export_Default_Names = newDrawingNames(); }
}  // namespace yv

void Safe_File_Name(std::string& text) {
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) == 0 && c != '$' && c != '-' && c != '_') c = '_';
  }
}

namespace yv::export_name {
namespace {

// The drawing file name without a three-letter extension ("HOUSE.DTA" ->
// "HOUSE"); a name without a dot four from its end keeps its length.
std::string stemOf(std::string_view fileName) {
  std::string stem = yv::usedText(fileName);
  const std::size_t n = stem.size();
  if (n >= 4 && stem[n - 4] == '.') stem.resize(n - 4);
  return stem;
}

// A remembered DWG name is written as DXF: its extension follows.
std::string asDxfName(std::string name) {
  const std::size_t n = name.size();
  if (n >= 4 && name[n - 4] == '.' &&
      std::toupper(static_cast<unsigned char>(name[n - 3])) == 'D' &&
      std::toupper(static_cast<unsigned char>(name[n - 2])) == 'W' &&
      std::toupper(static_cast<unsigned char>(name[n - 1])) == 'G')
    name.replace(n - 3, 3, "DXF");
  return name;
}

}  // namespace

std::string storeNameForPath(std::string_view storeName) {
  std::string s = yv::usedText(storeName);
  std::string out;
  for (char c : s)
    if (c != '/' && c != '\\' && c != ':') out += c;
  for (std::size_t at; (at = out.find("..")) != std::string::npos;) out.erase(at, 2);
  return out;
}

Choice chooseOutputName(const Request& r) {
  Choice c;
  const bool dwg = r.format != 0;
  if (r.mode > 0) {
    // The remembered name, without prompt or question.
    c.name = dwg ? asDxfName(yv::usedText(r.dwgDefault)) : yv::usedText(r.dxfDefault);
    c.kind = -kDxfPrompt;
    c.unit = -kUnit;
    c.noDialog = r.generateDxf != 0 ? 1 : 0;
    return c;
  }
  const std::string store = storeNameForPath(r.storeName);
  if (store.empty()) {
    c.name = dwg ? "DWGFILE" : "DXFFILE";
    return c;
  }
  const std::string stem = stemOf(r.fileName);
  if (dwg) {
    c.name = stem + (r.wdxfdwg >= kFolderForm ? "/" : "___") + store + ".DXF";
    c.unit = -kUnit;
    return c;
  }
  if (r.mode < 0 || r.generateDxf != 0) {
    c.name = stem + "___" + store + ".DXF";
    c.noDialog = 1;
    c.textOnlyBack = 1;
    if (r.mode < 0) {
      c.kind = -kDxfPrompt;
      c.unit = -kUnit;
    }
    return c;
  }
  c.name = store;
  return c;
}

}  // namespace yv::export_name
