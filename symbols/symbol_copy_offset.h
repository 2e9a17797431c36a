#pragma once
// The scale and turn that symbols moved or copied receive: the move and copy
// command fills it (and the snap menu's "+", "-" and "1" to "6" change it
// while that command runs); the symbol store applies it once to the next
// symbol placement it changes.

struct Symbol_Copy_Offset_Record {
  int active = 0;                      // the switch: apply to the next changed placement
  double angles[3] = {0.0, 0.0, 0.0};  // increments in degrees, as the placement's three angles
  double heightScale = 1.0;
};
extern Symbol_Copy_Offset_Record Symbol_Copy_Offset;

// 1 from the start to the end of the move and copy command.
extern int Move_Copy_Running;
