#include "base/pending.h"
#include "output/font_matching.h"

// The font match table is not built yet: the file name is kept for it.
namespace {
std::string mapFile;
}

void Set_TrueType_Map_File(const std::string& name) {
  YV_PENDING();
  mapFile = name;
}

void Free_Font_Match_Table() { YV_PENDING(); }

namespace yv {
const std::string& trueTypeMapFile() { return mapFile; }
}  // namespace yv
