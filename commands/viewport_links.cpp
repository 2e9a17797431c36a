#include "commands/viewport_links.h"

#include "symbols/reference_commands.h"

void Refsym_Viewport_Link(int associate, int rectangle, int& status, int kind) {
  Set_Symbol_Clipping(associate, rectangle, status, kind);
}

void Unlink_All_Viewport_Symbols(int kind) {
  int status = 0;
  Remove_Symbol_Clipping(status, kind);
}
