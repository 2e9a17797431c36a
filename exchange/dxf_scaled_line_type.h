#pragma once
// Line types made for the widths of imported polylines: a copy of a line
// type with its pattern scaled, and the width styles an import has made.

// A copy of line type `type` with the suffix of text slot 1 (at most 10
// characters) after its name and its pattern length times the scale; the
// new line type's number, 0 when the table is full.
void Dxf_Scaled_Line_Type(int type, double scale, int& result);
// The style code of a width style: the one made before for the key (the
// line type) and a width within 0.1, else a new scaled line type.
int rdwg_width_style(int key, double width);
// Forgets the width styles of the import.
void rdwg_free_width_styles();
