#pragma once
// Commands that change reference symbols and bitmap symbols as whole
// objects: sizes, view point, pen and display options, unpacking, clipping
// by a curve or a box, and resizing bitmaps.

// sub_item 1 changes, 2 unpacks.
void Change_Reference_Symbol(int sub_item);
// kind 0 reference symbols, 1 bitmaps.
void Remove_Symbol_Clipping(int& status, int kind);
void Set_Symbol_Clipping(int curve_wanted, int box_wanted, int& status, int bitmap);
void Resize_Bitmap_Command();
