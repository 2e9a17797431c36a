#pragma once
// String objects: terminated texts in counted heap blocks of exactly their
// length + 1, read from and written to BSF streams as text records.
#include <cstdint>
#include <cstdio>

// A block of n + 1 bytes (uninitialised); null and a C trace line for n < 1.
char* strAlloc(int n);
// A copy of the text; null for null and for an empty text.
char* strDup(const char* text);
void strFree(char* text);
// The characters of a text record whose head was read (n its length).
char* strBlkIn(int stream, int n);
// The first n characters: 0; n = -2: 1; other n < 1: 2.
int strBlkOut(int stream, int n, const char* text);
// A text record: the string object, or null (empty record, other kind, end).
char* strObjIn(int stream);
// Head {11, length} and the characters; gives 0.
int strObjOut(int stream, const char* text);
void strReport(std::FILE* stream);
bool strHasAlnum(const char* text);
bool strIsNumeric(const char* text);
void strReplaceChar(char* text, char a, char b);
void strRemoveBlanks(char* text);
int strCmpI(const char* a, const char* b);

namespace yv {
struct StringCounts {
  std::int32_t made = 0, freed = 0, bytesMade = 0, bytesFreed = 0;
};
StringCounts stringCounts();
}  // namespace yv
