#pragma once
// Window layout facts the console asks the toolkit for.

// True when the text window exists and is shown.
int guiTextWindowVisible();

namespace yv {
// Test and start-up hooks of the layout facts above.
void setTextWindowVisible(bool visible);
}  // namespace yv
