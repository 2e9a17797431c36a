// The program registered for a document type: the desktop's default
// application for the type's MIME type (platform/desktop_associations.h).
#include <string>

#include "base/system_services.h"
#include "platform/desktop_associations.h"

namespace {
constexpr std::size_t kMaxCommand = 500;
}  // namespace

void programForType(const char* fileType, std::string& command, int& status) {
  command.clear();
  status = 1;
  if (fileType == nullptr) return;
  const std::optional<std::string> found = pl::programForExtension(fileType);
  if (!found || found->size() > kMaxCommand) return;
  command = *found;
  status = 0;
}
