#pragma once
// The export's kit drawing and the tables through which its entities find
// their entity list, layer, line type, text style and block: filled before
// the entities are written and freed at the end of the export.
#include <string>
#include <vector>

#include "bridge/dwg_kit.h"

// --- the kit drawing ------------------------------------------------------

// The drawing of the export and the one entity header and record (and the
// table record) every writer prepares and dwg_add_entity appends.
struct Dwg_Work_Buffers_Record {
  adDrawing* drawing = nullptr;
  adenhd header;
  adEntityRecord record;
  adTableRecord table;
  std::string outputName;  // taken from text slot 1 by wdwg_new_drawing
  int dxfFormat = 1;       // dwg_set_dxf_flag: 1 DXF, 0 DWG
};
extern Dwg_Work_Buffers_Record Dwg_Work_Buffers;

// Entity lists by slot number (yv::dxf_slot): 3 model space, 9 paper space,
// 1 the block being written, others as the block writers name them.
struct Layer_Slot_Table_Record {
  adEntList* list[10] = {};
};
extern Layer_Slot_Table_Record Layer_Slot_Table;

// negative: DXF; else DWG.
void dwg_set_dxf_flag(int value);
// Starts the kit (once) and creates the export's drawing in the release of
// Export_Settings.acadver; the output name from text slot 1; model space
// into slot 3, paper space into slot 9. status 0 done; else message 3144.
void wdwg_new_drawing(int& status);
// Saves the drawing to the output name in the release of the settings
// (ASCII, or binary with BinaryDxf), DecimalPlaces digits; a failure shows
// message 3145 with the path and the kit error. Closes the drawing. 0 saved.
int wdwg_save();
// Closes the export's drawing without saving (a failed run).
void wdwg_free_drawing();
// Attaches pending extended data (wdwg_xdata), then appends the prepared
// header and record to the list; a failure reports dwg_kit_error(code).
// Gives the kit's result (true appended).
bool dwg_add_entity(adEntList* list, int code);
// The drawing's next free handle into h, advanced.
void dwg_new_handle(adHandle& h);

// --- work tables ----------------------------------------------------------

struct Export_Layer_Row {
  std::string name;  // cleaned
  int colour = 7;
  int lineType = 0;
  int state = 1;
  adHandle handle = 0;
};
struct Export_Layer_Table_Record {
  std::vector<Export_Layer_Row> row;  // by program layer number, 0 to the layer count
  int lowest = 100000, highest = 0;   // the layer numbers written so far
};
extern Export_Layer_Table_Record Export_Layer_Table;

// Line-type handles: 0 CONTINUOUS, 1 to 10 the rows of Output_Linetype_Table,
// 11 preset to 0x21; program line styles from 18 on have a record each.
struct Program_Line_Style_Row {
  std::string name;  // output name, at most 31 characters
  adHandle handle = 0;
  int written = 0;
};
struct Linetype_Handle_Table_Record {
  adHandle handle[18] = {};
  std::vector<Program_Line_Style_Row> program;  // index: line style - 18
};
extern Linetype_Handle_Table_Record Linetype_Handle_Table;

// Text styles by program font number; slot 0 is "STANDARD" with "txt".
inline constexpr int kTextStyleSlots = 121;
struct Text_Style_Slot {
  std::string styleName;
  std::string fontFile;
  int flag = 0;
  int written = 0;
  adHandle handle = 0;
};
struct Text_Style_Slots_Record {
  Text_Style_Slot slot[kTextStyleSlots];
  int count = 0;  // styles written in this export
};
extern Text_Style_Slots_Record Text_Style_Slots;

// Blocks known to this export: mark 1 defined here, 0 a placeholder made by
// an INSERT written before the block's definition.
struct Block_Name_Row {
  std::string name;
  adHandle handle = 0;
  int mark = 0;
};
struct Block_Name_List_Record {
  std::vector<Block_Name_Row> row;
};
extern Block_Name_List_Record Block_Name_List;

// Reference blocks the driver must still define.
struct Symbol_Block_Row {
  double scaleFactor = 1.0;
  std::string blockName;   // at most 255 characters
  std::string symbolFile;  // at most 256 characters
};
struct Symbol_Block_List_Record {
  std::vector<Symbol_Block_Row> row;
};
extern Symbol_Block_List_Record Symbol_Block_List;

// The rest of the set-up's state.
struct Export_Setup_State_Record {
  adHandle regapp = 0;     // "YORVANE", for every entity's extended data
  adHandle lastBlock = 0;  // the block begun last
  adHandle arrowBlock[32] = {};
  double textSize = 0.2;  // $TEXTSIZE, the attributes' height
  int ellipseBlocks = 0;  // "YV_ELLIPSE%d" numbers from 0
};
extern Export_Setup_State_Record Export_Setup_State;

// --- the set-up writers, in the order the driver calls them ---------------

void wdwg_reset_state();
void wdwg_alloc_tables(int layerCount, int& status);  // status 2: no memory
void wdwg_text_styles_init(int& status);
void wdwg_text_style(const std::string& styleName, const std::string& fontFile, int slot);
void wdwg_active_vport(const double (&minimum)[3], const double (&maximum)[3], double centreX,
                       double centreY, double viewHeight, double aspect);
void wdwg_ltypes();
void wdwg_write_ltypes();
void wdwg_user_ltypes();
void wdwg_regapp();
// Name from text slot 1; gives the kit's result.
int wdwg_ucs(const double (&origin)[3], const double (&xDirection)[3],
             const double (&yDirection)[3]);
// Name from text slot 1.
void wdwg_layer(int number, int colour, int lineTypeCode, int state, int column);
void wdwg_header(const double (&minimum)[3], const double (&maximum)[3], double lineTypeScale,
                 int tileMode);
void wdwg_header_sizes(double textSize, double arrowSize, double dimensionTextHeight);
// Blocks: the name from text slot 1. status 0 begun; -3 when the list
// cannot grow; -2 when the name was defined before in this export (refused,
// the slot's list cleared); -1 for a slot out of range or a lost header.
void wdwg_block_begin(const double (&base)[3], int slot, int& status);
void wdwg_block_end(int slot);
void wdwg_block_end_slot(int& slot);
void wdwg_remember_block(int arrowKind);
adHandle wdwg_new_block_header(const std::string& name);
// The block named in text slot 1 with the symbol file in text slot 2;
// status -1 when listed already, else index and the new count.
void wdwg_add_symbol_block(double scaleFactor, int& status, int& count);
// Entry index, or index -1 past the end.
void wdwg_get_symbol_block(int& index, std::string& name, int& nameLength, std::string& file,
                           int& fileLength, double& scaleFactor);
// Entry index of the list into 256-character fields (block name, drawing
// name) and its scale; past the end the index becomes -1 and the status 1.
void Get_Symbol_Block_Entry(std::string& blockName, std::string& fileName, double& scaleFactor,
                            int& index, int& status);
// The index of the block of that name (case ignored), -1 when none.
int wdwg_find_symbol_block(const std::string& name);
// Layer names keep letters, digits, "$", "-" and "_" (others "_"); block
// names also keep the blank (others "$").
std::string dwg_layer_name(const std::string& name);
std::string dwg_block_name(const std::string& name);
