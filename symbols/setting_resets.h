#pragma once
// Resets of the text and dimension settings that a new drawing starts from.

// Text settings, the symbol file image and the current font.
void Reset_Text_Settings();
// Dimension settings from the dimension defaults, then saved.
void Reset_Dimension_Settings();
