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
};
extern Dash_Position_Record Dash_Position;
