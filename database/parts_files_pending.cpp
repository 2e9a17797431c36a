#include "base/engine_reset.h"
#include "base/pending.h"
#include "database/parts_files.h"

YV_ENGINE_RECORD(Parts_File_State, Parts_Library_File);
YV_ENGINE_RECORD(Parts_File_State, Work_Parts_File);

// The parts library and working file are not built yet: no library opens
// and no part is found.
void Open_Parts_Library(std::string&, int, int, int& failed) {
  YV_PENDING();
  failed = 1;
}

int Find_Work_Part(const std::string&, int) {
  YV_PENDING();
  return 0;
}

void Add_Part_From_DF3(const std::string&, const std::string&) { YV_PENDING(); }

void Copy_DF3_To_Temp_Core(const std::string&) { YV_PENDING(); }

void Clean_PTA(const std::string&, const std::string&, const int*, int, int, int& status) {
  YV_PENDING();
  status = 0;
}

void yv::parts::writeLibraryHeader(int& failed) {
  YV_PENDING();
  failed = 1;
}
