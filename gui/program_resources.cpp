// The program's own resources: the main menu, its accelerators and the
// string texts, all from the menu catalogue.
#include "gui/program_resources.h"

#include "gui/file_name_dialogs.h"
#include "gui/menu_catalogue_resources.h"

void gxRegisterProgramResources() {
  gxRegisterMenuCatalogue();
  dlgRegisterPictureFilter();
}
