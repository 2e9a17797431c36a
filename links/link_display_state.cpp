/*
 * Holds the shared link picture record and returns its state field.
 */
#include "base/engine_reset.h"
#include "links/link_display.h"
#include "links/link_picture_state.h"

YV_ENGINE_RECORD(Link_Picture_State_Record, Link_Picture_State);

int Link_Display_State() { return Link_Picture_State.state; }
