/*
 * Reloads the symbol file and hands the loader's status back.
 */
#include "commands/text_font_reload.h"

#include "graphics/symbol_panel_layout.h"

void Reload_Text_Font(int& status) {
  status = 0;
  Reload_Symbol_File(status);
}
