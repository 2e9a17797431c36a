#pragma once
// Device colours, point markers and attribute words the entity operations
// set around their drawing, the attribute changes of stored entities, and
// the screen test of an extents box.

// Sets the device colour: 1 the background (the entity vanishes), 2 the
// inverting colour, any other number the pen's own colour; -99 restores the
// previous colour.
void Set_Pen_Colour(int colour);
// The colour code of the attribute word.
void Set_Colour_Code(int code);
// Sets the current style word and colour code.
void Set_Pen_Style(int styleWord, int colourCode);
// Draws the point marker at (x, y, z) in the given colour.
void Mark_Point(double x, double y, double z, int colour, int second);
// The style word of the current pen, line style and auxiliary code, and the
// colour field of the layer word set from the current colour code.
void Current_Attribute_Word(int& styleWord, int& layerWord);
// Stores a new attribute value in a stored entity; kind 2 with value -1:
// line |n| takes the current attributes (layer change journalled as 219).
void Apply_Attributes_To_Entity(int kind, int n, int value);
// Sets the style and layer words of entity n of class 2 to 7 from the pair.
void Put_Attribute_Pair(int cls, int n, const int* pair);
// Projects a 6-double extents box onto the screen: -1 wholly inside the
// view window, 0 wholly outside, 1 overlapping (also when its x max is
// below -1e13 or while the display list records).
void Point_On_Screen(const double* box, int& answer);
// Non-zero while a DXF/DWG import runs.
int get_import_mode();
// True when the last timed redraw was fast.
bool redraw_is_fast();

// Device colours of the entity operations.
namespace yv::colour {
inline constexpr int kOwn = 0;         // every entity in its own pen colour
inline constexpr int kBackground = 1;  // the window background: erases
inline constexpr int kInverting = 2;
inline constexpr int kPrevious = -99;
}  // namespace yv::colour
