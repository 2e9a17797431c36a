#pragma once
// File > Save JPG: the print library's Save JPG dialog, then the drawing
// area written as a JPEG file by the library's writer; a file the writer
// cannot write is named in the text window.

void yvSaveJpg();

namespace yv {
// The size of the picture Save JPG takes of a drawing area: 4 pixels less
// each way (the area's frame stays out), never below 0, the width rounded
// down to a multiple of 4.
void saveJpgPictureSize(int areaWidth, int areaHeight, int& width, int& height);
}  // namespace yv
