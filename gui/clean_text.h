#pragma once
// Cleaning of one setting's text as the settings readers take it.
#include <string>

// Leading blanks and tabs and trailing line ends go, a ";" outside double
// quotes and square brackets ends the text, and blanks and tabs outside
// double quotes go; gives the length left.
int lnsCleanText(std::string& text);
