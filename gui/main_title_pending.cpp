#include "base/pending.h"
#include "gui/main_title.h"

// The main window is not built yet: the title is kept for it.
namespace {
std::string title;
}

namespace yv {
const std::string& mainTitle() { return title; }
}  // namespace yv

void gxSetMainTitle(const std::string& text) {
  YV_PENDING();
  title = text;
}
