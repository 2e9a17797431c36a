// One pass over the chosen file: the open, the questions before the drawing
// is emptied, the read of header, tables and items, and the steps after.
#include <string>

#include "base/units.h"
#include "console/drawing_settings.h"
#include "console/pen_settings.h"
#include "database/clear_drawing.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "exchange/dxf_attribute_holder.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_stores.h"
#include "exchange/dxf_layers_step.h"
#include "exchange/dwg_messages.h"
#include "exchange/dxf_file_choice.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_messages.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/dxf_viewports.h"
#include "exchange/dxf_point_store.h"
#include "exchange/import_file.h"
#include "exchange/import_items.h"
#include "exchange/import_session.h"
#include "exchange/import_settings.h"
#include "exchange/attribute_tags.h"
#include "geometry/clocks.h"
#include "geometry/local_axes.h"
#include "graphics/progress_switch.h"
#include "shell/cursor_services.h"

namespace {

namespace st = yv::dxf_status;

constexpr int kFinishedMessage = 2441, kStartMessage = 2432, kLoopMessage = 2435;
constexpr int kReadErrorMessage = 2421, kCancelledMessage = 2419;
constexpr int kTablesFailed = 2;
constexpr int kQuietMode = 4;

// Option word of the read's start, unpacked.
constexpr int kAttributeModeMask = 3, kFinalView1 = 8, kFinalView2 = 16, kMoveFar = 32,
              kComposeLayouts = 64, kSaveModel = 128, kOneSubdrawing = 256;

void unpackOptions(int bits) {
  Dxf_Import_State_Record& s = Dxf_Import_State;
  s.attributeMode = bits & kAttributeModeMask;
  s.finalViewMode = ((bits & kFinalView1) != 0 ? 1 : 0) + ((bits & kFinalView2) != 0 ? 2 : 0);
  s.moveFarDrawing = (bits & kMoveFar) != 0 ? 1 : 0;
  s.composeLayouts = (bits & kComposeLayouts) != 0 ? 1 : 0;
  s.saveModel = (bits & kSaveModel) != 0 ? 1 : 0;
  s.oneSubdrawing = (bits & kOneSubdrawing) != 0 ? 1 : 0;
}

void afterRead(int& status) {
  Put_Dxf_Message(kFinishedMessage);
  Dxf_Find_Paper_Layers();
  Dxf_3D_View(Dxf_Header_Step.viewTwist, 0);
  Set_Wait_Cursor(1);
  Dxf_Compose_Layouts();
  Dxf_Final_View();
  // A translated external reference is kept as a drawing of its own store.
  Dxf_Save_Xref(status);
  Dxf_Warn_Empty();
  Dxf_Restore_Layer();
  // The imported drawing is in no store yet: leaving or emptying it asks.
  Journal.journalSwitch = 1;
}

}  // namespace

void Dxf_Import_Pass(int& options, int& status) {
  Dxf_Import_State.passStart = Clock_Hundredths();
  Progress_Counts_Off();
  status = st::kDone;
  // The folder the blocks' part files go into.
  Dxf_Part_File_Folder(status);
  if (status == st::kDone) Dxf_Open_Drawing_File(options, status);
  if (status == st::kDone) {
    // Everything that may stop the import comes before the drawing is
    // emptied: the question over unsaved changes and the options dialog
    // (a restart asks neither again).
    // The question comes before the first pass empties the drawing, the
    // first reference's pass when references come first; later passes
    // only empty what the import itself made.
    const Dxf_Import_State_Record& s = Dxf_Import_State;
    const bool earlierPass = s.xrefTranslating != 0 ? s.xrefPasses > 1 : s.xrefPasses > 0;
    if (s.restarted == 0 && !earlierPass && !yv::dxfMayEmptyDrawing()) {
      dwg_msg_line_quiet(kCancelledMessage);
      status = st::kCancelled;
    } else {
      Dxf_Begin_Read(status);
    }
  }
  if (status == st::kDone) {
    // A reference's drawing goes into a store of its own name when saved.
    if (Dxf_Import_State.restarted == 0 && Dxf_Import_State.xrefTranslating == 0)
      Dxf_Name_Drawing(yv::dxfCurrentImportName());
    Clear_Drawing(yv::clear::kFull);
    const double axesOn = Local_Axes_On() != 0 ? 1.0 : 0.0;
    if (axesOn != 0) Save_Local_Axes(0);
    Dxf_Read_Drawing(status);
    double parked = axesOn;
    Dxf_Restore_Local_Axes(&parked);
    Dxf_Import_State.readEnd = Clock_Hundredths();
    Dxf_Close_File();
    Set_Pen_And_Style(1, 0);
    if (status == st::kDone) afterRead(status);
  } else {
    Dxf_Close_File();
  }
  rdwg_session_end();
  Set_Wait_Cursor(0);
  Progress_Counts_On();
  Show_All_Class_Usage();
  Dxf_Import_State.passEnd = Clock_Hundredths();
}

void Dxf_Begin_Read(int& status) {
  Dxf_Import_State.tolerance = kDxfPointTolerance;
  yv::dxfForgetPointIndex();
  Last_Entity = {};
  Dxf_Import_State.cancelCounter = 0;
  Dxf_Import_State.inBlock = 0;
  // No block is open when a read begins; the folders stay as set up.
  Dxf_Block_State_Record fresh;
  fresh.partFolder = Dxf_Block_State.partFolder;
  fresh.xrefFolder = Dxf_Block_State.xrefFolder;
  Dxf_Block_State = fresh;
  Put_Dxf_Message(kStartMessage);
  Set_Wait_Cursor(0);
  double tolerance = Dxf_Import_Settings.tolerance;
  int doublePoints = 0, attributeRecords = 0, bits = 0;
  int mode = Dxf_Import_State.interactionMode;
  rdwg_session_start(tolerance, doublePoints, attributeRecords, bits,
                     Dxf_Import_State.xrefTranslating, mode, Dxf_Import_State.acisSeen);
  if (mode != 0) {
    // The options dialog's Cancel (it said so) stops the import.
    status = mode < 0 ? st::kCancelled : st::kFailed;
    return;
  }
  status = st::kDone;
  Dxf_Import_State.interactionMode = kQuietMode;  // a restart asks nothing again
  Set_Wait_Cursor(1);
  Dxf_Import_State.wholeDrawingSearch = doublePoints;
  Dxf_Import_State.attributeRecords = attributeRecords;
  unpackOptions(bits);
}

void Dxf_Read_Drawing(int& status) {
  Dxf_Import_State.readStart = Clock_Hundredths();
  Dxf_Keep_Layer();
  Dxf_Header(status);
  Dxf_Import_State.fillMode = Dxf_Header_Step.header.fillMode;
  if (status == st::kDone) Dxf_Line_Types(status);
  if (status == kTablesFailed) status = st::kFailed;
  if (status == st::kDone) Dxf_Item_Loop(status);
  // The tags met become the import's attribute control file.
  if (status == st::kDone && !Rdwg_Attribute_Tags.entries.empty()) Dxf_Open_NGA_File(status);
  if (status != st::kDone && status != st::kRestart && status != st::kCancelled)
    status = st::kFailed;
  Dxf_Finish_Read(status);
}

void Dxf_Item_Loop(int& status) {
  Put_Dxf_Message(kLoopMessage);
  Dxf_Import_State.inBlock = 0;
  status = st::kDone;
  int item = 0;
  do {
    Dxf_Convert_Item(status);
    item = Dxf_Import_State.lastItem;
  } while (status == st::kDone && item != ITYPE_EOF && item != ITYPE_ENDSEC);
  // A stop by the user was said by the cancel check.
  if (status != st::kDone && status != st::kRestart && status != st::kCancelled) {
    Dxf_Show_Message(kReadErrorMessage);
    status = st::kEnd;
  }
  Close_Unit(0);
}

void Dxf_Finish_Read(int& status) {
  Dxf_Drop_Drawing_NGA();
  if (status == st::kDone) {
    // The header step set the display factor; the drawing's scale is 1.
    Set_Drawing_Scale(2, 1.0);
    Dxf_Apply_Offset();
  }
  Dxf_Import_State.inBlock = 0;
}
