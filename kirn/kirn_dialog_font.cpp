/*
 * Passes a font choice to one dialog row or, for row 0 or below, to the settings shared by
 * dialogs.
 */
#include "kirn/kirn_dialog_font.h"

#include "console/dialog_forms.h"
#include "gui/dlg_table.h"
#include "shell/ini_access.h"

namespace {
constexpr int kDefaultGuiFont = 1, kSecondFont = 2, kFirstFont = 3;
constexpr int kPlainMode = 0, kBoldMode = 1;
}  // namespace

void Kirn_Set_Dialog_Font(int row, int font) {
  if (row > 0) {
    if (font >= kDefaultGuiFont && font <= kFirstFont) dlgSetRowFont(row, font);
    return;
  }
  // Font 2 returns here, before the BoldFontInDialog write below is reached.
  if (font == kSecondFont) {
    Set_Bold_Dialog_Font(1);
    return;
  }
  if (font != kDefaultGuiFont && font != kFirstFont) return;
  const int mode = font == kFirstFont ? kBoldMode : kPlainMode;
  Put_Misc_Int("BoldFontInDialog", mode);
  dlgSetFontMode(mode);
}
