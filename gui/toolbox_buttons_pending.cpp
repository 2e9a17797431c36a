#include "base/pending.h"
#include "gui/toolbox_buttons.h"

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

GxHandle gxLastPressedButton() { return g_lastPressed; }
void yv::setLastPressedButton(GxHandle button) { g_lastPressed = button; }
