#pragma once
// Set while a point pick tries the meeting point of two lines at a position
// where it found no point: the line search then keeps quiet when the lines
// do not meet, since the pick goes on with its own message.

struct Point_Pick_State_Record {
  int quiet = 0;
};
extern Point_Pick_State_Record Point_Pick_State;
