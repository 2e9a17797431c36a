// The clear of the drawing: stores, counts, numbering, chains, texts,
// attribute records, layers, pens and current records back to a new drawing.
#include "database/clear_drawing.h"

#include <algorithm>
#include <iterator>

#include "symbols/code999_answer.h"
#include "base/engine_reset.h"
#include "database/selection_state.h"

#include "base/units.h"
#include "database/command_hooks.h"
#include "database/multi_line_definition.h"
#include "attributes/attribute_control_file.h"
#include "attributes/session_flags.h"
#include "attributes/truetype_mapping.h"
#include "attributes/viewport_layouts.h"
#include "console/defined_area.h"
#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/auto_save.h"
#include "database/chain_node.h"
#include "database/chains.h"
#include "database/drawing_stores.h"
#include "database/edit_permission.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/extents.h"
#include "database/file_name_forms.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/nga_store.h"
#include "output/font_matching.h"
#include "database/parts_file.h"
#include "database/numbering.h"
#include "database/pens.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/style_words.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "database/utilities.h"
#include "display/capture_buffer.h"
#include "display/draw_switches.h"
#include "exchange/export_driver_names.h"
#include "display/drawing_resets.h"
#include "display/local_axes_command.h"
#include "files/colour_tables.h"
#include "files/drawing_names.h"
#include "files/scratch_work_file.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_setup.h"
#include "graphics/axes_icon.h"
#include "graphics/backing_store.h"
#include "graphics/engine_hooks.h"
#include "graphics/screen_fonts.h"
#include "graphics/world_coordinates.h"
#include "graphics/entity_pens.h"
#include "graphics/line_types.h"
#include "graphics/pen_state.h"
#include "gui/line_style_loading.h"
#include "links/bitmap_symbols.h"
#include "links/hot_link_mode.h"
#include "shell/workstation.h"
#include "solids/facet_cache.h"
#include "solids/hatch_resets.h"
#include "solids/trace_boundary_state.h"
#include "symbols/viewport_clip.h"
#include "symbols/setting_resets.h"

using namespace yv;

YV_ENGINE_RECORD(Clear_Drawing_State, Clear_State, 1, 0, 0, 0, 0);

namespace {

constexpr double kUnitReal = 1.0;
constexpr int kUnitReals[] = {9, 10, 42, 44, 45};
constexpr int kGridReals[] = {46, 47, 48};
constexpr double kGridSpacing = 10.0;
constexpr int kGridLow = 1, kGridHigh = 401;
constexpr int kHatchPatterns[5] = {20, 40, 60, 4040, 808060};
constexpr int kNgaBases[9] = {0,        1,        30000001, 40000001, 50000001,
                              60000001, 70000001, 80000001, 90000001};
constexpr double kInputDouble = 0.25;

constexpr int kRestoreScreenColours = 98;
constexpr int kClearAxesPoints = 999;
constexpr int kSingleViewport = -1;
constexpr int kAskBeforeRelease = -1;
constexpr int kDrawAxesIcon = 1;
constexpr char kDefaultTextFont[] = "ASCIISYM";
constexpr int kMaxDefaultPen = 63;

// The start-up defaults of the workstation (CONTROL.DEF): drawing scale,
// unit, pen and line-style code, each back to 1, 1, 1 and 0 when the station
// line gives a value the drawing cannot use.
double startDefaultScale() {
  const int scale = Workstation.stationWords[0];
  return scale >= 1 ? static_cast<double>(scale) : 1.0;
}
int startDefaultUnit() {
  const int unit = Workstation.stationWords[1];
  return unit >= 1 && unit <= kDrawingUnitCount ? unit : 1;
}
int startDefaultPen() {
  const int pen = Workstation.stationWords[2];
  return pen >= 0 && pen <= kMaxDefaultPen ? pen : 1;
}
int startDefaultStyle() {
  const int style = Workstation.stationWords[3];
  return style >= 0 && style <= style::kMaxCode ? style : 0;
}

// Asked only for an interactive clear of a drawing with changes.
bool declined(int mode) {
  if (mode != clear::kInteractive || get_import_mode() != 0) return false;
  if (Is_Slideshow_Running() == 0) macroWord(kMacroStackDepth) = 0;
  const bool changed = Journal_Enabled() != 0 && Is_Drawing_Empty() == 0;
  if (!changed && Is_Slideshow_Running() == 0) return false;
  Open_Message_Window();
  Window_Message(clear::kChangedMessage);
  return Ask_Yes_No(clear::kDiscardQuestion, 0) != 1;
}

void resetTextStore() {
  int status = 0;
  Text_Store.dirty = 0;
  Text_Store.bufferPage = text_ref::kFirstPage;
  Text_Store.fillPage = text_ref::kFirstPage;
  Text_Store.fillOffset = 0;
  Recreate_Store(Text_Store.store, clear::kTextRecordBytes, clear::kTextRecordsPerPage, status);
}

// The journal file is set up afresh: restarted when it is open.
void restartJournal() {
  if (unitOpen(journal::kUnit))
    Restart_Journal();
  else
    Open_Journal_File();
}

void resetCounts(int mode) {
  for (int i = 2; i <= clear::kLastClearedWord; ++i) Drawing_Counts.w[i] = 0;
  Drawing_Counts.stateWord(1) = clear::kNewStateWord1;
  for (int i : kUnitReals) Drawing_Counts.setReal(i, kUnitReal);
  Drawing_Counts.setReal(counts::kRealModelLimit, extents::kNewModelLimit);
  for (int i : kGridReals) Drawing_Counts.setReal(i, kGridSpacing);
  Join_Halves(Drawing_Counts.w[counts::kGridWord], kGridLow, kGridHigh);
  Drawing_Counts.stateWord(counts::kStateUnitIndex) = 1;
  Drawing_Counts.stateWord(counts::kStatePrintPlot) = Clear_State.savedWord23;
  Drawing_Counts.stateWord(counts::kStateComposition) = mode < 0 ? Clear_State.savedWord21 : 0;
  for (int k = 1; k <= 5; ++k)
    Drawing_Counts.w[counts::kHatchPatternBase + k] = kHatchPatterns[k - 1];
  for (int cls = 1; cls <= kClassCount; ++cls) {
    Drawing_Counts.highest(cls) = 0;
    Drawing_Counts.inUse(cls) = 0;
    Drawing_Counts.first(cls) = 1;
  }
}

template <typename Area>
void emptyArea(Area& area, int extentsWord) {
  area.numberLoaded = 0;
  area.highestSeen = 0;
  area.rec.zero(0, extentsWord);
  area.rec.resetExtents(extentsWord);
}

void resetCurrentAreas() {
  emptyArea(Current.circle, circle::kExtents);
  emptyArea(Current.curve, curve::kExtents);
  emptyArea(Current.symbol, symbol::kExtents);
  emptyArea(Current.plane, plane::kExtents);
  emptyArea(Current.dimension, dimension::kExtents);
  for (int k = 0; k < 3; ++k) Current.dimension.rec.setDbl(dimension::kFactors + 2 * k, 1.0);
  Current.planeFillWord = 0;
  std::fill(std::begin(Current.coordinateOffset), std::end(Current.coordinateOffset), 0.0);
  Current.pointX = Current.pointY = Current.pointZ = 0.0;
}

// The drawing's symbol files: only the text font is left, as entry 1.
void resetSymbolFiles() {
  Symbol_File_Table_Record& t = Symbol_File_Table;
  if (yv::trimmedRight(t.textFont).empty()) yv::assignPadded(t.textFont, kDefaultTextFont);
  for (int i = 2; i <= names::kMaxSymbolFiles; ++i) {
    t.names[i].assign(names::kNameChars, ' ');
    t.loadState[i] = names::kNewSymbolFileState;
  }
  t.names[1].assign(names::kNameChars, ' ');
  Short_Symbol_File_Name(t.names[1], t.textFont);
  t.count = 1;
}

void resetDrawingNames(int mode) {
  Current_Drawing_Names.fileName.clear();
  Current_Drawing_Names.nameInStore.clear();
  Current_Drawing_Names.further.clear();
  if (mode >= 0) Current_Drawing_Names.storePath.clear();
  Store_Directory_State.drawingName.assign(Store_Directory_State.drawingName.size(), ' ');
  yv::resetExportDefaultNames();
}

}  // namespace

void Reset_Selection_And_Plot(int /*mode*/) {
  yv::resetSelectionState();
  Current.group.numberLoaded = 0;
  Current.group.highestSeen = 0;
  Group_Record& g = Current.group.rec;
  g.zero(0, group::kWords);
  g.w[group::kLowPoint] = group::kNewLow;
  g.w[group::kLowSymbol] = group::kNewLow;
  double block[4];
  Reset_Extents_2D(block);
  std::memcpy(&g.w[group::kExtents2D], block, sizeof block);
}

void Reset_Pens_And_Layers() {
  Current.layerFilterMode = 0;
  Multi_Line_Definition.chainStart = Multi_Line_Definition.lastEnd = multi_line::kNone;
  Multi_Line_Definition.lineCount = 0;
  Reset_Line_Type_Rows();
  Pen_State.colourCode = 0;
  Pen_State.lineStyleCode = Pen_State.styleSetting = startDefaultStyle();
  Pen_State.currentPen = Pen_State.penSetting = startDefaultPen();
  Pen_State.auxCode = 0;
  Pen_State.auxParts[0] = Pen_State.auxParts[1] = 3;
  Pen_State.drawingStyle8 = 0;
  Pen_State.cachedDevice[0] = Pen_State.cachedDevice[1] = kInvalidDeviceState;
  for (int& off : Pen_Tables.penOff) off = 0;
  Rebuild_Line_Types();
  resetLayerTable(Pen_State.currentPen, Pen_State.lineStyleCode);
  connectLayerText();
  int number = 1, pen = 0, style = 0, colour = 0, on = 0, background = 0;
  std::string name(32, ' ');
  Get_Layer_Fields(number, name, pen, style, colour, on, background);
  // The layer's pen and style are also the chosen ones: a later
  // Restore_Attributes (the status line's refresh) keeps them.
  Pen_State.currentPen = Pen_State.penSetting = Pen_State.chosenPen = pen;
  Pen_State.lineStyleCode = Pen_State.styleSetting = Pen_State.chosenStyleCode = style;
  Pen_State.colourCode = colour;
  Set_Current_Layer_Field(1);
  Refresh_Layer_Indicator();
}

namespace {
// The attribute definitions go with the drawing: none loaded, the name
// column as wide as it gets, and a new drawing names the default control
// file (a drawing loaded next names its own).
void forgetAttributeDefinitions(int mode) {
  NGA_Index.definitionCount = 0;
  Attribute_Definition_State.name.set(yv::attribute_file::kNotLoaded);
  Attribute_Definition_State.nameWidth = yv::attribute_file::kWidestNameColumn;
  if (mode >= 0) Session_Flags.controlFile.set(yv::attribute_file::kDefaultFile);
}
}  // namespace

void Clear_Drawing(int mode) {
  int delay = 0;
  Slideshow_Delay(0, delay);
  Check_Auto_Save(0);
  Capture_Buffer.count = Capture_Buffer.result = capture::kNone;
  Redraw_Link_State.displayState = 0;
  if (declined(mode)) return;
  if (mode == clear::kKeepTexts) {
    Clear_State.keepTexts = 1;
    return;
  }
  Set_Hot_Link_Mode(0);
  if (Clear_State.firstClear == 0) Reload_Bitmap_Symbols(0, 0);
  Create_Temp_Parts_File();
  if (mode >= 1) Select_Viewport_Layout(kSingleViewport);
  Reset_Model_Extents();
  // Every viewport back to the plain view (which also frees the facets).
  int status = 0;
  View_3D_Setup(0, status, 0);
  Mark_3D_Facets_Stale();
  Reset_3D_Facet_Cache();
  // A trace in hand belongs to the old drawing: its marks are not drawn again.
  Trace_State.active = 0;
  Set_Culling_Mode(0, 0, 0);
  // A viewport symbol of the old drawing clips nothing of the new one.
  Viewport_Clip_State.clippingSymbol = 0;
  Draw_Switches.outOfLimits = 0;
  // The symbol fonts' TrueType faces are looked up afresh for the new drawing.
  Reset_TrueType_Font(0);
  ttfInitFonts();
  // Text store: kept only after mode -999, and never on the first clear.
  if (Clear_State.keepTexts == 0 || Clear_State.firstClear != 0)
    resetTextStore();
  else
    ++Clear_State.keptClears;
  for (int cls = 1; cls <= kClassCount; ++cls) Numbering.warned[cls] = 0;
  if (Clear_State.firstClear != 0) {
    Window_Message(clear::kFirstClearMessage);
    Clear_State.savedWord23 = 0;
    resetTextStore();
    Reset_Dimension_Settings();
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = kNgaBases[cls];
  } else {
    Clear_State.savedWord23 = Drawing_Counts.stateWord(counts::kStatePrintPlot);
  }
  Init_Scratch_Work_File();
  restartJournal();
  int axesChanged = 0;
  Local_Axes_Command(kClearAxesPoints, axesChanged);
  Pen_State.snapMenuLayout = Pen_State.snapMode = Pen_State.handBack = Pen_State.keyFilter = 0;
  Pen_State.pointInputWord = Pen_State.markedPoints = Pen_State.pointMarkers = 0;
  Pen_State.progressQuiet = 0;
  Pen_State.defaultSnapMode = 0;
  Pen_State.commandPhase = Pen_State.modeWord2 = 1;
  Pen_State.snapFraction = kInputDouble;
  if (mode < 0) Clear_State.savedWord21 = Drawing_Counts.stateWord(counts::kStateComposition);
  Drawing_Scale_Common.displaySize = kNewDisplaySize;
  Drawing_Scale_Common.twiceDisplaySize = 2.0 * kNewDisplaySize;
  Drawing_Scale_Common.coincidenceTolerance = kNewCoincidenceTolerance;
  Drawing_Scale_Common.baseScale = 1.0;
  if (mode >= 0) {
    // No scale in force yet: setting the default scale below then moves none
    // of the sizes just set.
    Drawing_Scale_Common.drawingScale = 0.0;
    Drawing_Scale_Common.fastDraw = 0;
    Drawing_Scale_Common.sizeFactor = 1.0;
    resetPenTables();
    Last_Point_Common.words[0] = 0;
  }
  resetCounts(mode);
  // The device line widths for the scale just set (a zero scale would make
  // every width infinite).
  Scale_Line_Styles(Drawing_Scale_Common.baseScale);
  resetModelWindow();
  // The chain counter comes from the drawing-state word set just before.
  Drawing_Counts.stateWord(counts::kStateNextNode) = chain::kFirstFreeNode;
  Recreate_Drawing_Stores();
  Chains.nextNode = Drawing_Counts.stateWord(counts::kStateNextNode);
  NGA_Index.nextFree = NGA_Index.firstOverflow;
  forgetAttributeDefinitions(mode);
  for (int& h : Chains.bandHighest) h = 0;
  yv::paged::storesChanged();  // the views keep the chain counters
  Recreate_Entity_Stores();
  resetCurrentAreas();
  resetSymbolFiles();
  lnsResetLastFile();
  if (mode > 0) Init_View_State();
  Reset_Selection_And_Plot(mode);
  Reset_Sub_Drawing_Slots();
  Close_And_Delete_Unit(clear::kScratchUnit);
  Reset_Curve_Draw_State();
  Reset_Ruled_Surface_State();
  Reset_Pens_And_Layers();
  Reset_Text_Settings();
  Forget_Code_999_Answer();
  yv::commands_above::resetConstructionSettings();
  Reset_Hatch_State();
  if (mode >= 0) {
    Set_Drawing_Scale(3, startDefaultScale());
    Change_Units(startDefaultUnit(), -1);
  }
  // The counts block's unit word follows the unit in force.
  Drawing_Counts.stateWord(counts::kStateUnitIndex) = Drawing_Scale_Common.unitIndex;
  Defined_Area = Defined_Area_Record{};
  Define_Area(0);
  Last_Point_Common = Last_Point_Common_Record{};
  Entity_Operations = Entity_Operation_State{0, 0.0, 0.0, 0.0};
  resetDrawingNames(mode);
  if (mode >= 0) {
    set_canvas_brush(-1, 0);
    int icon = kDrawAxesIcon;
    Draw_Axes_Icon(icon);
  }
  Show_All_Class_Usage();
  if (mode == 0 || mode == clear::kInteractive) {
    for (int i = 0; i < 3; ++i) Clear_Prompt_Line();
  }
  if (mode >= 1) {
    int lockStatus = 0;
    Release_Store_Lock(store::kUnit, kAskBeforeRelease, lockStatus);
  }
  Load_Colour_Table(kRestoreScreenColours);
  Clear_State.firstClear = 0;
  blit_backing_store(0);
  clear_drawing_hook();
}
