#pragma once
// Libraries loaded by name at run time. Names are in the drive form or Linux
// paths; "NAME.dll" stands for the system's file of that library
// (libNAME.so).
#include <string>

namespace yv {
// Null when the library cannot be loaded.
void* openLibrary(const std::string& name);
void* librarySymbol(void* library, const char* symbol);
void closeLibrary(void* library);
// Why the last load failed.
std::string libraryError();
}  // namespace yv
