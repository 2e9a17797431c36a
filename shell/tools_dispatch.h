#pragma once
// The tools and settings dispatcher.

// Runs the tools or settings command of a group (1 the construction tools,
// or any other value for the second table), taking the menu's preset.
void Tools_Dispatch(int& group);
// The tools and settings items of the second table (any group but 1).
void Tools_Dispatch_Item(int& option, int& group, int& variant);
