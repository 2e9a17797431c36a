// Paths and folder lists of the file and folder dialogs.
#include "platform/dialogs/folder_paths.h"

#include <algorithm>
#include <cstdlib>

#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/files.h"
#include "platform/window/window.h"

namespace pl::dialogs {

namespace {
// Turns typed or stored paths into plain absolute ones and fills the list and combo box that offer
// folders. fillFolderList and folderOfEntry belong together: the first adds the path's components
// and then the sub-folders, and the second turns a row number back into a path by that same order.
// Both split the path with components, which expects the form that absoluteFolder returns.
LParam textParam(const std::string& s) { return reinterpret_cast<LParam>(s.c_str()); }
}  // namespace

// An absolute name replaces the folder, an empty name gives the folder itself, and a slash is
// added only where the folder lacks one.
std::string joinPath(const std::string& folder, const std::string& name) {
  if (name.empty()) return folder;
  if (name.front() == '/') return name;
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// A bare name has the parent "." and "/plan" has "/", so the result is never empty.
std::string parentOfPath(const std::string& p) {
  const std::size_t slash = p.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return p.substr(0, slash);
}

std::string leafOf(const std::string& p) {
  const std::size_t slash = p.find_last_of('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

// Works on the text alone and does not look at links: from "/work", "../a//b/." becomes "/a/b". A
// ".." at the root is ignored, and the result has no trailing slash except for "/" itself.
std::string absoluteFolder(const std::string& f) {
  std::string p = nativePath(f.empty() ? "." : f);
  if (p.empty() || p.front() != '/') p = joinPath(currentDirectory(), p);
  std::vector<std::string> parts;
  std::size_t start = 1;
  while (start <= p.size()) {
    const std::size_t slash = p.find('/', start);
    const std::string part =
        p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string out;
  for (const std::string& part : parts) out += "/" + part;
  return out.empty() ? "/" : out;
}

// "/a/b" gives "/", "a" and "b", while "/" gives just "/". The first character is skipped as the
// leading slash, so the folder must be absolute.
std::vector<std::string> components(const std::string& folder) {
  std::vector<std::string> out{"/"};
  std::size_t start = 1;
  while (start < folder.size()) {
    const std::size_t slash = folder.find('/', start);
    out.push_back(
        folder.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}

void fillFolderList(Window list, const std::string& folder) {
  if (list == kNoWindow) return;
  sendMessage(list, ctl::setRedraw, 0, 0);
  sendMessage(list, lb::resetContent, 0, 0);
  const std::vector<std::string> comps = components(folder);
  for (const std::string& c : comps) sendMessage(list, lb::addString, 0, textParam(c));
  for (const DirEntry& e : listDirectory(folder, "*"))
    if (e.info.isDirectory && e.name != "." && e.name != "..")
      sendMessage(list, lb::addString, 0, textParam(e.name));
  // Selects the last component, which is the folder being shown; the sub-folders follow below it.
  sendMessage(list, lb::setCurSel, comps.size() - 1, 0);
  sendMessage(list, ctl::setRedraw, 1, 0);
}

// Pass the folder the list was filled for. With "/a/b" the depth is 2: row 0 is "/", row 1 is
// "/a", row 2 is "/a/b", and row 3 is the first sub-folder, whose name is read from the list. A
// negative row, meaning no selection, keeps the folder.
std::string folderOfEntry(Window list, const std::string& folder, int i) {
  const std::vector<std::string> comps = components(folder);
  const int depth = static_cast<int>(comps.size()) - 1;
  if (i < 0) return folder;
  if (i > depth) {
    std::string entry;
    sendMessage(list, lb::getText, static_cast<WParam>(i), reinterpret_cast<LParam>(&entry));
    return joinPath(folder, entry);
  }
  std::string path = "/";
  for (int k = 1; k <= i; ++k) path = joinPath(path, comps[static_cast<std::size_t>(k)]);
  return path;
}

void fillPlaces(Window places, const std::string& folder) {
  if (places == kNoWindow) return;
  std::vector<std::string> roots{"/"};
  if (const char* home = std::getenv("HOME"); home && *home) roots.push_back(home);
  roots.push_back(currentDirectory());
  for (char drive = 'A'; drive <= 'Z'; ++drive)
    if (driveExists(drive)) roots.push_back(driveRoot(drive));
  std::vector<std::string> seen;
  for (const std::string& r : roots) {
    // Roots are compared in absolute form, so a home folder that is also the working folder is
    // offered once.
    const std::string a = absoluteFolder(r);
    if (std::find(seen.begin(), seen.end(), a) != seen.end()) continue;
    seen.push_back(a);
    sendMessage(places, cb::addString, 0, textParam(a));
  }
  int best = 0;
  std::size_t bestLen = 0;
  for (std::size_t i = 0; i < seen.size(); ++i)
    if (folder.rfind(seen[i], 0) == 0 && seen[i].size() >= bestLen) {
      best = static_cast<int>(i);
      bestLen = seen[i].size();
    }
  sendMessage(places, cb::setCurSel, static_cast<WParam>(best), 0);
}

}  // namespace pl::dialogs
