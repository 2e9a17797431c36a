#include "base/pending.h"
#include "graphics/line_types.h"

// Only the built-in line types exist until the line types are built.
void List_Line_Types(int /*mode*/) { YV_PENDING(); }

// Until the line-type table is built no line type holds texts.
int Line_Type_Class(int /*lineType*/) {
  YV_PENDING();
  return 1;
}
void Forget_Symbol_Line_Figure() { YV_PENDING(); }
void Reset_Line_Type_Rows() { YV_PENDING(); }
