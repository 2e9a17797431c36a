#include "base/recording_file.h"

#include "base/fixed_text.h"
#include "base/pending.h"

namespace yv {
RecordingFileLog& recordingFileLog() {
  static RecordingFileLog log;
  return log;
}
}  // namespace yv

void trsOpen(const char* name, int length, int mode, int& status) {
  YV_PENDING();
  yv::recordingFileLog().name = name ? name : "";
  yv::recordingFileLog().length = length;
  yv::recordingFileLog().mode = mode;
  status = 1;  // no recording file can be opened yet
}

void trsWriteHeader(int a, int b, int c, const char* text, int length) {
  YV_PENDING();
  yv::RecordingFileLog& log = yv::recordingFileLog();
  log.a = a;
  log.b = b;
  log.c = c;
  log.text = text ? text : "";
  log.length = length;
}

void trsWriteKeyTag(int kind, int flag, int i, int j, int mode, const char* tag, int length) {
  YV_PENDING();
  yv::RecordingFileLog& log = yv::recordingFileLog();
  log.kind = kind;
  log.flag = flag;
  log.i = i;
  log.j = j;
  log.keyMode = mode;
  log.text = tag ? tag : "";
  log.length = length;
}

void trsWriteLine(const char* text, int count) {
  YV_PENDING();
  yv::recordingFileLog().text = text ? text : "";
  yv::recordingFileLog().length = count;
}

void trsReadLine(std::string& field, int& status, int& end, int length) {
  YV_PENDING();
  yv::recordingFileLog().readLength = length;
  yv::assignPadded(field, "");  // no file is open
  status = 1;
  end = 0;
}
