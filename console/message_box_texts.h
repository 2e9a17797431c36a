#pragma once
// Message boxes whose text and caption are messages of the catalogue.

// The two buffers of the message-box texts.
struct Message_Box_Strings_Record {
  char text[257] = {};
  char caption[257] = {};
};
extern Message_Box_Strings_Record Message_Box_Strings;

// Message n trimmed (a trailing "^^" ends it) and terminated, in the text
// buffer or the caption buffer (256 characters each); the buffer is given.
const char* Message_Text_String(int n);
const char* Message_Caption_String(int n);

// A box with message 3154, 3156 or 3158 as its text, the next message as its
// caption and an OK button: no printer context (3154), a failed print
// (3156), no picture compatible with the printer (3158).
void Box_Pair_3154();
void Box_Pair_3156();
void Box_Pair_3158();
