// The menu command table: a menu command's identifier becomes the path of
// step codes that leads to it and the names of those steps.
#include "gui/command_path.h"
#include "shell/menu_catalogue.h"
#include "shell/menu_routing.h"

void mnSetCommandPath(unsigned long wordParameter) {
  // The notification code in the high word is dropped.
  const int id = static_cast<int>(wordParameter & 0xFFFF);
  if (!yv::menuItemOfCommand(id)) return;  // no row: no command starts
  const yv::Menu_Path p = yv::menuPathOfCommand(id);
  int codes[yv::kMaxPathCodes] = {}, texts[yv::kMaxPathCodes] = {};
  for (std::size_t k = 0; k < p.codes.size() && k < std::size(codes); ++k) {
    codes[k] = p.codes[k];
    texts[k] = p.texts[k];
  }
  mnStorePath(id, codes[0], codes[1], codes[2], codes[3]);
  mnLoadPathTexts(texts[0], texts[1], texts[2], texts[3]);
}
