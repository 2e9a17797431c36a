#pragma once
// Reference symbols and bitmaps tied to a viewport boundary, as the tools
// group asks for them: associated with a picked curve or a dragged box, or
// dis-associated one by one or all at once.

// kind 0 reference symbols, 1 bitmaps; associate 1 with a curve, rectangle
// 1 with a box, neither takes the clipping of the picked symbol away.
void Refsym_Viewport_Link(int associate, int rectangle, int& status, int kind);
void Unlink_All_Viewport_Symbols(int kind);
