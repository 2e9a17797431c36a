#pragma once
// The kinds whose input has options of its own: cylinders and cones,
// surfaces of revolution and ruled surfaces.
#include "solids/compound_entity_input.h"

namespace yv::compound_input {
Outcome cylinderInput(Entity_Input& e);
Outcome revolutionInput(Entity_Input& e);
Outcome ruledInput(Entity_Input& e);
}  // namespace yv::compound_input
