#pragma once
// The media of the picture a presentation shows: its document, sound and
// movie names, taken from the picture symbol's first attribute.
#include <string>

void Set_Picture_Media_Names(const std::string& text, int length);
// Makes the media of picture symbol n current and shows the picture.
void Show_Picture_Media(int n);
