/*
 * Gives the colour list fixed sizes, 246 with 233 usable, before building it.
 */
#include "gui/tests/many_colours.h"

#include "graphics/colour_list.h"
#include "graphics/device_records.h"

namespace yv::test {
void useManyColourList() {
  Colour_List.listSize = 246;
  Colour_List.usable = 233;
  build_colour_list();
}
}  // namespace yv::test
