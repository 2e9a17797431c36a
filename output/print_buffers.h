#pragma once
// Buffers of the font and print layers, released at close-down.

// Frees the font layer's two buffers.
void Free_Font_Buffers();
// Frees the print layer's buffer.
void print_free_buffer();
