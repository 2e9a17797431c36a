#pragma once
// The attribute control file (NGACONT.YVA): the names and fields of the
// drawing's attribute definitions, read into the definition table that
// lives at fixed places of the text store's pages 1 to 44.
#include <string>

#include "base/fixed_text.h"

namespace yv::attribute_file {
inline constexpr int kNameChars = 32, kFieldChars = 20, kDefinitionChars = 52;
inline constexpr int kPerPage = 9;
inline constexpr int kMaxDefinitions = 396;  // 44 pages of 9
inline constexpr int kSwitchChar = 20;       // '0' off, '1' on
inline constexpr int kNarrowestNameColumn = 8, kWidestNameColumn = 32;
inline constexpr int kGroupAttribute = 999;
inline constexpr int kAskFileMessage = 1073, kNotOpenedMessage = 93, kBadRecordMessage = 101;
inline constexpr int kTooManyMessage = 4097;  // more definitions than the table holds
inline constexpr const char* kDefaultFile = "NGACONT.YVA";
inline constexpr const char* kNotLoaded = "***UNDEF";
inline constexpr int kFileKind = 4;  // .YVA
}  // namespace yv::attribute_file

// The definition last fetched or about to be stored, and the name column's
// width in listings. The table counts as not loaded while the name reads
// "***UNDEF"; the number of definitions is NGA_Index.definitionCount.
struct Attribute_Definition_State_Record {
  yv::FixedChars<yv::attribute_file::kNameChars> name;
  yv::FixedChars<yv::attribute_file::kFieldChars> field;
  int nameWidth = yv::attribute_file::kWidestNameColumn;
  // Set by Read_NGACONT when the file named could not be opened (NGACONT.YVA
  // was read instead, or nothing).
  int namedFileMissing = 0;
  Attribute_Definition_State_Record() { name.set(yv::attribute_file::kNotLoaded); }
};
extern Attribute_Definition_State_Record Attribute_Definition_State;

// Reads the control file named in the session's control-file slot into the
// definition table: on unit 1 quietly, on any other unit through the
// file-name question. A file that cannot be opened is reported (93 and its
// name) and NGACONT.YVA is tried once instead. status 0 read, 1 not opened.
void Read_NGACONT(int unit, int& status);
// Mode 1: fetches definition n into the current definition (blank for n
// above the count, the name NGA<n> when blank for n up to 999, "Obj_Name"
// for 999); other modes: stores the current definition as definition n.
void NGA_Attribute_Name(int mode, int n);

namespace yv {
// "***UNDEF", "**UNDEF", "UNDEF" and a blank name stand for no control file.
bool undefinedControlFile(const std::string& name);
}  // namespace yv

// Writes definitions 1 to the count back to the control file named in the
// slot; nothing when there are none or the slot names no file.
void Write_NGACONT();
// The slot's file name expanded to a full path (kind 4, .YVA), or
// "***UNDEF" unchanged.
void NGACONT_Path(std::string& path);
// 1 when character 1 of definition n's field is F or f, else 0.
int NGA_Field_Flag(int n);
// 0 when definition n is switched off (character 20 of its field '0'),
// else 1.
int NGA_Attribute_Enabled(int n);
// Switches definition n on (on non-zero) or off and stores it back.
void Set_NGA_Attribute_Enabled(int n, int on);
// Writes the attributes of the entity by name to the message window, one
// or more lines each; flag becomes 0 when a line was written. A negative
// kind only asks: flag 0 when the entity has an attribute to list, 1 when
// it has none.
void List_Entity_NGA(int kind, int number, int& flag);
