#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/view_transforms.h"

// The sign of word 0 marks a circle already drawn in a range pass.
void Toggle_Circle_Mark(int n) {
  Load_Circle(n);
  std::int32_t& word = Current.circle.rec.w[yv::circle::kCentre];
  word = -word;
  Put_Circle(n);
}
