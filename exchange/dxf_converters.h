#pragma once
// The converters of the import's point, line and face items: each takes the
// item the reader has just read and makes the drawing's own records of it
// (points, lines and planes), following the record pattern of every
// converter: reserve, load, take geometry and attributes, store the points,
// fill and store the record, set Last_Entity.

// POINT: a point record, with the coincidence search over the window the
// caller gives (0 the default); its number out.
void Dxf_Point(int& number, int& status, int& window);
// The same without the item's attributes (the text readers' points).
void Dxf_Point_Number(int& number, int& status);
// LINE: a line record.
void Dxf_Line(int& status);
// A line handed over as a chain of segments (item 24): its lines.
void Dxf_Line_Chain(int& status);
// Two points (x, y, z each) become a line between them unless it exists;
// pair gets the two point numbers.
void Dxf_Add_Line(const double (&points)[6], int (&pair)[2], int& status);
// 3DFACE (8), SOLID (20), TRACE (38) and the faces of meshes (13, 14): planes
// and, for visible edges or with fill mode off, lines.
void Dxf_Face(int& item, int& status);

// The layer word: layer + colour code x 2^20.
int Dxf_Layer_Word(int layer, int colour);
// The style word of the current pen's magnitude and line-style code.
int Dxf_Style_Word();

// Give up a reserved record: marked free and stored.
void Dxf_Drop_Symbol(int n);
void Dxf_Drop_Circle(int n);
void Dxf_Drop_Curve(int n);
void Dxf_Drop_Plane(int n);

namespace yv {
// The attributes an accessor handed over become the current ones: the pen,
// the colour code (its style) and the line-style code (its width, snapped);
// the item's layer becomes the current layer-record word.
void dxfTakeAttributes(int layer, int pen, int style, int width);

// One face as the reader gives it: its corners (1 to 4) with their edge
// flag words (non-zero: the edge that starts at the corner is invisible).
struct Dxf_Face_Corners {
  int count = 0;
  double xyz[4][3]{};
  int flag[4]{};
};
// Makes the face of the item into plane n (reserved and loaded, the
// current attributes taken): the edges as lines where the item asks, the
// plane when more than two corners remain. True when the plane was stored.
bool dxfMakeFace(int item, const Dxf_Face_Corners& face, int n, int& status);
}  // namespace yv
