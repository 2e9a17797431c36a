#pragma once
// What the user points at during a macro symbol file run: the location of
// the symbol, and the points, lines and circles that "%GET" lines pick.
#include <string_view>

namespace yv::macro {

enum class Pick_Outcome {
  done,
  cancelled,  // the user cancelled the pick: the run goes back to its file
  refused     // an unknown kind to pick: the pass ends as after a failing statement
};

// The location of a pass: asked (message 447, the point markers shown)
// unless the file said "%NOPR_LOC", then the origin; "#0.1", "#0.2" and in
// 3D "#0.3" are defined as 0.
Pick_Outcome takeLocation();
// A "%GET" line: characters 5 to 8 ("POIN", "LINE", "CIRC", compared in the
// keyword form) choose the pick. The picked coordinates, relative to the
// placement, become the value list and the variables "#0.k", "_0.k" or
// "@0.k".
Pick_Outcome runGetLine(std::string_view line);

}  // namespace yv::macro
