// Pending: the album rearrangement is not built yet. The commands are noted
// and said to be not available; no drawing holds an album, no group has a
// symbol, and a fitted picture fills its cell.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/album_rearrangement.h"

void Compact_Album_Command() {
  YV_PENDING();
  yv::notePendingCommand("Compact_Album_Command");
}

void Swap_Album_Pictures_Command() {
  YV_PENDING();
  yv::notePendingCommand("Swap_Album_Pictures_Command");
}

void Replace_Album_Picture(int mode) {
  YV_PENDING();
  yv::notePendingCommand("Replace_Album_Picture", {mode});
}

int Album_State_Of_Drawing() {
  YV_PENDING();
  return yv::album_state::kNoAlbum;
}

void Restore_Album_Grid() {
  YV_PENDING();
  yv::notePendingCall("Restore_Album_Grid");
}

void Move_Album_Group(int picture, const std::string& /*tag*/, int stemLength, double, double) {
  YV_PENDING();
  yv::notePendingCall("Move_Album_Group", {picture, stemLength});
}

void Album_Group_Bottom(int, const std::string&, int, double& bottom) {
  YV_PENDING();
  bottom = 9999.0;
}

void Fit_Picture_In_Cell(double x, double y, double, double, double& px, double& py, double& width,
                         double& height) {
  YV_PENDING();
  px = x;
  py = y;
  width = height = 150.0;
}
