#pragma once
// The recording file: one text stream that the macro recorder writes its
// answers to and the macro player reads back line by line.
#include <string>

// Opens the recording file (name up to its first blank within length): mode 0
// create, 1 open shared, 2 append; status 0 open, 1 not.
void trsOpen(const char* name, int length, int mode, int& status);
// The header record; when b is negative also the code and the text.
void trsWriteHeader(int a, int b, int c, const char* text, int length);
// A key answer with its tag.
void trsWriteKeyTag(int kind, int flag, int i, int j, int mode, const char* tag, int length);
// The first min(count, 256) characters of the text and a line feed.
void trsWriteLine(const char* text, int count);
// The next line into the field (blank-padded); status 1 when no file is open,
// end 1 when the file ended before the line began.
void trsReadLine(std::string& field, int& status, int& end, int length);

namespace yv {
// What the recording file was last asked (the file itself is not built yet).
struct RecordingFileLog {
  std::string name, text;
  int length = 0, mode = -1;
  int a = 0, b = 0, c = 0;
  int kind = 0, flag = 0, i = 0, j = 0, keyMode = 0;
  int readLength = 0;
};
RecordingFileLog& recordingFileLog();
}  // namespace yv
