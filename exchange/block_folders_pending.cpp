#include "base/pending.h"
#include "exchange/dxf_blocks.h"

// No part file or reference is written yet: neither folder is made.
void Dxf_Part_File_Folder(int& status) {
  YV_PENDING();
  status = 0;
}
void Dxf_Xref_Folder(int& status) {
  YV_PENDING();
  status = 0;
}
