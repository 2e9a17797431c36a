#include "display/menu_view_commands.h"

Redraw_Link_State_Record Redraw_Link_State{0};
int Restricted_Symbol_Word = 0;
