#include <string>

#include "attributes/truetype_mapping.h"
#include "base/fixed_text.h"
#include "base/pending.h"
#include "base/settings.h"
#include "database/file_name_forms.h"
#include "output/font_matching.h"

using namespace yv::truetype;

namespace {

std::string used(const std::string& s) { return std::string(yv::trimmedRight(s)); }

std::string readKey(const char* section, const std::string& key, const char* fallback,
                    const std::string& file) {
  char buffer[257] = {};
  iniReadString(section, key.c_str(), fallback, buffer, static_cast<int>(sizeof buffer),
                file.c_str());
  return used(buffer);
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Pending: the faces are found as the mapping file says, but no font of the
// face is made (the text output's font table is not built): a face found
// counts as a font made.
int Map_TrueType_Font(int n) {
  YV_PENDING();
  if (n < 1) n = 1;
  if (n > Symbol_File_Table.count || n > yv::names::kMaxSymbolFiles) return 0;
  const std::string name = used(Symbol_File_Table.names[n]);
  if (name.rfind(kDirectPrefix, 0) == 0) return name.size() > 4 ? 1 : 0;
  const std::string file = yv::trueTypeMapFile();
  if (used(file).empty() || name.empty()) return 0;
  std::string face = readKey(kMappings, name, "0", file);
  if (face == "0") {
    face.clear();
    if (readKey(kSection, kMapUnmappedKey, "0", file).rfind('1', 0) == 0)
      face = readKey(kMappings, kUnmappedKey, kUnmappedFace, file);
  }
  if (face.empty() && name.size() >= 5 && endsWith(name, kFaceSuffix))
    face = name.substr(0, name.size() - 4);
  return face.empty() ? 0 : 1;
}
