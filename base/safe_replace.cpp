#include "base/safe_replace.h"

#include "base/system_hooks.h"
#include "platform/files.h"

namespace yv {

int writeWholeFileQuietly(const std::string& name, std::string_view bytes) {
  return pl::replaceFileContent(name, bytes);
}

int writeWholeFile(const std::string& name, std::string_view bytes) {
  const int error = pl::replaceFileContent(name, bytes);
  if (error != 0) above::reportWriteError(error, pl::nativePath(name));
  return error;
}

}  // namespace yv
