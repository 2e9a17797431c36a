// The entries of the external-reference list by path: a referenced file is
// listed once, however its folder is written.
#include <algorithm>
#include <cctype>
#include <string>

#include "exchange/xref_list.h"

namespace {
constexpr const char* kDefaultExtension = ".dwg";

// The colon counts as a separator too, so "C:plan" has the name "plan".
std::size_t nameStart(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\:");
  return slash == std::string::npos ? 0 : slash + 1;
}
}  // namespace

// Only the name is searched for a dot: "v1.2\plan" becomes "v1.2\plan.dwg", while "plan.dxf" stays
// as it is.
std::string yv::xref_list::withExtension(const std::string& path) {
  const std::string name = path.substr(nameStart(path));
  return name.find('.') == std::string::npos ? path + kDefaultExtension : path;
}

std::string yv::xref_list::fileKey(const std::string& path) {
  std::string key = path.substr(nameStart(path));
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// The extension is added before the key is made, so "a\plan" and "b\PLAN.DWG" both give "PLAN.DWG"
// and share one entry. That entry keeps the path it was first listed with.
int rdwg_add_xref(const std::string& path) {
  const std::string full = yv::xref_list::withExtension(path);
  const std::string key = yv::xref_list::fileKey(full);
  auto& entries = Rdwg_Xref_List.entries;
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const Dxf_Xref& e) {
    return yv::xref_list::fileKey(e.path) == key;
  });
  if (found != entries.end()) return static_cast<int>(found - entries.begin());
  Dxf_Xref entry;
  entry.path = full;
  entry.state = yv::xref_list::kListed;
  entries.push_back(entry);
  return static_cast<int>(entries.size()) - 1;
}
