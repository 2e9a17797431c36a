#include "base/pending.h"
#include "display/snap_menu.h"

// Pending: the snap menu is not built; every key chooses the free position.
void Choose_Snap_Mode(int& code, char, int, int& repeat) {
  YV_PENDING();
  code = 0;
  repeat = 0;
}

void Turn_View_Angles(double&, double&, double&, int) { YV_PENDING(); }

void Enquire_At_Position(int, int) { YV_PENDING(); }
