#pragma once
// A copy of part of the drawing window as a device-independent picture.
#include <vector>

// The drawing window's client pixels from (left, top), width by height, as
// 24-bit rows, bottom row first, each padded to 4 bytes, with the bytes of a
// pixel in the order blue, green, red; rowBytes is set to the padded row
// size. Empty (and rowBytes 0) without a drawing window or with no area.
std::vector<unsigned char> Window_Area_Picture(int left, int top, int width, int height,
                                               int& rowBytes);
