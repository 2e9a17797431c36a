#include "display/menu_view_commands.h"

int Restricted_Symbol_Word = 0;
