#pragma once
// The common frame of one item of an entity command group (Line, Curve,
// Circle): the command begun, the current layer checked when the item adds
// or changes entities, the item's command run and the common end.

namespace yv::command_group {

// Runs item with its mode inside the frame; beginCode goes to Begin_Command.
// A declined layer check ends the choice at once, before the item runs and
// without the common end.
void runEntityItem(int beginCode, bool checkLayer, void (*run)(int item, int& mode), int item,
                   int& mode);

}  // namespace yv::command_group
