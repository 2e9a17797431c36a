// The X11 backend (Xlib).
#include "platform/window/backend.h"

namespace pl::detail {

std::unique_ptr<Backend> makeX11Backend(const std::string&) { return nullptr; }

}  // namespace pl::detail
