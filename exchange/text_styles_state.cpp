#include "exchange/import_text_styles.h"

#include "exchange/dxf_symbol_file_state.h"

Rdwg_Text_Styles_Record Rdwg_Text_Styles;

void rdwg_reset_text_styles() {
  Rdwg_Text_Styles = Rdwg_Text_Styles_Record{};
  Rdwg_Text_Styles.files[1] = "ASTAND";
  // The engine starts the new list afresh too.
  Dxf_Symbol_File_State = Dxf_Symbol_File_State_Record{};
}
