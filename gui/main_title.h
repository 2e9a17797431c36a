#pragma once
// The main window's title as the toolkit keeps and shows it.
#include <string>

// Stores the title text for the main window and shows it as the caption
// when the window exists.
void gxSetMainTitle(const std::string& text);

namespace yv {
const std::string& mainTitle();
}  // namespace yv
