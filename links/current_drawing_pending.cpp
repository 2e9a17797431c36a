/*
 * Keeps the folder in a file-local string at its given length; a read fits it to 224 characters
 * and reports a length of at most 224.
 */
#include <algorithm>

#include "base/fixed_text.h"
#include "base/pending.h"
#include "links/current_drawing.h"

namespace {
constexpr int kFolderWidth = 224;
std::string g_folder;
}  // namespace

void Current_Drawing_Name(std::string& folder, int& length) {
  YV_PENDING();
  if (folder.size() != static_cast<std::size_t>(kFolderWidth)) folder.assign(kFolderWidth, ' ');
  yv::assignPadded(folder, g_folder);
  length = static_cast<int>(std::min<std::size_t>(g_folder.size(), kFolderWidth));
}

void yv::setCurrentDrawingFolder(const std::string& folder) { g_folder = folder; }
