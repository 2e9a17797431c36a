// File > Open: the sub-drawing (plain or modified), the composed drawing,
// the coordinate file, the part files, and the imports whose handlers are
// elsewhere.
#include <array>
#include <cmath>
#include <string>

#include "console/option_lists.h"
#include "database/records.h"
#include "database/store_open.h"
#include "exchange/dxf_import.h"
#include "files/backup_commands.h"
#include "files/composed_drawing.h"
#include "files/drawing_load.h"
#include "files/file_group.h"
#include "files/model_file.h"
#include "files/work_files.h"
#include "gui/command_path.h"
#include "graphics/text_bridges.h"

namespace yv::file_group {
namespace {

constexpr int kModifiedDialog = 2153, kFirstModifiedLabel = 1563, kModifiedFields = 11;
constexpr int kRealKind = 3, kWholeKind = 2;
constexpr int kRealFields = 9;

}  // namespace

// The dialog works on local arrays, and load is written only after it was accepted, so a cancelled
// dialog leaves the caller's parameters as they were.
bool askModifiedLoad(Load_Parameters& load) {
  std::array<int, kModifiedFields> kinds{}, labels{};
  // These start values repeat the defaults of Load_Parameters: scales 1, offsets and angles 0,
  // option words 0 and 1. Values already in load are not shown to the user.
  std::array<double, kModifiedFields> values{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  std::array<std::string, kModifiedFields> texts;
  std::array<double, 2 * kModifiedFields> ranges{};
  for (int i = 0; i < kModifiedFields; ++i) {
    kinds[static_cast<std::size_t>(i)] = i < kRealFields ? kRealKind : kWholeKind;
    labels[static_cast<std::size_t>(i)] = kFirstModifiedLabel + i;
    texts[static_cast<std::size_t>(i)] = "+-";
  }
  int result = 0;
  Option_Dialog(kModifiedDialog, kModifiedFields, kinds.data(), labels.data(), values.data(),
                texts.data(), 1, ranges.data(), result);
  yvDlgCloseOptions();
  if (result < 0) return false;
  for (int i = 0; i < 3; ++i) {
    load.scale[i] = values[static_cast<std::size_t>(i)];
    load.offset[i] = values[static_cast<std::size_t>(3 + i)];
  }
  // Fields 8, 9 and 7 are the reader's first, second and third angle.
  load.angle[0] = values[7];
  load.angle[1] = values[8];
  // The array counts from 0, so field 7 is values[6]: 30 entered there becomes the third angle.
  load.angle[2] = values[6];
  // The option words come back as reals. Rounding keeps a 0.9999 as 1, where a plain cast would
  // cut it to 0.
  load.option1 = static_cast<int>(std::lround(values[9]));
  load.option2 = static_cast<int>(std::lround(values[10]));
  return true;
}

void loadSubDrawing(Load_Parameters& load, int& status) {
  int selection = 0, mode = yv::load::kChooseStore, view = 1;
  Load_Drawing(selection, mode, status, load.scale[0], load.scale[1], load.scale[2], load.offset[0],
               load.offset[1], load.offset[2], load.angle[0], load.angle[1], load.angle[2],
               load.option1, view, load.option2);
  Show_Pending_Load_Notice();
  Ensure_Auto_Backup();
}

// Status starts as the menu variant and keeps it wherever no handler sets it, as after a cancelled
// modified dialog or the composed and model opens, which are not given it.
void openItem(int& status, Load_Parameters& load) {
  int s = 0, variant = 0;
  yvTakeMenuOption(s, variant);
  status = variant;
  // Cleared on each call, so that an earlier Open Current does not carry over to this open.
  Store_Names.reuseLastRead = 0;
  // This comes before the list test: 12 is above 4 and could bring up the choice list, while the 2
  // it turns into cannot.
  if (s == kCurrentStorePreset) {
    Store_Names.reuseLastRead = 1;  // Open Current DTA: the store read last
    s = kSubDrawingChoice + 1;
  }
  if (offersChoiceList(s) && !chooseFromList(kOpenListTitle, s, status)) return;
  if (s < 1) return;  // no preset: nothing
  // An open or import leaves the drawing's version word as it was.
  const int version = Drawing_Counts.w[yv::counts::kVersion];
  // Presets and list choices count from 1, the enum from 0: preset 4 gives 3, the composed
  // drawing. Leave each case with break, since a return would skip putting the version word back.
  switch (s - 1) {
    case kModified:
      if (askModifiedLoad(load)) loadSubDrawing(load, status);
      break;
    case kSubDrawingChoice: loadSubDrawing(load, status); break;
    case kDxf: {
      int format = 0, picker = 0, options = 0;
      YVRDXF(format, picker, options, status);
      break;
    }
    case kDwg: {
      int format = 1, picker = 0, options = 0;
      YVRDXF(format, picker, options, status);
      break;
    }
    case kComposedChoice: Open_Composed_Drawing(0); break;
    case kXyz: {
      std::string name;
      int err = 0;
      // In mode 0 the reader proposes its own file name and ignores the empty one. Its err stays 1
      // unless the whole file was read, and so becomes the status.
      Read_Hidden_Line_File(0, name, err);
      status = err;
      break;
    }
    case kPartDf2: openPartFile(kDf2Kind, load, status); break;
    case kPartDf3: openPartFile(kDf3Kind, load, status); break;
    case kModelOutput: Read_Model_File(); break;
    default: break;
  }
  Drawing_Counts.w[yv::counts::kVersion] = version;
}

}  // namespace yv::file_group
