#pragma once
// A page context on the screen that shows nothing: what is drawn on it is
// kept aside and dropped with the context. A page written as SVG draws into
// the SVG stream; this context stands in for the printer's meanwhile, so
// that whatever else the page does to its context reaches no window.
#include <cstdint>

namespace yv::printer {
// 0 when no context can be made.
std::uint32_t createScreenPageDc();
void deleteScreenPageDc(std::uint32_t dc);
}  // namespace yv::printer
