/*
 * Hands out and sets the folder held in the shared Drawing_Store_Name record, which both functions
 * use directly, so a folder set here is what the next read returns.
 */
#include "links/current_drawing.h"

#include <algorithm>

#include "base/fixed_text.h"
#include "console/drawing_store_name.h"

void Current_Drawing_Name(std::string& folder, int& length) {
  const Drawing_Store_Name_Record& r = Drawing_Store_Name;
  if (folder.size() != static_cast<std::size_t>(yv::store_name::kFolderChars))
    folder.assign(yv::store_name::kFolderChars, ' ');
  yv::assignPadded(folder, r.folder.view());
  length = std::clamp(r.folderLength, 0, yv::store_name::kFolderChars);
}

void yv::setCurrentDrawingFolder(const std::string& folder) {
  Drawing_Store_Name_Record& r = Drawing_Store_Name;
  r.folder.set(folder);
  r.folderCopy.set(folder);
  // A longer folder counts as kFolderChars characters, never more.
  r.folderLength =
      static_cast<int>(std::min<std::size_t>(folder.size(), yv::store_name::kFolderChars));
  r.parentLength = 0;
}
