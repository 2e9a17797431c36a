#pragma once
// Planes picked in the geometry tests as the user picks them: a headless
// drawing window brought up beside the dialog toolkit, one pixel per world
// unit with world (0, 0) at device (10, 10), and a click on one of the
// plane's points. When other points lie at the same place in the view, the
// choice among them is answered with the left button while it blinks.
// (The display headers live in plane_clicks.cpp: they clash with the view
// headers of these tests.)

#include <string>
#include <vector>

namespace yv::test {

class Plane_Clicks {
 public:
  // After the window system is up (the dialog toolkit started).
  void open();
  void close();
  // A click of the button (1 left, 2 right, 3 middle) at world (x, y). The
  // clicks are given in order, each once the program waits for the pointer.
  void clickAt(double x, double y, int button = 1) const;
  // The left button pressed at the first world point, the pointer moved to
  // each further one and released at the last, given as one click is.
  struct World_Point {
    double x = 0, y = 0;
  };
  void dragAlong(const std::vector<World_Point>& path) const;
  // The pointer moved to world (x, y) with no button, given as one click is.
  void moveTo(double x, double y) const;
  // The action run (keys put into the input rings, say) once ready() holds,
  // in its turn among the clicks.
  void when(bool (*ready)(), void (*action)()) const;
  // Keys typed in the drawing window, given as one click is.
  void typeKeys(const std::string& keys) const;
  // Space typed in the drawing window and the coordinates typed as the
  // answer to the point prompt that follows.
  void typePoint(double x, double y, double z) const;
  // A click on the plane's lowest-numbered point; a choice blinking meanwhile
  // is accepted.
  void clickOnPlane(int plane) const;
  // The clicks, moves and keys not given yet; dropping them.
  static int stepsLeft();
  static void dropSteps();
  // True when every click was read and no wait went without one (such a
  // wait is ended with the right button).
  static bool allClicksRead();

 private:
  unsigned window_ = 0;
};

}  // namespace yv::test
