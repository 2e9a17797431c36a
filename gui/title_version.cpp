#include <algorithm>
#include <string>

#include "graphics/window_title.h"
#include "gui/main_title.h"

namespace {
constexpr int kVersionInTitle = 4;  // characters of the version the title shows
std::string g_version;
}  // namespace

const std::string& yv::programVersionText() { return g_version; }

void yvSetTitleText(const char* text, int& length) {
  std::string t = text != nullptr ? text : "";
  t.resize(std::min(t.size(), static_cast<std::size_t>(std::max(length, 0))));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  if (!t.empty() && t.back() == '0') t.pop_back();
  // The format the layout chose: the minimum layout's title is complete and
  // takes no text.
  Title_Base = composeTitle(yv::chosenTitleFormat(), t);
  Window_Caption = Title_Base;
  gxSetMainTitle(Window_Caption);
}

void Set_Title_Version(const std::string& version) {
  g_version = version;
  while (!g_version.empty() && g_version.back() == ' ') g_version.pop_back();
  int length = kVersionInTitle;
  yvSetTitleText(version.c_str(), length);
}
