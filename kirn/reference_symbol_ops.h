#pragma once
// What the reference-symbol opcodes share: the drawing name a program
// gives, as the symbol's text keeps it, and the interactive placement.
#include <string>
#include <string_view>

namespace yv::kirn {
// Blank-trimmed and upper-cased; a name not ending in ".DF" and one
// character (a part file such as PART.DF3) names a drawing store as a
// whole: its last four characters become "|" (PLAN.DTA gives PLAN|). A
// name of fewer than four characters stays as it is.
std::string referenceSymbolName(std::string_view name);
// The highest symbol number in use.
int highestSymbol();
// The Symbol menu's reference-symbol placement, as its menu entry runs it.
void runReferencePlacement();
}  // namespace yv::kirn
