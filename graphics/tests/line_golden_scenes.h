#pragma once
// Scenes of the line golden tests drawn through the graphics kernel.
#include <string>

namespace linegolden {
// One pixel per world unit from the lower left of a window of this size,
// with the built-in line types of a cleared drawing.
void kernelScene(int width, int height);
// Each built-in dash type on bent lines fitted and continuous, and on
// circles fitted and not fitted.
void drawDashTypes();
// The fifteen terminator shapes at both ends of a line.
void drawTerminatorShapes();
// The fifteen samples as the terminator list shows them.
void drawTerminatorList(int itemWidth, int itemHeight);
// Samples of a kind for items 1 .. items in columns of `rows` items.
void drawSampleColumns(int kind, int items, int rows, int itemWidth, int itemHeight);
// The current line type after one sample of a kind, drawn with those chosen
// and current line types.
int lineTypeAfterSample(int kind, int chosen, int current);
// The lines of a fixture file (x1 y1 x2 y2 a line) in a line type; their count.
int drawFixtureLines(const std::string& path, int lineType);
}  // namespace linegolden
