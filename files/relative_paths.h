#pragma once
// File names written into a drawing in the form relative to the folder of
// its drawing store, so that the drawing and its files can move together.
#include <string>

// name in and out: made relative to the store folder F (upper case, ending
// in "\") when F is known and has a parent. A name that begins with "*" or
// "_" or has no "\" after its first character stays. With F inside the
// program folder P, a name relative to P that lies inside F becomes the part
// after F; otherwise a name inside F or an ancestor of F (one that ends at a
// "\" from position 4 on) becomes one "..\" per level climbed and the rest.
// absolute out: 1 when the name still has ":\" at positions 2-3 or begins
// with "\\", else 0.
void Relative_Path(std::string& name, int& absolute);
// The same, comparing an upper-cased copy of the name.
void Relative_Path_Upper(std::string& name, int& absolute);

namespace yv {
// The rule itself with the two folders given (both upper case and ending in
// "\" when not empty).
std::string relativeTo(const std::string& name, const std::string& storeFolder,
                       const std::string& programFolder, bool upper);
}  // namespace yv
