#pragma once
// The factor a view was set up with, for the scale display and the plotter
// (Record_View_Factor, console/output_areas.h).

struct View_Factor_Record {
  // The view's factor over the base factor of the start-up defaults.
  double relative = 1.0;
  // The plotter's scale for that view: the inverse, so that a picture
  // enlarged on the screen is plotted at the drawing's own size.
  double plotterScale = 1.0;
};
extern View_Factor_Record View_Factor;
