#pragma once
// What the engine's curve, circle and plane converters fetch of a
// polyline, spline, arc or ellipse the readers have read. Points are
// handed out as three reals each (x, y, z), at most 16000 points a run;
// the rotation angles are the item's three orientation angles in degrees.
#include <vector>

// --- segments of the polyline vertex array -----------------------------------
// Segment kinds handed out by rdwg_next_segment_kind.
namespace yv::segment_kind {
inline constexpr int kStraightRun = 29;
inline constexpr int kArc = 129;
inline constexpr int kWideStraight = 130;
inline constexpr int kWideArc = 132;
}  // namespace yv::segment_kind

// more 0 when the segment position is at the last vertex or beyond (the
// pending attribute-record and spline-converted flags are then cleared);
// else more 1 and the kind. For kind 130 the face is built at once and the
// position advances.
void rdwg_next_segment_kind(int& kind, int& more);
// The vertices from the segment position up to the end of the straight
// run; point_flags one 0 per point; width -1 with the real-width flag set;
// pending = the pending attribute-record flag + 2 x the spline-converted
// flag.
void rdwg_get_straight_run(double (&rotation)[3], std::vector<double>& points,
                           std::vector<int>& point_flags, int& count, int& layer, int& pen,
                           int& style, int& width, double& default_width, int& more, int& spare,
                           int& pending, int& spare2);
// The arc of the segment at the position into the arc output area; the
// position advances.
void rdwg_get_bulge_arc(int& more);
// The arc output area (centre, radius, start and end angle in radians)
// with the rotation angles and attributes; returns the pending
// attribute-record flag and clears it.
int rdwg_get_arc(double (&rotation)[3], double (&centre)[3], double& radius, double& start,
                 double& end, int& layer, int& pen, int& style, int& width, double& default_width,
                 int& more);
// The wide face just built: its corner count and the attributes with the
// line style 0 (the corners through rdwg_face_corner).
void rdwg_get_wide_face(int& count, int& layer, int& pen, int& style, int& width, int& more,
                        int& spare, int& pending);
// The next wide segment of a spline-fit polyline with widths: more 1 and
// its face built, or more 0.
void rdwg_next_wide_segment(int& more);
// The outline of the wide arc segment just handed out as one solid-fill
// boundary of the hatch boundary table.
void rdwg_wide_arc_outline();
// The resolved attributes and the default width.
void rdwg_get_attrs_width(int& layer, int& pen, int& style, int& width, double& default_width);

namespace yv {
// The arc from a to b (three reals each) of the given bulge, as the bulge
// arcs of polyline segments: into the arc output area (centre, radius,
// start and end angle; a negative bulge runs from b to a), in the local
// axes of the item's rotation angles.
void rdwgBulgeArc(const double (&a)[3], const double (&b)[3], double bulge);
}  // namespace yv

// --- streamed (3D) polylines ---------------------------------------------------
// The next batch of vertices of the polyline in hand. error comes in as the
// item code. more 1 when more batches follow (negative: the reader also
// holds a LINE); pending the attribute-record flag (cleared).
void rdwg_get_polyline_points(double (&rotation)[3], std::vector<double>& points, int& count,
                              int& layer, int& pen, int& style, int& width, double& default_width,
                              int& more, int& error, int& pending);

// --- splines and ellipses -------------------------------------------------------
// The frame control points (mode 16) or the fitted vertices (mode 8) of a
// spline-fit polyline, plus the pending attribute-record flag in mode.
void rdwg_get_fit_points(double (&rotation)[3], std::vector<double>& points, int& count, int& layer,
                         int& pen, int& style, int& width, double& default_width, int& more,
                         int& error, int& mode);
// 1 while fitted vertices remain after the segment position.
void rdwg_more_fit_vertices(int& more);
void rdwg_get_spline_degree(int& degree);
// The ellipse: centre, start point, end point and major-axis end point
// (three reals each), the rotation angles, the minor-to-major ratio and
// the attributes; returns the pending attribute-record flag (cleared).
int rdwg_get_ellipse(double (&ellipse)[12], double (&rotation)[3], double& ratio, int& layer,
                     int& pen, int& style, int& width);

// --- hatch boundaries -----------------------------------------------------------
// The next loop of the boundary table as plane entries: words (count of
// them written), loop -1 while further loops follow, else 2 when the last
// loop of a solid fill held an arc, else 0; more comes in as -1 on the
// first call of a hatch and goes out 1 while loops follow.
void rdwg_next_hatch_loop(std::vector<int>& words, int& count, int& loop, int& more);
// Frees the boundary table and clears the pending attribute flag.
void rdwg_free_hatch_loops();
// The hatch's plane attributes: the three hatch reals, the attributes with
// the mapped line-style value as style, the flags word (pending attribute
// flag, cleared), pattern number, angle, density word, spacing real and
// fill percentage.
void rdwg_hatch_attributes(double (&reals)[3], int& layer, int& pen, int& style, int& width,
                           double& default_width, int& flags, int& pattern, double& angle,
                           int& density, double& spacing, int& percent);
