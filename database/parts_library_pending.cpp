#include "base/pending.h"
#include "database/parts_library.h"

// The parts library is not built yet: it holds no part.
void Find_Library_Part(std::string_view, int& found) {
  YV_PENDING();
  found = 0;
}

void Add_Library_Part(std::string_view, const std::string&) { YV_PENDING(); }

void Note_Referenced_Block(std::string_view) { YV_PENDING(); }
