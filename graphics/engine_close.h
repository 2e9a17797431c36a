#pragma once
// The drawing window's input rings and key modifiers (the drawing core's
// close-down is graphics/core_close.h).
#include "graphics/core_close.h"

// Drops what the key and locator rings of the drawing window hold.
void Clear_Input_Rings();
// Clears the function-key modifier of the key handling.
void Clear_Key_Modifiers();
