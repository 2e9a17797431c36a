#pragma once
// The text window below the drawing: a list of lines.

// Adds the text as a line and scrolls to it; nothing while the window does
// not exist.
void guiTextWindowAdd(const char* text);
