#include "base/pending.h"
#include "commands/multi_line_file.h"

// Pending: the multi-line dialog and file are not built.
void Multi_Line_Dialog(int& status) {
  YV_PENDING();
  status = 4;
}

void Read_Multi_Line_File(int& status) {
  YV_PENDING();
  status = 1;
}
