#pragma once
// The drawing core's close-down and the drawing window's input rings.

// Closes the engine's work files and units and frees its record arrays.
void Close_Down_Core(int& mode);
// Drops what the key and locator rings of the drawing window hold.
void Clear_Input_Rings();
// Clears the function-key modifier of the key handling.
void Clear_Key_Modifiers();
