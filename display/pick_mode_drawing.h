#pragma once
// Drawing in pick mode: while the flag is set, the curve and symbol drawers
// draw nothing and report instead whether a drawn piece passes the pick
// position (view coordinates); a symbol also leaves its four-corner frame
// for the frame test of the symbol search.

struct Pick_Mode_Drawing_Record {
  int active = 0;
  double u = 0, v = 0;   // the pick position in view coordinates
  int hit = 0;           // 1 once a drawn piece passed the pick
  int frameSet = 0;      // 1 when frame holds the drawn symbol's corners
  double frame[8] = {};  // four (u, v) corners
};

namespace yv {
extern Pick_Mode_Drawing_Record Pick_Mode_Drawing;
}  // namespace yv

// Switches pick mode on at the view position (hit and frame cleared) or off.
void Set_Pick_Drawing(int on, double u, double v);
