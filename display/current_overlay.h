#pragma once
// The highlight overlay of the current element.

// Draws the overlay by the overlay kind of the regeneration state (0 none).
void Show_Current_Overlay(int mode);
