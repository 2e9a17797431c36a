// The hint text that a pick with a negative mode shows in place of its
// prompt.
#include <string_view>

#include "console/point_input.h"
#include "database/entity_picking.h"

bool yv::pick_loop::hintTextAnswered() {
  int answer = 0;
  Show_Hint_Text(std::string_view{}, answer);
  return answer != 0;
}
