#pragma once
// The import's block table on the conversion side: one entry per block of
// the drawing, made by the header pass before any entity is converted, with
// the name of the part file or sub-drawing the engine side writes for it,
// its block-map symbol, and what became of it. Beside it the list of the
// drawing's paper-space layouts and the INSERT in hand, whose values the
// insert converter fetches. The external references are in xref_list.h.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bridge/dwg_kit.h"

namespace yv::block_table {
// Entry states: registered, empty (nothing written), external reference,
// translated reference, reference waiting for its pass, file not found; 0
// and above: the index of the block-map entry (a symbol character).
inline constexpr int kRegistered = -9, kEmpty = -3, kXref = -4, kXrefTranslated = -5,
                     kXrefWaiting = -6, kWritten = -7, kXrefNotFound = 4;
// Kind of anonymous dimension and table blocks ("*D", "*T").
inline constexpr int kAnonymousKind = 3;
// The table grows by this many entries.
inline constexpr int kGrowth = 500;
inline constexpr int kMaxPartChars = 250;
// Appended to a part name that is a device name of the file system.
inline constexpr const char* kDeviceSuffix = "$X$";
// The part name of a block whose file was never written.
inline constexpr const char* kMissingPart = "MI_SSING.DF3";
// Results of rdwg_read_insert.
inline constexpr int kTranslate = 1, kSkip = 2, kEmptyBlock = -3, kWaitingXref = -6;
// Bits of the insert's flag word.
inline constexpr int kAttributesFollow = 1, kMappedSymbol = 2, kOwnData = 32;
// Item kind whose name is "Xref " and the pending path.
inline constexpr int kXrefNameKind = 117;
}  // namespace yv::block_table

struct Rdwg_Block_Entry {
  int state = yv::block_table::kRegistered;
  int penFromInsert = 0;  // made by an insert whose colour was not BYBLOCK
  int headerFlags = 0;    // group 70: 4 external reference
  int written = 0;        // the part file or sub-drawing was written
  int kind = 0;           // 3 anonymous dimension or table block
  adHandle handle = 0;
  int anonymous = 0;
  std::string name;      // as the import uses it
  std::string partName;  // the part file's or sub-drawing's name, no folder or extension
  int xrefIndex = -1;    // entry of the external-reference list
  double base[3]{};      // group 10 of the BLOCK entity
};

struct Rdwg_Block_Table_Record {
  std::vector<Rdwg_Block_Entry> entries;  // count = entries.size()
  std::string pendingXrefPath;            // the path of the reference in hand
  // The part names in use (upper case) and, per name before its counter,
  // the counter to try next: a file of many blocks is named in one pass.
  std::unordered_set<std::string> partKeys;
  std::unordered_map<std::string, unsigned> nextCounter;
};
extern Rdwg_Block_Table_Record Rdwg_Block_Table;

// One paper-space layout.
struct Rdwg_Layout_Entry {
  adHandle handle = 0;  // the layout's block
  int number = 0;       // its layout number
  int subdrawing = 0;   // the sub-drawing made for it
  int counter = 0;      // the sub-drawing counter at that time
  int done = 0;
  std::string name;
  int tabOrder = 0;           // group 71 of the LAYOUT object
  adHandle layoutHandle = 0;  // the LAYOUT object, 0 until one was read
};
struct Rdwg_Layout_Table_Record {
  std::vector<Rdwg_Layout_Entry> entries;
  int current = -1;           // the current layout's index
  adHandle currentBlock = 0;  // the current layout block's handle
  int present = 0;            // layout blocks were met
  int records = 0;            // LAYOUT objects taken in this import
};
extern Rdwg_Layout_Table_Record Rdwg_Layout_Table;

// The INSERT in hand, reset by rdwg_read_insert.
struct Rdwg_Insert_State_Record {
  double point[3]{};
  double scale[3]{1.0, 1.0, 1.0};
  double columnSpacing = 0, rowSpacing = 0;
  int rows = 1, columns = 1;
  double rotation = 0;  // degrees
  double tilt[2]{};     // degrees
  int attributesFollow = 0;
  int blockMap = 0;  // 2 when the block is in the block map
  int mapIndex = -1;
  int attributesOnly = 0;  // read by the ATTRIB reader
  int ownData = 0;         // extended data of the program's own application
  int colour = 256;        // the insert's entity colour
};
extern Rdwg_Insert_State_Record Rdwg_Insert_State;

// The entity words kept around a nested read (rdwg_save_entity_state).
struct Rdwg_Saved_Entity_State_Record {
  int colour = 256, ltype = -1, extrusion = 0;
  double angles[3]{};
};
extern Rdwg_Saved_Entity_State_Record Rdwg_Saved_Entity_State;

// What rdwg_insert_values and rdwg_xref_insert_values hand to the engine.
struct Rdwg_Insert_Values {
  double point[3]{};
  double scale[3]{1.0, 1.0, 1.0};
  double angles[3]{};  // rotation and the two tilt angles, degrees
  int rows = 1, columns = 1;
  double rowSpacing = 0, columnSpacing = 0;
  int layer = 0, pen = 0, colour = 0, style = 0, width = 0;
  int useInsertPen = 0;
  int flags = 0;  // 1 attributes follow, 2 mapped symbol, 32 own data
};

// The header pass: status 0 when at least one block header exists, -1
// when none.
void rdwg_read_block_headers(int& status);
// Registers a block of the header pass (and its reference, when it is
// one): status 1 when the table cannot grow.
void rdwg_add_block_entry(const std::string& name, int header_flags, adHandle handle,
                          const double (&base)[3], int& status);
// The entry of an inserted block by its handle, made when missing: 0 not
// found, 1 found, -1 out of memory.
int rdwg_find_or_add_block(const std::string& name, adHandle handle, int& index);
// The part name of a block name (cut, folded, device names refused, made
// unique among the table's part names, partKeys).
std::string rdwg_make_part_name(const std::string& name);
// Marks a part name as in use.
void rdwg_keep_part_name(const std::string& part);
// The name for the engine (Get_Dwg_Block_Name): for kind 117 "Xref " and
// the pending path, else the entry's part name.
void rdwg_block_name_for_engine(std::string& name, int& length, int kind, int block_index);
// The symbol file (at most 63 characters), character code and size of the
// current block-map entry.
void rdwg_block_symbol_for_engine(std::string& file, int& length, int& code, double& size);
int rdwg_find_block_by_name(const std::string& name, int& index, int load);
int rdwg_find_block_by_handle(adHandle handle, int& index, int load, std::string& name);
// ENDBLK's result for the entry (-3 empty, -7 written).
void rdwg_block_set_state(int block_index, int status);
// written 1 when the entry's file was written; an unwritten block's part
// name becomes "MI_SSING.DF3".
void rdwg_block_file_state(int block_index, int& written);
// The entry's state, -9 for an index outside the table.
int rdwg_block_state(int block_index);
// The entry's part name and whether it is an external reference, for the
// reference-symbol code; false when no entry has the name.
bool rdwg_block_source(const std::string& name, int& external, std::string& file);
// Frees the table at the end of an import.
void rdwg_block_table_free();

// The layouts of paper space: the current layout's entry removed (index
// -1 when none); the sub-drawing made for the current layout recorded
// (index -1 when there is no current layout); the sub-drawing number of
// layout index (0 when none) with its name in text slot 1.
void rdwg_layout_remove(int& index);
void rdwg_layout_set_subd(int number, int counter, int& index);
void rdwg_layout_name(int index, int& number);

// The INSERT in hand: 1 translate, 2 not translated, -3 empty block
// without attributes, -6 external reference waiting for its pass.
int rdwg_read_insert(int& status, int& block_index);
void rdwg_insert_values(int& block_index, Rdwg_Insert_Values& values);
// The same for an external reference translated to a sub-drawing (no
// counts), its name left in text slot 1.
void rdwg_xref_insert_values(int& block_index, Rdwg_Insert_Values& values);
int rdwg_get_entity_colour();
void rdwg_set_entity_colour(int colour);
// Keep and restore the entity colour, line type, angles and extrusion flag
// around a nested read.
void rdwg_save_entity_state();
void rdwg_restore_entity_state();
