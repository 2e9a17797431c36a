#include "base/shared_library.h"

#include "platform/files.h"
#include "platform/system.h"

namespace yv {
void* openLibrary(const std::string& name) {
  const std::string file = pl::libraryFileName(name);
  const bool hasFolder = file.find_first_of("\\/") != std::string::npos || pl::hasDriveLetter(file);
  return pl::loadLibrary(hasFolder ? pl::nativePath(file) : file);
}
void* librarySymbol(void* library, const char* symbol) {
  return pl::librarySymbol(library, symbol);
}
void closeLibrary(void* library) { pl::freeLibrary(library); }
std::string libraryError() { return pl::libraryError(); }
}  // namespace yv
