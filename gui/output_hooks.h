#pragma once
// Output hooks: routines that follow the pointer while a point is picked in
// highlight drawing (code 1000), so that a command can draw a preview of what
// it is doing next to the rubber band. Each entry is a routine and its data;
// every point handed to yvCallOutputHooks goes to each entry in the order
// they were added.

using Output_Hook_Routine = int (*)(double x, double y, double z, void* data);

struct Output_Hook_Entry {
  Output_Hook_Routine routine;
  void* data;
};

namespace yv {
// The highlight code under which the hooks are called.
inline constexpr int kHookHighlightCode = 1000;
}  // namespace yv

// Adds an entry; returns it (null when memory fails or no routine is given).
Output_Hook_Entry* yvAddOutputHook(Output_Hook_Routine routine, void* data);
// Removes one entry (null or an unknown entry does nothing).
void yvRemoveOutputHook(Output_Hook_Entry* entry);
void yvClearOutputHooks();
// Hands the point to every entry while highlight drawing runs with code
// 1000. A hook that draws does not call the hooks again.
void yvCallOutputHooks(double x, double y, double z);
// Highlight drawing with code 1000 on and off.
void yvHighlightOn();
void yvHighlightOff();

namespace yv {
int outputHookCount();
}  // namespace yv
