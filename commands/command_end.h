#pragma once
// The common end of an entity command: resets the pick state, stops the
// rubber band, resets the transformation stack and redraws when a redraw is
// pending.
void End_Entity_Command();
