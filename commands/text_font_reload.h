#pragma once
// The current text font read again before texts are placed from a file, so
// that their widths and strokes are those of the font the user set.

// Status 0 when the font is loaded; non-zero when no font is set or loading
// it failed (the loader has said why).
void Reload_Text_Font(int& status);
