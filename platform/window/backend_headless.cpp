// The headless backend: windows live only as surfaces in memory.
#include "platform/window/backend.h"

namespace pl::detail {

namespace {

class HeadlessBackend final : public Backend {
 public:
  std::string_view name() const override { return "headless"; }
  Size screenSize() override { return screen_; }
  void setScreen(Size s) { screen_ = s; }

 private:
  Size screen_{1280, 1024};
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend(Size screen) {
  auto b = std::make_unique<HeadlessBackend>();
  b->setScreen(screen);
  return b;
}

}  // namespace pl::detail
