// The reason the last common dialog returned false.
#include "platform/dialogs/common_error.h"

#include <atomic>

#include "platform/dialogs/file_dialog.h"

namespace pl {

namespace {
std::atomic<unsigned> lastError{0};
}

unsigned commonDialogError() { return lastError.load(); }

namespace dialogs {
void setCommonDialogError(unsigned code) { lastError.store(code); }
}  // namespace dialogs

}  // namespace pl
