// What the reference symbols of one export share: the block being written,
// the blocks each block inserts (so that no block ever inserts itself),
// and the drawings a message has already named.
#include <cctype>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/text_window.h"
#include "base/tracing.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"
#include "exchange/export_setup.h"
#include "exchange/reference_export.h"
#include "graphics/data_file_lookup.h"

YV_ENGINE_RECORD(Reference_Export_State_Record, Reference_Export_State);

namespace {

constexpr int kNameChars = 256;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

namespace yv::reference_export {

bool partFileFound(const std::string& file) {
  std::string field = yv::fixedField(file, kNameChars);
  int status = 0;  // the message below names it, not the lookup
  ufexsa(field, status);
  return status != kDataFileMissing;
}

void sayOnce(int message, const std::string& drawing) {
  const std::string name = yv::usedText(drawing);
  if (!Reference_Export_State.named.insert(upper(name)).second) return;
  const std::string line =
      yv::formatCatalogue(dwg_msg_text(message), {yv::CatalogueArg(name.c_str())});
  Write_Text_Window_Line(line, static_cast<int>(line.size()));
  traceLine(("DXF export: " + line).c_str());
}

std::string blockKey(const std::string& block) { return upper(dwg_block_name(block)); }

bool insertsItself(const std::string& from, const std::string& block) {
  const std::string target = blockKey(block);
  const std::string start = blockKey(from);
  if (target == start) return true;
  // Does the block to be inserted reach the block being written?
  const auto& inserts = Reference_Export_State.inserts;
  std::set<std::string> seen{target};
  std::vector<std::string> open{target};
  while (!open.empty()) {
    const std::string b = open.back();
    open.pop_back();
    const auto it = inserts.find(b);
    if (it == inserts.end()) continue;
    for (const std::string& next : it->second) {
      if (next == start) return true;
      if (seen.insert(next).second) open.push_back(next);
    }
  }
  return false;
}

void noteInsert(const std::string& from, const std::string& block) {
  Reference_Export_State.inserts[blockKey(from)].insert(blockKey(block));
}

void endReferences() { Reference_Export_State = Reference_Export_State_Record{}; }

}  // namespace yv::reference_export
