// The palette: every button of a group, a page at a time, to be dragged
// onto a toolbox or onto free space (where it starts a new toolbox).
#include <string>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/message_boxes.h"
#include "shell/toolbox_dialogs.h"
#include "shell/toolbox_model.h"

namespace {

namespace P = yv::palette;

constexpr int kTitleMessage = 2744;
constexpr int kWidth = 300, kHeight = 150;
constexpr int kFrameX = 125, kFrameY = 8, kFrameW = 119, kFrameH = 100;
constexpr int kFirstX = 129, kFirstY = 16;
constexpr int kRowEndRoom = 15;

// Shared by the dialog's loop and paletteWindow. It is reset at each opening, so the palette
// starts with group 0 and its first page.
struct Palette_State {
  int group = 0;
  int next = 0;    // the command index the next page starts at
  int window = 0;  // the dialog's window-table index while it is open
};
Palette_State g_palette;

bool hiddenGroup(int group) {
  return group == kMacroGroup || group == kMacroSymbolGroup || group == kKirnGroup;
}

// Whether the command index (built-in, or 399 + user button) belongs on the
// group's pages.
bool onPage(int index, int group) {
  const auto& m = Toolbox_Model;
  // The three hidden groups show user buttons alone: built-ins carrying those group numbers are
  // left out.
  if (index < kToolCommandCount)
    return !hiddenGroup(group) && m.commands[static_cast<std::size_t>(index)].group == group;
  const UserButton& u = m.users[static_cast<std::size_t>(index - kToolCommandCount)];
  return u.kind != 0 && u.group == group;
}

int identifierOf(int index) {
  const auto& m = Toolbox_Model;
  return index < kToolCommandCount
             ? m.commands[static_cast<std::size_t>(index)].identifier
             : m.users[static_cast<std::size_t>(index - kToolCommandCount)].identifier;
}

}  // namespace

// Lays the group's buttons out in rows, starting the search at index first. A negative row draws
// nothing but still fills placed. The result is the index where the next page starts, or 0 after
// the last page, so that paging wraps round.
int yv::palettePage(int row, int group, int first, int cellW, int cellH, std::vector<int>* placed) {
  tbMakeCommandTable();
  const int end = kToolCommandCount + Toolbox_Model.userCount;
  int x = kFirstX, y = kFirstY;
  int index = first;
  for (; index < end; ++index) {
    if (!onPage(index, group)) continue;
    // A cell may reach x = 125 + 119 - 15 = 229. With a width of 16 that gives six places, 129 to
    // 209; a seventh would end at 241 and wraps.
    if (x + cellW > kFrameX + kFrameW - kRowEndRoom) {
      x = kFirstX;
      y += cellH;
    }
    // The limit keeps one more cell height free at the bottom: with height 16 the rows start at
    // 16, 32, 48 and 64, since 80 + 16 exceeds 92. The loop breaks at a button of this group, so
    // the next page has at least that one left.
    if (y + cellH > kFrameY + kFrameH - cellH) break;
    // The control id is the index plus 1, which keeps 0 free; the event loop takes the 1 off
    // again.
    if (row >= 0)
      dlgBitmap(row, index + 1, index + 1, std::to_string(identifierOf(index)).c_str(), 0, x, y,
                cellW, cellH);
    if (placed) placed->push_back(index);
    x += cellW;
  }
  return index >= end ? 0 : index;
}

void tbCreateModifyDialog() {
  tbMakeCommandTable();
  yv::beginDialogBox(dlgMsgText(kTitleMessage), kWidth, kHeight);
  const int row =
      dlgCreateMsg(kTitleMessage, kDlgCentred, kDlgCentred, kWidth, kHeight, nullptr, nullptr);
  if (row < 0) return;
  yv::dialogBoxButton(row, 2715, kDlgButtonDefault, P::kClose, 246, 112, 48, 14);
  yv::dialogBoxButton(row, 2745, 0, P::kNextPage, 246, 130, 48, 14);
  dlgLabelMsg(row, 2746, 1, 0, 6, 6, 107, 9);
  dlgListBox(row, 0, P::kGroupList, 6, 16, 107, 90);
  for (int g = 0; g < kToolGroupCount; ++g) {
    // A group without a caption still gets a blank row, because the list position serves as the
    // group number.
    const std::string caption = g < static_cast<int>(Toolbox_Model.groupCaptions.size())
                                    ? Toolbox_Model.groupCaptions[static_cast<std::size_t>(g)]
                                    : std::string();
    dlgListAdd(row, P::kGroupList, caption.c_str(), 0);
  }
  dlgGroupBoxMsg(row, 2747, 6, 112, 234, 30);
  dlgLabel(row, "", 1, P::kHelpLine, 12, 124, 222, 10);
  dlgGroupBoxMsg(row, 2748, kFrameX, kFrameY, kFrameW, kFrameH);
  // One cell of the button pictures in base units of this dialog.
  int cellW = 0, cellH = 0, px = 0, py = 0, pw = 0, ph = 0;
  tbCellSize(cellW, cellH);
  dlgScaleRect(row, 0, 0, 4, 8, px, py, pw, ph);
  // Rounded up so that neighbouring cells do not overlap: if 4 units span 8 pixels, a 33-pixel
  // cell takes (132 + 7) / 8 = 17 units.
  const int unitsW = pw > 0 ? (cellW * 4 + pw - 1) / pw : cellW;
  const int unitsH = ph > 0 ? (cellH * 8 + ph - 1) / ph : cellH;
  g_palette = Palette_State{};
  g_palette.window = dlgRowWindow(row);
  dlgListSelect(row, P::kGroupList, 0);
  const auto page = [&] {
    // The old pictures must go first: a group that fits on one page comes round again with the
    // same control ids.
    dlgDestroyBitmaps(row);
    g_palette.next = yv::palettePage(row, g_palette.group, g_palette.next, unitsW, unitsH, nullptr);
  };
  page();
  dlgShow(row, 1);
  for (;;) {
    int value = 0, notification = 0;
    const int id = yv::toolboxDialogEvent(row, value, notification, P::kClose);
    if (id == P::kClose || id == kDlgCancelId || id <= 0) break;
    if (id == P::kNextPage) {
      page();
    } else if (id == P::kGroupList) {
      // Choosing the current group again is ignored, so the page on show stays.
      if (value >= 0 && value < kToolGroupCount && value != g_palette.group) {
        g_palette.group = value;
        g_palette.next = 0;
        page();
      }
    } else if (id >= 1 && id <= kToolCommandCount + Toolbox_Model.userCount) {
      // A palette button: its help text on the help line.
      const int index = id - 1;
      const std::string help =
          index < kToolCommandCount
              ? Toolbox_Model.commands[static_cast<std::size_t>(index)].help_text
              : Toolbox_Model.users[static_cast<std::size_t>(index - kToolCommandCount)].tooltip;
      dlgSetLabel(row, P::kHelpLine, help.c_str());
    }
  }
  dlgDestroyBitmaps(row);
  // From here on paletteWindow gives 0, its value for no open palette.
  g_palette.window = 0;
  yv::endDialogBox(row, P::kClose);
}

int yv::paletteWindow() { return g_palette.window; }
