#include <algorithm>
#include <string>

#include "graphics/window_title.h"
#include "gui/main_title.h"

void Set_Title_Version(const std::string& version) {
  std::string v = version.substr(0, std::min<std::size_t>(4, version.size()));
  while (!v.empty() && v.back() == ' ') v.pop_back();
  if (!v.empty() && v.back() == '0') v.pop_back();
  Title_Base = composeTitle(Title_Formats.standard, v);
  Window_Caption = Title_Base;
  gxSetMainTitle(Window_Caption);
}
