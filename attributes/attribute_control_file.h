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
