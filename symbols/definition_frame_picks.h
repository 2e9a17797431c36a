#pragma once
// The closing part of a definition text: the user may pick the origin, the
// connection point, the width point and an entity whose attributes are
// written; then the frame lines and the attribute prompts.
#include "symbols/definition_frame.h"

// What the user picked in the text mode options; unpicked values are the
// box's.
struct Definition_Frame_Picks {
  double originX = 0.0, originY = 0.0;
  bool connectionPicked = false;
  double connectionX = 0.0, connectionY = 0.0;
  double widthX = 0.0, widthY = 0.0;
  int entityClass = 0, entity = 0;  // 0: no entity picked
};

// The text mode options and the picks they ask for; a cancelled pick shows
// the options again. A cancelled dialog keeps the box's values.
Definition_Frame_Picks Ask_Definition_Frame_Picks(const Definition_Box& box);
// "X", "Y", "W" and "H" lines, then the attribute prompts of the picked
// entity.
void Write_Definition_Closing(const Definition_Box& box, const Definition_Frame_Picks& picks);
// Attributes 1-120 of the entity that hold a text, each as an "N" line
// (number, length) and the text line (at most 80 characters).
void Write_Definition_Attributes(int entityClass, int entity);
