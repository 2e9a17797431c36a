#include "base/pending.h"
#include "symbols/text_drawing.h"

// The text drawing is not built yet: nothing is drawn.
void Draw_Text_String(const std::string& /*text*/, int /*first*/, int /*length*/, double /*x*/,
                      double /*y*/, double /*z*/, double /*width*/, double /*height*/,
                      int /*arcCentre*/, int& status) {
  YV_PENDING();
  status = 0;
}
