#include "bridge/panel_records.h"

#include <algorithm>
#include <memory>
#include <new>

#include "base/engine_reset.h"
#include "graphics/panel_display.h"

YV_ENGINE_RECORD(Panel_Globals, Panel_State);

namespace {

namespace P = yv::panels;
namespace D = yv::panel_display;

constexpr int kLowestTextPanelTop = 80;
constexpr int kLeftMargin = 2;
constexpr int kTextMargin = 8;

std::vector<std::unique_ptr<Screen_Panel>>& records() {
  static std::vector<std::unique_ptr<Screen_Panel>> list;
  return list;
}

// A new engine forgets the panels; the window system their images lived on
// is gone or reset too, so only the records are freed.
void forgetPanels() {
  for (auto& r : records())
    if (r) delete r->background;
  records().clear();
}
YV_ENGINE_RESET_HOOK(forgetPanels);

// The place of a panel whose requested position is automatic: at the pointer.
void placeAtPointer(Screen_Panel& p) {
  const D::Metrics m = D::metrics();
  int px = 0, py = 0;
  D::pointer(px, py);
  if (p.kind == P::kChoicePanel) {
    const int* box = Panel_State.lastBox;
    const bool outside = px < box[0] || px > box[2] || py < box[1] || py > box[3];
    const bool otherSize = box[2] - box[0] != p.width || box[3] - box[1] != p.height;
    if (outside || otherSize || box[0] == P::kNoBox) {
      p.x = std::max(px - p.width / 2, kLeftMargin);
      p.y = py - p.cellHeight / 2 - (p.title.empty() ? 0 : m.fontHeight + 6);
    } else {
      p.x = box[0];
      p.y = box[1];
    }
  } else {
    p.x = std::max(px, kLeftMargin);
    p.y = std::max(py - (p.titleHeight + (m.fontHeight + 2) / 2), kLowestTextPanelTop);
  }
}

}  // namespace

int New_Panel(int kind, int x, int y, int width, int height, int shownRows, int shownColumns,
              int rows, int columns, bool savesBackground, int titleHeight, int rowMajor,
              const std::string& title, int cellWidth, int cellHeight, int minimumY,
              Screen_Panel*& record, int identifier) {
  record = nullptr;
  auto& list = records();
  int index = 0;
  for (; index < static_cast<int>(list.size()); ++index)
    if (list[static_cast<std::size_t>(index)]->kind == P::kFree) break;
  if (index == static_cast<int>(list.size())) {
    Screen_Panel* fresh = new (std::nothrow) Screen_Panel;
    if (fresh == nullptr) return -1;
    list.emplace_back(fresh);
  }
  Screen_Panel& p = *list[static_cast<std::size_t>(index)];
  p = Screen_Panel{};
  p.kind = kind;
  p.x = p.requestedX = x;
  p.y = p.requestedY = y;
  p.width = width;
  p.height = height;
  p.shownRows = shownRows;
  p.shownColumns = shownColumns;
  p.rows = rows;
  p.columns = columns;
  p.titleHeight = titleHeight;
  p.rowMajor = rowMajor;
  p.title = title;
  p.cellWidth = cellWidth;
  p.cellHeight = cellHeight;
  p.minimumY = minimumY;
  p.identifier = identifier;
  p.savesBackground = savesBackground;
  if (x < 0 || y < 0) placeAtPointer(p);
  p.y = std::max(p.y, minimumY);
  record = &p;
  return index;
}

Screen_Panel* Find_Panel(int index) {
  auto& list = records();
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  Screen_Panel* p = list[static_cast<std::size_t>(index)].get();
  return p->kind == P::kFree ? nullptr : p;
}

int Panel_Index(const Screen_Panel* record) {
  auto& list = records();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == record && record != nullptr) return static_cast<int>(i);
  return -1;
}

void Cell_Position(const Screen_Panel& panel, int cell, int& row, int& column) {
  if (cell < 0) {
    row = column = -1;
    return;
  }
  if (panel.rowMajor != 0) {
    const int columns = std::max(panel.shownColumns, 1);
    row = cell / columns;
    column = cell % columns;
  } else {
    const int rows = std::max(panel.shownRows, 1);
    column = cell / rows;
    row = cell % rows;
  }
}

int Cell_Text_Capacity(int width) {
  return std::max((width - kTextMargin) / D::metrics().charWidth, 1);
}

int Chars_Per_Cell(const Screen_Panel& panel) {
  const long cells = static_cast<long>(panel.rows) * panel.columns;
  return cells > 0 ? std::max(static_cast<int>(panel.textBytes / cells), 1) : 1;
}

void Clear_Cell_Marks() { Panel_State.marks.fill(0); }

void Toggle_Cell_Mark(int cell) {
  if (cell < 1 || cell > P::kMarkFlags) return;
  int& mark = Panel_State.marks[static_cast<std::size_t>(cell - 1)];
  mark = mark == 1 ? 0 : 1;
}

std::vector<Screen_Panel*> yv::panels::allRecords() {
  std::vector<Screen_Panel*> out;
  for (auto& r : records()) out.push_back(r.get());
  return out;
}
