/*
 * Greys, enables and checks menu items by command id, on the main menu and on the toolbox's system
 * menu. The menu handles are fetched anew on each call, and a handle of 0 means there is no menu
 * yet, so the item changes are skipped. The one state kept here is whether the recent list has
 * been loaded.
 */
#include "gui/menu_availability.h"

#include "base/engine_reset.h"
#include "gui/main_window.h"
#include "gui/recent_list.h"
#include "platform/window/menu.h"
#include "shell/ini_access.h"

namespace {

bool g_recentLoaded = false;
// After an engine reset the next refresh loads the recent list again.
YV_ENGINE_RESET_HOOK([] { g_recentLoaded = false; });

// The items that write settings files or need the import's settings written.
constexpr int kGreyedWithoutWriting[] = {yv::kFirstSaveAsCommand,     yv::kFirstSaveAsCommand + 1,
                                         yv::kFirstSaveAsCommand + 2, yv::kFirstSaveAsCommand + 3,
                                         yv::kLastSaveAsCommand,      yv::kOpenDwgCommand,
                                         yv::kOpenDxfCommand};

void setItem(unsigned menu, int command, unsigned state) {
  pl::enableMenuItem(pl::Menu{menu}, static_cast<unsigned>(command), pl::mf::byCommand | state);
}

void checkAllButtons(unsigned state) {
  const unsigned menu = gxToolboxSystemMenu();
  if (menu == 0) return;
  pl::checkMenuItem(pl::Menu{menu}, static_cast<unsigned>(kAllButtonsCommand),
                    pl::mf::byCommand | state);
}

}  // namespace

void guiRefreshMenuState() {
  const unsigned menu = gxMainMenu();
  // Without a menu only the greying is skipped; the recent list below is still loaded.
  if (menu != 0 && Get_Ini_Write_Off() != 0)
    for (int command : kGreyedWithoutWriting) setItem(menu, command, pl::mf::grayed);
  if (!g_recentLoaded) {
    // Set before the load, so a refresh made while the list is loading does not start it again.
    g_recentLoaded = true;
    guiLoadRecentList();
  }
}

void yvRefreshMenus() { guiRefreshMenuState(); }

void yvEnableSaveOverwrite(int& flag) {
  const unsigned menu = gxMainMenu();
  if (menu == 0) return;
  setItem(menu, yv::kSaveOverwriteCommand, flag != 0 ? pl::mf::grayed : pl::mf::enabled);
}

void gxCheckAllButtons() { checkAllButtons(pl::mf::checked); }
void gxUncheckAllButtons() { checkAllButtons(pl::mf::unchecked); }

namespace yv::test {
void resetMenuAvailability() { g_recentLoaded = false; }
}  // namespace yv::test
