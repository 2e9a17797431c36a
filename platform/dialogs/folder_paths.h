// Paths as the file and folder dialogs show them: absolute, tidied, split
// into the components that head their folder lists (internal).
#pragma once

#include <string>
#include <vector>

#include "platform/window/types.h"

namespace pl::dialogs {

std::string joinPath(const std::string& folder, const std::string& name);
std::string parentOfPath(const std::string& path);
std::string leafOf(const std::string& path);
// Absolute, without "." and ".." (names in the drive form translated).
std::string absoluteFolder(const std::string& folder);
// "/" then each component of the folder.
std::vector<std::string> components(const std::string& folder);
// A folder list: the folder's components, then its sub-folders; the last
// component selected.
void fillFolderList(Window list, const std::string& folder);
// The folder that entry i of such a list stands for.
std::string folderOfEntry(Window list, const std::string& folder, int i);
// The places a user starts from: "/", the home folder, the working folder
// and the drive roots, in a combo box, the one holding the folder selected.
void fillPlaces(Window combo, const std::string& folder);

}  // namespace pl::dialogs
