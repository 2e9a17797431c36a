#pragma once
// Small text routines of the system layers: string-table texts, plain boxes
// from engine texts, trimming and replacing, sorting.
#include <string>
#include <utility>
#include <vector>

// The string-table text of a number in one of four buffers of 512
// characters, so up to four texts are held at once ("" for an unknown
// number); loadTextLine puts a line feed in front.
const char* loadText(int number);
const char* loadText2(int number);
const char* loadText3(int number);
const char* loadText4(int number);
const char* loadTextLine(int number);
// Plain boxes with no owner from engine texts (each cut to 1000 characters,
// trailing blanks cut).
void fmbText(const std::string& text, const std::string& caption);
void fmbInt(const std::string& text, int value);
void fmbReal(const std::string& text, double value);

// Removes trailing blanks; the new length (0 for null or empty).
int trimRight(char* text);
// 2.500 -> 2.5, 3.000 -> 3; a text without a point stays.
void stripZeros(char* text);
// Removes the characters of the set at the start.
void stripLeading(char* text, const char* set);
// Replaces the first occurrence of oldText by newText in a buffer of size
// characters (unchanged when the result would not fit); gives 0.
int replaceSubstring(char* text, int size, const char* oldText, const char* newText);
// The same, case ignored unless caseSensitive; 1 when replaced, 0 when not
// found, either text empty or the result would not fit.
int replaceText(char* text, int size, const char* oldText, const char* newText, int caseSensitive);
// Lower-case letters, digits, "." and "_" stay, capitals become lower case,
// everything else the replacement.
void sanitizeName(char* text, char replacement);
// Each key of the first list takes the value of the first equal key of the
// second list when the values differ.
void mergeValues(std::vector<std::pair<std::string, std::string>>& first,
                 const std::vector<std::pair<std::string, std::string>>& second);
void sortDoubles(double* values, int count);
// By the locale comparison (scStrCmp).
void sortTexts(char** texts, int count);
// The smallest multiple of a that is not below b.
int roundUpTo(int a, int b);
// A non-zero argument replaces the held integer; gives the held value.
int keepInt(int value);

// Value routines.
long asInt(const void* pointer);
void* asPtr(long value);
void swapPair8(double& a, double& b);
void swapInt(int& a, int& b);
void idleStub();
// "cDelaying...\n" to the C trace and one million additions.
double busyDelay();
