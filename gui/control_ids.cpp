// The control-id table.
#include "gui/control_ids.h"

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "gui/toolkit_handles.h"
#include "platform/window/window.h"

YV_ENGINE_RECORD(Control_Id_Table, _id_table);

namespace {
bool inTable(int slot) { return slot >= 0 && slot < _id_table.count; }
}  // namespace

int gxAllocControlId(int value) {
  int slot = 0;
  while (slot < _id_table.count && _id_table.slots[static_cast<std::size_t>(slot)] != -1) ++slot;
  if (slot == _id_table.count) {
    if (_id_table.count >= static_cast<int>(_id_table.slots.size()))
      _id_table.slots.resize(_id_table.slots.size() + kControlIdStep, -1);
    ++_id_table.count;
  }
  _id_table.slots[static_cast<std::size_t>(slot)] = value;
  return kFirstControlId + slot;
}

int gxAllocMenuId(int value) { return gxAllocControlId(value); }

int gxControlValue(int id) {
  int slot = id - kFirstControlId;
  return inTable(slot) ? _id_table.slots[static_cast<std::size_t>(slot)] : -1;
}

int gxControlSlotValue(int id) {
  // The callers pass only ids they made; anything else still reads as free
  // rather than outside the table.
  return gxControlValue(id);
}

void gxFreeControlId(int id) {
  int slot = id - kFirstControlId;
  if (inTable(slot)) _id_table.slots[static_cast<std::size_t>(slot)] = -1;
}

void gxCC(GxHandle control) {
  pl::Window w = yv::toWindow(control);
  int slot = pl::idOf(w) - kFirstControlId;
  if (inTable(slot))
    _id_table.slots[static_cast<std::size_t>(slot)] = -1;
  else
    trcPrintf("gxCC:BADidx==%d\n", slot);
  pl::destroyWindow(w);
}

void gxReleaseControlIds() {
  _id_table.slots.clear();
  _id_table.slots.shrink_to_fit();
  _id_table.count = 0;
}

void gxFreeIdTable() { gxReleaseControlIds(); }

GxHandle gxCreateControlEx(const std::string& className, const std::string& text,
                           std::uint32_t style, std::uint32_t exStyle, int x, int y, int w, int h,
                           int index, int value) {
  pl::Window parent = yv::entryWindow(index);
  if (parent == pl::kNoWindow) return 0;
  int id = gxAllocControlId(value);
  pl::CreateParams p;
  p.className = className;
  p.title = text;
  p.style = style | pl::ws::child;
  p.exStyle = exStyle;
  p.x = x;
  p.y = y;
  p.width = w;
  p.height = h;
  p.parent = parent;
  p.id = id;
  pl::Window control = pl::createWindow(p);
  if (control == pl::kNoWindow) {
    gxFreeControlId(id);
    return 0;
  }
  return yv::toHandle(control);
}

GxHandle gxCreateControl(const std::string& className, const std::string& text, std::uint32_t style,
                         int x, int y, int w, int h, int index, int value) {
  return gxCreateControlEx(className, text, style, 0, x, y, w, h, index, value);
}

void gxDumpControlIds() {
  trcPrintf("_id_table\n");
  for (int i = 0; i < _id_table.count; ++i) {
    int v = _id_table.slots[static_cast<std::size_t>(i)];
    trcPrintf("%d: %d, %d\n", i, v, v + kFirstControlId);
  }
  trcPrintf("\n");
}
