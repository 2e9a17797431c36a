#include "links/presentation_state.h"

Presentation_State_Record Presentation_State{0};
