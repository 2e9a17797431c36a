#pragma once
// The media of a shown picture (its document, sound and movie) made current.

// Makes the media of picture symbol n current and shows the picture.
void Show_Picture_Media(int n);
