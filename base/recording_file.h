#pragma once
// The recording file: one text stream that the macro recorder writes its
// answers to and the macro player reads back line by line. One file is open
// at a time.
#include <string>

// Opens the recording file (the name's first length characters, blanks
// included; trailing blanks cut): mode 0 create for update ("w+"), 1 open an
// existing file for reading and update ("r+", read-only when it may not be
// written), 2 append ("a+"). Any file open before is closed. Status 0 open,
// 1 not.
void trsOpen(const char* name, int length, int mode, int& status);
// The header record " **%4d%4d" of a and b; when b is negative a second line
// "%6d%64s" of the code c and the text. Flushed; nothing while no file is
// open.
void trsWriteHeader(int a, int b, int c, const char* text, int length);
// A key answer with its tag.
void trsWriteKeyTag(int kind, int flag, int i, int j, int mode, const char* tag, int length);
// The first min(count, 256) characters of the text and a line feed.
void trsWriteLine(const char* text, int count);
// The next line into the field (blank-padded); status 1 when no file is open,
// end 1 when the file ended before the line began.
void trsReadLine(std::string& field, int& status, int& end, int length);
// Back to the start of the open file.
void trsRewind();
// Writes a last line " ", flushes and closes the file; with remove set the
// file is deleted by its name. Nothing while no file is open.
void trsClose(int remove);

namespace yv {
// What the recording file was last asked.
struct RecordingFileLog {
  std::string name, text;
  int length = 0, mode = -1;
  int a = 0, b = 0, c = 0;
  int kind = 0, flag = 0, i = 0, j = 0, keyMode = 0;
  int readLength = 0;
  int rewinds = 0, closes = 0, deletes = 0;
};
RecordingFileLog& recordingFileLog();
// The Linux path of the open recording file ("" when none is open).
std::string recordingFilePath();
}  // namespace yv
