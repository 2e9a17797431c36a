#pragma once
// Text drawing in the current font and text settings, and the outline that
// text strokes are clipped to.
#include <string>

// Draws characters first .. first + length - 1 (1-based) of text at (x, y, z)
// with the extent width x height; a non-zero arc centre word lays the text
// on an arc about that point. status is set when the user interrupted.
void Draw_Text_String(const std::string& text, int first, int length, double x, double y, double z,
                      double width, double height, int arcCentre, int& status);
// With a row count, text strokes are clipped to rows 1 .. count of the
// shared plane point list; 0 draws unclipped.
void Set_Text_Clip_Outline(int count);
// The row count of the clip outline in force (0 none).
int Text_Clip_Outline();
// The extent of symbol n's text in its own settings and its insertion point
// (three doubles).
void Symbol_Text_Extent(int n, double& width, double& height, double* point);
