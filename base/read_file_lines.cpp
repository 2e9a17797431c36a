#include "base/read_file_lines.h"

#include <cstring>

#include "base/pending.h"

namespace yv {
ReadFileLog& readFileLog() {
  static ReadFileLog log;
  return log;
}
}  // namespace yv

void Open_Read_File(const char* name, int& status) {
  YV_PENDING();
  yv::readFileLog().name = name ? name : "";
  status = 1;  // no file can be opened yet
}

void Read_File_Line(char* field, int& status, int& end, int length) {
  YV_PENDING();
  yv::readFileLog().lineLength = length;
  if (length > 0) std::memset(field, ' ', static_cast<std::size_t>(length));
  status = 1;  // no file is open
  end = 1;
}

void Close_Read_File() { YV_PENDING(); }
