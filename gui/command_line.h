#pragma once
// The program's command line split into at most 20 arguments, the first
// being "main.exe".
#include <string>

inline constexpr int kMaxArguments = 20;
inline constexpr int kCommandLineBuffer = 512;  // "main.exe " and the text
inline constexpr const char* kProgramArgument = "main.exe";

// What gxSplitCommandLine found wrong (0 nothing): a quote never closed, a
// text longer than the buffer, more words than arguments.
inline constexpr int kCommandLineUnclosedQuote = 1;
inline constexpr int kCommandLineTooLong = 2;
inline constexpr int kCommandLineTooManyWords = 4;

// Frees any earlier list, splits "main.exe " + text (cut to the buffer,
// trailing blanks removed) at blanks, a double-quoted group being one
// argument without its quotes; an empty group adds nothing. Returns the
// count; list points at the terminated arguments (kept until the next split
// or gxFreeCommandLine). What the split had to leave out is reported by
// gxCommandLineProblems and written to the trace.
int gxSplitCommandLine(const std::string& text, char**& list);
void gxFreeCommandLine();
void gxFreeArguments();
int gxArgumentCount();
// The bits above for the last split; a text naming them ("" when none).
int gxCommandLineProblems();
std::string gxCommandLineProblemText();
