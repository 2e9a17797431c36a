#pragma once
// The frame drawn around the text being placed.

// Updates the text frame (0 show, 2 erase before a move).
void Text_Frame(int value);
