#include <algorithm>
#include <string>

#include "graphics/window_title.h"
#include "gui/main_title.h"

namespace {
std::string g_version;
}

const std::string& yv::programVersionText() { return g_version; }

void Set_Title_Version(const std::string& version) {
  g_version = version;
  while (!g_version.empty() && g_version.back() == ' ') g_version.pop_back();
  std::string v = version.substr(0, std::min<std::size_t>(4, version.size()));
  while (!v.empty() && v.back() == ' ') v.pop_back();
  if (!v.empty() && v.back() == '0') v.pop_back();
  // The format the layout chose: the minimum layout's title is complete and
  // takes no version.
  Title_Base = composeTitle(yv::chosenTitleFormat(), v);
  Window_Caption = Title_Base;
  gxSetMainTitle(Window_Caption);
}
