// The shell's own command groups of the menu: tools and settings, the
// symbol text export, the delete family, undo and redo, zoom, pan and
// rotate, stored and 3D views, move and copy, and compose drawing. Every
// command runs between the command start and the common command end.
#include <algorithm>

#include "commands/command_end.h"
#include "commands/move_copy.h"
#include "console/macro_state.h"
#include "console/pen_settings.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/journal.h"
#include "database/selection_commands.h"
#include "display/menu_view_commands.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "geometry/view_setup.h"
#include "gui/command_path.h"
#include "links/command_start.h"
#include "links/hot_link_mode.h"
#include "shell/cursor_services.h"
#include "shell/layer_commands.h"
#include "shell/menu_routing.h"
#include "shell/scale_entities.h"
#include "shell/tools_dispatch.h"
#include "symbols/symbol_export.h"

namespace {

enum Group {
  kSymbolExport = 3,
  kDelete = 4,
  kRedo = 5,
  kUndo = 6,
  kPresetView = 7,
  kZoom = 8,
  kStoredViews = 9,
  kView3D = 10,
  kMove = 11,
  kCopy = 12,
  kCompose = 13,
};

constexpr int kLayerEditClass = 1;
constexpr int kScaleItem = 3, kScaleMode = 4;
constexpr int kDeleteUndisplayedItem = 2;
// Group 7: a variant above 2 is no preset; options 11 to 14 are the zoom
// codes, 3 rotates, 1 pans with one viewport, the rest with two.
constexpr int kNoPresetAbove = 2, kFirstZoomCode = 11, kLastZoomCode = 14, kRotateOption = 3,
              kPanOption = 1;
constexpr int kPanItem = 4, kTwoViewportPanItem = 5;
constexpr int kZoomCursor = 1, kPanCursor = 2, kNormalCursor = 0;
// Group 10.
constexpr int kGlobalChangeItem = 2, kArrowKeysItem = 3, kRotatedBoxItem = 5;
constexpr int kArrowKeysMode = 1, kRotatedBoxMode = 2;
constexpr int kPickCancelledAbove = 2, kViewHistoryCurrent = -1;
// Groups 11 and 12.
constexpr int kToCurrentLayerItem = 2, kCopyToCurrentLayerItem = 9;
constexpr int kFirstAskedModeItem = 3, kLastAskedModeItem = 8, kBoundaryBoxItem = 4,
              kFirstOneEntityItem = 11;
constexpr int kAskMode = -1, kSelectBox = 1, kBoundaryBox = 2;
constexpr int kSaveMergeFlags = -2, kRestoreMergeFlags = 2;

// The dispatcher's own words between its calls.
struct Dispatcher_Words {
  int cursorKind = kZoomCursor;
  int declined = 0;
  int presetOption = 0;
  int firstViewport = 1, lastViewport = 1, viewMode = 0;
  int boxFlag = 0;
};
Dispatcher_Words words;

void noTransitionOnce() {
  if (Is_Slideshow_Running() == 0) Presentation_State.transitionOverride = 1;
}

// A zoom during which the view-range redraw waits for the zoom's own.
void runZoom(int code) {
  int zero = 0;
  Redraw_Link_State.zoomRunning = 1;
  Zoom_Command(code, zero);
  Redraw_Link_State.zoomRunning = 0;
}

void zoomGroup(int item) {
  noTransitionOnce();
  Restricted_Symbol_Word = 0;
  Set_Cursor_Shape(words.cursorKind);
  runZoom(item);
  Set_Cursor_Shape(kNormalCursor);
}

// Returns true when the zoom group is to follow with the rewritten item.
bool presetViewGroup(int& item) {
  yvTakeMenuOption(words.presetOption, item);
  const int option = words.presetOption;
  if (item > kNoPresetAbove) return false;
  if (option >= kFirstZoomCode && option <= kLastZoomCode) {
    Zoom_With_Code(option);
    return false;
  }
  if (option == kRotateOption) {
    Rotate_View_Command(item);
    return false;
  }
  item = option == kPanOption ? kPanItem : kTwoViewportPanItem;
  words.cursorKind = kPanCursor;
  return true;
}

void view3DGroup(int item) {
  if (item == kGlobalChangeItem) {
    Global_Change_Attributes();
    return;
  }
  if (Viewport_Layout.count >= 2) {
    int status = 0;
    Pick_Viewport(status);
    if (status > kPickCancelledAbove) return;
    const int window = Viewport_Output_State.currentWindow;
    words.firstViewport = std::max(1, window - yv::kViewportWindowBase);
    words.lastViewport = window;
  } else {
    words.firstViewport = words.lastViewport = 1;
  }
  words.viewMode = item == kArrowKeysItem    ? kArrowKeysMode
                   : item == kRotatedBoxItem ? kRotatedBoxMode
                                             : 0;
  Push_View_History(kViewHistoryCurrent);
  int& promptBusy = yv::macroWord(yv::kMacroPromptBusy);
  promptBusy = 1;
  int status = 0;
  View_3D_Setup(words.firstViewport, status, words.viewMode);
  if (status == 0) {
    noTransitionOnce();
    runZoom(-words.lastViewport);
  }
  promptBusy = 0;
}

void moveCopyGroup(int group, int item) {
  int op = group - (kMove - 1);
  int zero = 0;
  if (item == kCopyToCurrentLayerItem) {
    Copy_To_Current_Layer();
  } else if (item == kToCurrentLayerItem) {
    Move_To_Current_Layer(0);
  } else if (item >= kFirstAskedModeItem && item <= kLastAskedModeItem) {
    Set_Merge_Flags(kSaveMergeFlags);
    words.boxFlag = item == kBoundaryBoxItem ? kBoundaryBox : kSelectBox;
    int mode = kAskMode;
    Move_Copy_Command(op, mode, words.boxFlag, zero);
    Set_Merge_Flags(kRestoreMergeFlags);
  } else if (item >= kFirstOneEntityItem) {
    // The merge switches are saved before they are restored, so that the
    // restore never brings back the switches of an older command.
    Set_Merge_Flags(kSaveMergeFlags);
    int kind = item - (kFirstOneEntityItem - 1);
    Move_Copy_One_Entity(op, kind);
    Set_Merge_Flags(kRestoreMergeFlags);
  } else {
    // Items below 2 and item 10: the mode comes from the menu preset.
    Set_Merge_Flags(kSaveMergeFlags);
    words.boxFlag = 0;
    int mode = item;
    Move_Copy_Command(op, mode, words.boxFlag, zero);
    Set_Merge_Flags(kRestoreMergeFlags);
  }
}

}  // namespace

int Dispatch_Menu_Group(int& group, int& item) {
  int code = 0;
  Begin_Command(code);
  words.cursorKind = kZoomCursor;
  switch (group) {
    case kSymbolExport: {
      int status = 0;
      YVUnpk(item, status);
      break;
    }
    case kDelete:
      if (item == kDeleteUndisplayedItem) {
        Delete_Undisplayed_Entities(1, 0);
      } else {
        Edit_Delete_Command(item);
      }
      break;
    case kRedo: Redo_Steps(item); break;
    case kUndo: Undo_Steps(item); break;
    case kPresetView:
      if (presetViewGroup(item)) zoomGroup(item);
      break;
    case kZoom: zoomGroup(item); break;
    case kStoredViews: Stored_Views_Command(item); break;
    case kView3D: view3DGroup(item); break;
    case kMove:
    case kCopy: moveCopyGroup(group, item); break;
    case kCompose: Compose_Drawing_Command(); break;
    default:
      // Groups 1 and 2 and every group outside 3 to 13: the tools and
      // settings items, after the layer-edit question.
      Check_Layer_Edit_Allowed(kLayerEditClass, words.declined);
      if (words.declined != 0) return 0;
      if (item == kScaleItem) {
        int mode = kScaleMode;
        Scale_Entities_Command(mode);
      } else {
        Tools_Dispatch(group);
      }
      break;
  }
  End_Entity_Command();
  return 0;
}
