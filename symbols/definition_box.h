#pragma once
// The box of the user's definition text export: the origin and opposite
// corner picked, or the drawing's stored window, and the cells of a fixed
// width.
#include "symbols/definition_frame.h"

// Fills the box from the kept options: its corners from the stored window
// when that option is on and the drawing has one, else picked (origin,
// then opposite corner); with a fixed width the number of cells asked.
// False when the user cancelled.
bool Ask_Definition_Box(Definition_Box& box);
// The pick-one-by-one walk: the user picks each entity, which is written at
// once; ending the picks offers a level-of-detail gate, after which the
// picks go on, until the gate is declined.
void Write_Picked_Entities(int mode);
