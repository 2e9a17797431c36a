#pragma once
// Where the pen stands in the pattern of the current line type.
namespace yv::line_type {
inline constexpr int kDashEnds = 13;
}

struct Dash_Position_Record {
  double position;  // into the current repetition, drawing units
  double x, y;      // the last point reached (2D world coordinates)
  double length;    // one repetition as drawn now
  // Where element i ends within a repetition.
  double dashEnds[yv::line_type::kDashEnds];
  double textStretch;  // new over old pattern length after fitting to an arc
  // Shortens each dash at both ends by half a wide printer pen, so that the
  // pen's round ends do not close the gaps.
  double dashEndAllowance;
};
extern Dash_Position_Record Dash_Position;
