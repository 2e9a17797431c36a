#include "gui/bar_rows.h"

#include "gui/dlg_table.h"

namespace yv {
int attachBarRow(int window, GuiFont font, Dlg_Callback callback) {
  // A row without a callback would count as a modal dialog.
  const int row = dlgAttach(
      window, callback ? callback : [](int, int, int, int) {});
  Dlg_Row* r = dialogRow(row);
  if (!r) return -1;
  const Gui_Font_Record& f = guiFonts.font[font];
  if (f.font) {
    r->font = r->measuringFont = f.font;
    if (f.averageWidth > 0) r->baseX = f.averageWidth;
    if (f.textHeight > 0) r->baseY = f.textHeight;
  }
  return row;
}
}  // namespace yv
