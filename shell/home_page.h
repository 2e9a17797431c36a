#pragma once
// The home-page sub-drawing of a presentation.

// Opens the home page; mode 1 enters hot-link mode afterwards; quiet 1
// suppresses the message that no home page is set.
void Go_To_Home_Page(int mode, int quiet);

namespace yv {
// The calls so far (tests of the start-up).
int homePageCalls();
int lastHomePageMode();
}  // namespace yv
