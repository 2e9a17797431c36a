#include "base/pending.h"
#include "links/pictures.h"

// The picture display is not built yet: no bitmap loads, none is shown.
void Load_Bitmap_File(const std::string& /*name*/, int& width, int& height, int& status) {
  YV_PENDING();
  width = height = 0;
  status = 1;
}

void Show_Picture_At(const std::string& /*name*/, double, double, double, double, int& status) {
  YV_PENDING();
  status = 1;
}
