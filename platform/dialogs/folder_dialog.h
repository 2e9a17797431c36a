// The folder dialog: a heading, the folder shown, a list of its path's
// components and its sub-folders (a click opens one), the places to start
// from, and OK for the folder shown.
#pragma once

#include <string>

#include "platform/dialogs/dialog.h"

namespace pl {

namespace folderDialogId {
inline constexpr int ok = 1;
inline constexpr int cancel = 2;
inline constexpr int heading = 1092;
inline constexpr int folderText = 1088;
inline constexpr int folderList = 1121;
inline constexpr int placeCombo = 1137;
}  // namespace folderDialogId

struct BrowseFolder {
  Window owner = kNoWindow;
  std::string title = "Choose Folder";
  std::string heading;  // the text above the list
  std::string folder;   // in: where to start (empty: the working folder); out: the choice
  DialogProc hook;      // called first with every message
};

bool browseForFolder(BrowseFolder& b);

}  // namespace pl
