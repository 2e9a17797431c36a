#pragma once
// The media of the picture a presentation shows: its document, sound and
// movie names, taken from the picture symbol's first attribute. The names
// are kept in Link_Media_Names (links/link_actions.h) and the shown picture
// in Bitmap_Display_Mode_Word.shownPicture (links/bitmap_symbols.h).
#include <string>

// The caption of the shown picture: its name label, its time label, or both
// joined by "; " (name first); drawn in place of a "$$REPLACE$$" text.
struct Shown_Picture_Caption_Record {
  std::string text = std::string(256, ' ');
};
extern Shown_Picture_Caption_Record Shown_Picture_Caption;

void Set_Picture_Media_Names(const std::string& text, int length);
// Makes the media of picture symbol n current and shows the picture.
void Show_Picture_Media(int n);
// No picture is shown any longer (the View command, a linked drawing
// opened).
void Clear_Shown_Picture();
