#pragma once
// Menu choices for runs of the whole program under test.
namespace yv::test {
// Chooses the item with the command id from the main window's menu bar as a
// click on it would; false when the bar has no such item that can be chosen.
bool chooseMainMenuItem(int commandId);
}  // namespace yv::test
