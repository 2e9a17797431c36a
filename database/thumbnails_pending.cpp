#include "base/pending.h"
#include "database/thumbnails.h"

// The thumbnail file is not built yet: no pictures are kept.
void Open_Thumbnail_File(int, int& failed) {
  YV_PENDING();
  failed = 1;
}

void Save_Thumbnail(int) { YV_PENDING(); }

void Thumbnail_File_Name() { YV_PENDING(); }

void Delete_Thumbnail(int) { YV_PENDING(); }

void Swap_Thumbnail(int, int) { YV_PENDING(); }

void Clean_Thumbnails(const std::string&, const std::string&, const int*, int, int, int& result) {
  YV_PENDING();
  result = 0;
}
