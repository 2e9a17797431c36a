#pragma once
// The external references of an import on the conversion side: the list of
// referenced files (each translated in a pass of its own into a drawing of
// its own store), which file refers to which, and the small services over
// the tables that the pre-scan and the engine use: registered applications,
// the user coordinate systems, the active view's values and the layout
// table's reset.
#include <string>
#include <vector>

#include "bridge/dwg_kit.h"

namespace yv::xref_list {
// States of an entry: just listed, examined (waiting for its pass),
// translated, file not found.
inline constexpr int kListed = -1, kWaiting = 1, kTranslated = 0, kNotFound = 4;
// rdwg_xref_path: a listed reference, one with TransXrefs off, none.
inline constexpr int kListedReference = -4, kNotTranslated = 1, kNoReference = 0;
// rdwg_examine_xref: handled before.
inline constexpr int kHandledBefore = 2;
// rdwg_next_ucs: the drawing has no UCS.
inline constexpr int kNoUcs = -4;
inline constexpr int kMaxPathChars = 260, kUcsNameChars = 32;
// The question and file dialog of a reference that is not where its path says.
inline constexpr const char* kNotFoundText =
    "Could not find Xref  '%s'  at the given path,\nor in the current directory, or in the "
    "Xref Search Paths\n\nTry and locate it via File Browse ?";
inline constexpr const char* kNotFoundCaption = "Warning: Xref not found";
inline constexpr const char* kLocateTitle = "Locate %s";
inline constexpr const char* kLocateFilter = "DWG Files (*.DWG)|*.dwg|";
inline constexpr const char* kLocateExtension = "dwg";
}  // namespace yv::xref_list

// One referenced file, in the order met.
struct Dxf_Xref {
  int found = 0;
  int id = 0;
  int state = yv::xref_list::kListed;
  std::string path;           // as written (".dwg" added when it had no extension)
  std::string resolved;       // where the file was found
  std::string translation;    // the name under which it is translated
  std::string subdrawing;     // "xref\" and the block's part name
  std::string referring;      // the referring drawing's file name, no folder or extension
  double base[3]{};           // the block's base point
  double insertionBase[3]{};  // the referenced drawing's INSBASE
};

// A file referred to by more than one drawing: each pair once.
struct Dxf_Xref_Pair {
  std::string reference;  // file names without folder and extension
  std::string referring;
  int entry = 0;
};

struct Rdwg_Xref_List_Record {
  std::vector<Dxf_Xref> entries;
  std::vector<Dxf_Xref_Pair> pairs;
  std::string currentName;  // the reference whose pass runs, empty for the main file
  double passBase[3]{};     // the base point of that pass
  int nextRecord = 0;       // rdwg_next_block_record's position, 0 before the first
};
extern Rdwg_Xref_List_Record Rdwg_Xref_List;

// The pre-scan: lists and examines the drawing's references; count the
// references examined.
void rdwg_scan_xrefs(int& count, int& status);
// The next block record in use, leaving out the last reserve records; 0 at
// the end.
int rdwg_next_block_record(int reserve, adBlkhdr& record);
// -4 and entry for a listed reference, 1 for one with TransXrefs 0, else 0.
int rdwg_xref_path(const adBlkhdr& record, int& entry, int& status);
// The entry of the path (".dwg" added; file name and extension compared in
// any case), appended when new.
int rdwg_add_xref(const std::string& path);
namespace yv::xref_list {
// The path with ".dwg" added when its file name has no extension; both
// separators, "\" and "/", end a folder.
std::string withExtension(const std::string& path);
// The file name and extension of a path, upper-cased.
std::string fileKey(const std::string& path);
// The file name of a path without folder and extension.
std::string fileStem(const std::string& path);
// The name of the file being read: the reference whose pass runs, else the
// main import file's, without folder and extension.
std::string fileBeingRead();
}  // namespace yv::xref_list
// Finds and examines the entry's file: 2 when handled before.
int rdwg_examine_xref(int index);
// The block record whose name equals text slot 1 (any case): not_found 1
// when none.
void rdwg_find_block_record_name(int& index, int& not_found);
// The next UCS for the engine: status -4 when the drawing has none; more 1
// while further ones follow.
void rdwg_next_ucs(std::string& name, int& length, double (&origin)[3], double (&x_axis)[3],
                   double (&y_axis)[3], int& more, int& status);
// The *ACTIVE view's values (Rdwg_Active_View) with found 1 when there was one.
void rdwg_view_values(double (&values)[12], int& found);
void rdwg_layout_table_reset();
void rdwg_layout_entry_clear();

// The reference of a block of the header pass (TransXrefs on): its entry,
// made when the path is new; the block entry's state becomes -4.
void rdwg_add_xref_of_block(int block_index);
// Looks for the entry's file beside the drawing, else asks the user to
// locate it: true when found.
bool rdwg_xref_find_file(int index);
// True when the reference refers back to a file being read.
bool rdwg_xref_is_cyclic(int index);
// What an INSERT of a reference block gives (a step of rdwg_read_insert):
// the read's result and the block entry's new state.
int rdwg_xref_insert_state(int block_index);
// The next reference waiting for its pass: its translation name in text
// slot 1, its file name in slot 2; count the entries waiting (0 none).
void rdwg_next_pending_xref(int& id, int& index, int& count);
void rdwg_xref_done(int index);
// Frees the list at the end of an import.
void rdwg_xref_list_free();
