#pragma once
// The serial port of the digitiser tablet.
#include <string>

// Stores the request of the digitiser: command number, characters per tablet
// line and the request text (its first length characters).
void Set_Digitiser_Request(int number, int expectedLength, const char* text, int length);
// Decodes (backslash escapes) and writes a text; the length counts the NUL.
void Send_Serial_Init(int& status, const char* text, int length);
void Send_Serial_Text(int& status, const char* text, int length);
// Reads one tablet line into the 40-character field.
void Read_Serial_Line(int& status, int& count, std::string& text);
