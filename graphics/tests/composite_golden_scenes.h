#pragma once
// Scenes of the composite line-type pictures, drawn through the kernel.
#include <string>

namespace compositegolden {
// The compound style of a line-style file loaded with its components; its
// line-type number (0 when it did not load).
int loadCompositeStyle(const std::string& file, const std::string& style);
// A curve with sharp and blunt corners, a fitted circle and a fitted arc in
// the line type, each as its drawer draws it.
void drawCompositeScene(int lineType);
}  // namespace compositegolden
