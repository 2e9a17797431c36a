#pragma once
// Opening a document with a program: one given, or the desktop's program
// for the document's type.
#include <cstdint>

namespace yv::document {
// Results without a program: above 32 started; 31 no program is set for the
// type; 2 the file is missing; 0 the program could not be started.
inline constexpr int kNoAssociation = 31, kFileMissing = 2, kStarted = 33;
inline constexpr int kErrorCaption = 1041, kNoProgramText = 1493, kNotOpenedText = 1494;
}  // namespace yv::document

// With a program (a command line): starts the program's words with the file
// name as one argument more; 1 started, 0 not (the reason on the C trace).
// Without one (null or empty): starts the desktop's program for the file's
// type in the file's folder and gives a result as above; 32 or less shows
// the error box. The owner window is not used: boxes go to the main window.
int openDocument(std::uint32_t ownerWindow, const char* fileName, const char* program);
