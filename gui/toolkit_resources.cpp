// The main accelerator table and the shared cursors.
#include "gui/toolkit_resources.h"

#include "gui/main_window.h"
#include "gui/menu_catalogue_resources.h"
#include "gui/toolbox_caption_strip.h"
#include "gui/toolkit_icons.h"
#include "platform/window/menu.h"

namespace {
pl::Accelerators g_accelerators{0};
}

namespace yv {

pl::Accelerators mainAccelerators() { return g_accelerators; }

void loadToolkitResources() {
  // The program's menu, accelerators and texts, unless a test gave its own.
  if (const pl::Menu given = pl::loadMenu(kMainMenuName); given != pl::kNoMenu)
    pl::destroyMenu(given);
  else
    gxRegisterMenuCatalogue();
  g_accelerators = pl::loadAccelerators(kMainAcceleratorName);
  yv::registerToolkitIcons();
  yv::registerCloseBoxBitmap();
  // The shared cursors are the window system's standard ones; asking for
  // them once makes them exist before the first set-cursor message.
  for (pl::CursorKind kind : {pl::CursorKind::wait, pl::CursorKind::arrow, pl::CursorKind::sizeAll,
                              pl::CursorKind::cross, pl::CursorKind::hand, pl::CursorKind::ibeam})
    pl::standardCursor(kind);
}

void freeToolkitResources() { g_accelerators = pl::Accelerators{0}; }

}  // namespace yv
