// Captions measured against their controls, for the tests of every dialog.
#include "gui/dialog_text_fit.h"

#include "gui/dlg_table.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "platform/controls/button.h"
#include "platform/controls/controls.h"
#include "platform/controls/label.h"
#include "platform/fonts/font.h"
#include "platform/gdi/objects.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

// Room a control keeps beside its text: the box of check boxes and radios
// with its gap, the indent of a group caption, the edges of a push button.
constexpr int kBoxRoom = 13 + 4, kGroupRoom = 12, kButtonRoom = 4;

std::string withoutMnemonics(const std::string& text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != '&' || (i + 1 < text.size() && text[i + 1] == '&')) shown += text[i];
  return shown;
}

int drawnWidth(pl::Window control, const std::string& text) {
  const pl::Hdc dc = pl::getDC(control);
  auto font = static_cast<pl::Hfont>(pl::sendMessage(control, pl::ctl::getFont, 0, 0));
  pl::selectObject(dc, font ? font : pl::getStockObject(pl::StockObject::DefaultGuiFont));
  pl::Size size;
  pl::textExtent(dc, withoutMnemonics(text), size);
  pl::releaseDC(control, dc);
  return size.width;
}

// The room the control's text has, or -1 for a control whose text is not a
// caption (edit boxes, lists, frames).
int roomOf(pl::Window control) {
  const std::string cls = pl::classNameOf(control);
  const std::uint32_t style = pl::styleOf(control);
  const int width = pl::clientRect(control).width();
  if (cls == "StaticClass") {
    const std::uint32_t kind = style & pl::ss::kindMask;
    return kind == pl::ss::left || kind == pl::ss::centre || kind == pl::ss::right ? width : -1;
  }
  if (cls != "PushButtonClass") return -1;
  switch (style & pl::bs::kindMask) {
    case pl::bs::pushButton:
    case pl::bs::defPushButton: return width - kButtonRoom;
    case pl::bs::groupBox: return width - kGroupRoom;
    default: return width - kBoxRoom;
  }
}

pl::Window dialogWindow(int row) { return yv::toWindow(gxWindowHandle(dlgRowWindow(row))); }

}  // namespace

namespace yv::test {

std::vector<CutText> textsCutIn(int row) {
  std::vector<CutText> cuts;
  const pl::Window dialog = dialogWindow(row);
  if (dialog == pl::kNoWindow) return cuts;
  const std::string title = pl::windowText(dialog);
  const int caption = dlgCaptionWidth(title.c_str()), client = pl::clientRect(dialog).width();
  if (!title.empty() && caption > client) cuts.push_back({title, caption, client});
  for (pl::Window c : pl::childrenOf(dialog)) {
    const std::string text = pl::windowText(c);
    const int room = roomOf(c);
    if (text.empty() || room < 0 || !pl::isVisible(c)) continue;
    const int drawn = drawnWidth(c, text);
    if (drawn > room) cuts.push_back({text, drawn, room});
  }
  return cuts;
}

bool writeDialogPicture(int row, const std::string& path) {
  const pl::Window dialog = dialogWindow(row);
  if (dialog == pl::kNoWindow) return false;
  for (pl::Window c : pl::childrenOf(dialog)) pl::updateWindow(c);
  pl::updateWindow(dialog);
  return pl::test::writePng(pl::test::windowPixels(dialog), path);
}

}  // namespace yv::test
