#pragma once
// The recording file: one text stream that the macro recorder writes its
// answers to and the macro player reads back line by line. One file is open
// at a time. Every writer does nothing while no file is open.
#include <string>

// Opens the recording file (the name's first length characters, blanks
// included; trailing blanks cut): mode 0 create for update ("w+"), 1 open an
// existing file for reading and update ("r+", read-only when it may not be
// written), 2 append ("a+"). Any file open before is closed. Status 0 open,
// 1 not.
void trsOpen(const char* name, int length, int mode, int& status);
// The header record " **%4d%4d" of a and b; when b is negative a second line
// "%6d%64s" of the code c and the text. Flushed.
void trsWriteHeader(int a, int b, int c, const char* text, int length);
// The answer kind alone ("%1d").
void trsWriteKind(int kind);
// A 2D point ("%1d%1d%18.7f%18.7f%3d"); flushed on every 21st only, so that a
// stream of pointer positions is not flushed line by line.
void trsWritePoint(int kind, int flag, double x, double y, int mode);
// A 3D point ("%1d%1d%18.7f%18.7f%18.7f%3d").
void trsWritePoint3(int kind, int flag, double x, double y, double z, int mode);
// A button or key answer ("%1d%1d%4d%4d%3d").
void trsWriteButton(int kind, int flag, int i, int j, int mode);
// A key answer with its tag: the button record and the tag's first
// min(length, 30) characters left-aligned in 30 columns.
void trsWriteKeyTag(int kind, int flag, int i, int j, int mode, const char* tag, int length);
// The first min(count, 256) characters of the text and a line feed.
void trsWriteLine(const char* text, int count);
// The next line into the field (blank-padded); status 1 when no file is open,
// end 1 when the file ended before the line began.
void trsReadLine(std::string& field, int& status, int& end, int length);
// Back to the start of the open file.
void trsRewind();
// Takes back the last line: the file is cut after the line before it, where
// the next record goes. A file of one line stays as it is.
void trsStepBack();
// Called by the recorder after each recorded answer; nothing to do here.
void trsHook(int word);
// Writes a last line " ", flushes and closes the file.
void trsClose();
// As trsClose, then deletes the file by the name it was opened with.
void trsCloseDelete();

namespace yv {
// The Linux path of the open recording file ("" when none is open).
std::string recordingFilePath();
}  // namespace yv
