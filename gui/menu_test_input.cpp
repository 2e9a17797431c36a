#include "gui/menu_test_input.h"

#include "gui/window_table.h"
#include "platform/window/test.h"

namespace yv::test {
bool chooseMainMenuItem(int commandId) {
  return pl::test::chooseMenuItem(pl::Window{hwndMain}, commandId);
}
}  // namespace yv::test
