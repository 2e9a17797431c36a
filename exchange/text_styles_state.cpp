#include "exchange/import_text_styles.h"

Rdwg_Text_Styles_Record Rdwg_Text_Styles;

void rdwg_reset_text_styles() {
  Rdwg_Text_Styles = Rdwg_Text_Styles_Record{};
  Rdwg_Text_Styles.files[1] = "ASTAND";
}
