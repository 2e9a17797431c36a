#pragma once
// What the engine side of the import fetches of the item the dispatcher has
// just read: points, segments, faces and the resolved attributes.
#include <vector>

// The resolved attributes of the current item (layer after the paper-space
// twin substitution, pen, style, width).
void rdwg_get_attrs(int& layer, int& pen, int& style, int& width);
void rdwg_get_kept_attrs(int& layer, int& pen, int& style, int& width);
void rdwg_attrs_only(int& layer, int& pen, int& style, int& width);
// A patterned style (18 and up) whose pattern is longer than length, the
// line it would draw, becomes 0 (solid).
void rdwg_width_fits(double length, int& style);

// The shared point output area and the pending attribute-record flag (cleared).
void rdwg_text_points(double& x, double& y, double& z, int& pending);
// The pending line segment (start x, y, z, end x, y, z).
void rdwg_segment_out(double (&segment)[6], int& layer, int& pen, int& style, int& width,
                      int& pending);
// Every collected segment of a line chain (six reals each), emptied after.
void rdwg_segments_out(std::vector<double>& segments, int& layer, int& pen, int& style, int& width,
                       int& count, int& pending);
// The current face: its corner count (a face flag word for 3DFACE, SOLID and
// TRACE as the face's own Part says), attributes, whether more faces follow.
void rdwg_face_out(int& count_or_flag, int& layer, int& pen, int& style, int& width, int& more,
                   int& error, int& pending);
// Corner index (1 to 4) of the current face and its edge flag word.
void rdwg_face_corner(int index, double (&corner)[3], int& flag);
