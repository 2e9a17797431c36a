#pragma once
// The dispatcher's own commands on selections: the global change of pen,
// style and layer, and moving or copying entities to the current layer.

// Asks which attributes to change and the entities, then gives every
// selected entity the current attributes (dimensions the current pen).
void Global_Change_Attributes();
// useSelection 0 asks for the entities; any other value works on those the
// current filter already passes.
void Move_To_Current_Layer(int useSelection);
// Copies the selected entities that are not on the current layer onto it,
// on the same points.
void Copy_To_Current_Layer();
