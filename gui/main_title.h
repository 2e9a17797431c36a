#pragma once
// The main window's title as the toolkit keeps and shows it.
#include <string>

// Stores the title text for the main window and shows it as the caption
// when the window exists.
void gxSetMainTitle(const std::string& text);

// The window title formats take the version: the first four characters of
// the version text, a final "0" dropped ("9.70" gives "9.7").
void Set_Title_Version(const std::string& version);
// The first length characters of the text (trailing blanks cut, then a
// final "0" dropped) take the place of the "%s" of the title format, and the
// main window shows the title.
void yvSetTitleText(const char* text, int& length);

namespace yv {
const std::string& mainTitle();
// The version text last given to Set_Title_Version (trailing blanks cut):
// what the About box shows under the title.
const std::string& programVersionText();
}  // namespace yv
