/*
 * Builds the window title from the store path passed in and the entry name held in
 * Current_Drawing_Names, so that name must be up to date before the call.
 */
#include "files/drawing_title.h"

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "files/drawing_names.h"

namespace {
std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void Update_Drawing_Title(const std::string& store) {
  const std::string file = fileNameOf(yv::usedTextBeforeNul(store));
  const std::string name = yv::usedTextBeforeNul(Current_Drawing_Names.nameInStore.view());
  Set_Title_Texts(file, name, "");
}
