#include "base/pending.h"
#include "gui/toolbox_buttons.h"
#include "platform/gdi/blit.h"
#include "platform/window/resources.h"

namespace {
GxHandle g_lastPressed = 0;
}

void tbMakeButtonTable(int) { YV_PENDING(); }
void tbFreeButtonTable() { YV_PENDING(); }
void tbLoadButtonFrames() { YV_PENDING(); }
void tbFreeButtonFrames() { YV_PENDING(); }

// No button images yet: a selected button is only noted as pressed.
void gxDrawToolboxButton(GxHandle /*toolbox*/, const pl::DrawItem& item) {
  YV_PENDING();
  if (item.controlType == pl::odt::button && (item.action & pl::oda::select) &&
      (item.state & pl::ods::selected))
    g_lastPressed = static_cast<GxHandle>(item.item);
}

// No button images yet: the image is the bitmap resource of the id when the
// program registered one, copied over the rectangle.
void gxDrawButtonImage(GxDc dc, int imageId, int x, int y, int w, int h) {
  YV_PENDING();
  pl::SurfacePtr image = pl::loadBitmap(imageId);
  if (!image) return;
  pl::Hbitmap b = pl::bitmapFromSurface(image);
  pl::Hdc memory = pl::createCompatibleDc(dc);
  pl::Hgdiobj old = pl::selectObject(memory, b);
  pl::stretchBlt(dc, x, y, w, h, memory, 0, 0, image->width(), image->height(), pl::rop3::SrcCopy);
  pl::selectObject(memory, old);
  pl::deleteDc(memory);
  pl::deleteObject(b);
}

GxHandle gxLastPressedButton() { return g_lastPressed; }
void yv::setLastPressedButton(GxHandle button) { g_lastPressed = button; }
