// Pending: album pages are not built yet. The command is noted and said to
// be not available; the layout keeps its plain grid and every point lies in
// the first cell at the origin.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/album_page.h"

void Photo_Album_Command(const std::string& /*folder*/, int optionWord, int layoutWord) {
  YV_PENDING();
  yv::notePendingCommand("Photo_Album_Command", {optionWord, layoutWord});
}

void Set_Album_Layout(int count) {
  YV_PENDING();
  yv::notePendingCall("Set_Album_Layout", {count});
}

void Ask_Album_Layout(int count, int layoutWord) {
  YV_PENDING();
  yv::notePendingCall("Ask_Album_Layout", {count, layoutWord});
}

void Lay_Out_Album_Grid(int count, double& /*right*/, double& /*top*/) {
  YV_PENDING();
  yv::notePendingCall("Lay_Out_Album_Grid", {count});
}

void Place_Album_Picture(int linkFlag, const std::string& /*path*/, double /*x*/, double /*y*/,
                         double& /*right*/, double& /*top*/, int count) {
  YV_PENDING();
  yv::notePendingCall("Place_Album_Picture", {linkFlag, count});
}

void Album_Cell_Of_Point(double, double, int& column, int& row, double& cornerX, double& cornerY) {
  YV_PENDING();
  column = row = 1;
  cornerX = cornerY = 0.0;
}

void Album_Cell_Corner(int, int, double& x, double& y) {
  YV_PENDING();
  x = y = 0.0;
}
