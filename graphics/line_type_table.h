#pragma once
// The line-type table: up to 2048 named line types, one 1024-byte record per
// number in a paged store (4 records to a page). Numbers 1 to 17 are built
// in, user line types start at 18; 0 is the solid line. An entity names its
// line type in the line-type field of its layer word.
#include <string>

#include "base/fixed_text.h"
#include "database/paged_store.h"
#include "graphics/line_type_record.h"

namespace yv::line_type {
// Usage marks.
inline constexpr int kUnused = 0, kUsed = 1, kReadIn = 2;
// Cached number: none, or forced to read again.
inline constexpr int kNoneCached = -1, kReadAgain = -99;
// Modes of Allocate_Line_Type.
inline constexpr int kStoreCurrent = -1, kByName = 0;
// Messages.
inline constexpr int kTableFullMessage = 2351;
inline constexpr int kUseDefaultsQuestion = 2862;
inline constexpr int kOnlyBuiltInMessage = 2866;
inline constexpr int kPurgingMessage = 2867;
inline constexpr int kPurgeTitleMessage = 2868;
inline constexpr int kPurgeQuestionMessage = 2869;
inline constexpr int kAllUsedMessage = 2870;
inline constexpr int kPurgedCountMessage = 2871;
inline constexpr int kComponentMissingMessage = 2873;
inline constexpr int kComponentSolidMessage = 2874;
inline constexpr int kFontTableFullMessage = 2384;
inline constexpr int kFontFolderMessage = 2385;
inline constexpr int kFontAddedMessage = 1024;
// Buttons of the purge question: delete, delete all, keep, stop.
inline constexpr int kDeleteButton = 1549, kDeleteAllButton = 2863, kKeepButton = 1552,
                     kStopButton = 1550;
// The built-in names, numbers 1 to 17.
inline constexpr const char* kBuiltInNames[kLastBuiltIn + 1] = {
    "",         "DOT_YV",     "DASHDOT_YV", "DASH_YV",  "DASH2_YV", "DIVIDE_YV", "DASHDOT2_YV",
    "DASH3_YV", "DIVIDE2_YV", "USER1_YV",   "USER2_YV", "USER3_YV", "USER4_YV",  "USER5_YV",
    "USER6_YV", "USER7_YV",   "USER8_YV",   "USER9_YV"};
}  // namespace yv::line_type

struct Line_Type_Table_Record {
  Store_Handle store = nullptr;
  int count = 0;                                // one more than the highest number in use
  int inUse[yv::line_type::kMaxTypes] = {};     // 0 free; built-in 1, user types their number
  int usage[yv::line_type::kMaxTypes] = {};     // usage marks
  int renumber[yv::line_type::kMaxTypes] = {};  // new numbers of the save being written
  Line_Type_Record current;                     // record of the selected type
  yv::FixedChars<yv::line_type::kNameChars> currentName;
  yv::FixedChars<yv::line_type::kTextChars> currentText;
  int cached = yv::line_type::kNoneCached;
  Line_Type_Record saved;  // a line type carried while the current one is reused
  yv::FixedChars<yv::line_type::kNameChars> savedName;
  int purged = 0;          // deleted by the last purge
  int readStartCount = 0;  // count when the drawing read began; 0 no read runs
};
extern Line_Type_Table_Record Line_Type_Table;

void Init_Line_Type_Table(int& status);
void Select_Line_Type(int n);
void Store_Line_Type(int n);
void Allocate_Line_Type(int& n, int mode);
void Save_Line_Type(int n);
void Restore_Saved_Line_Type(int n);
int Find_Line_Type_By_Name(const std::string& name, int from);
int Find_Other_Line_Type(int n, const std::string& name);
void Line_Type_Name(int n, std::string& name, int& length, int& composite);
void Line_Type_Count(int& count);
void Line_Type_Pattern_Length(int n, double& length);
void Reset_Builtin_Line_Types();
void Apply_Line_Type_Defaults(int n);
void Resolve_Component_Line_Types();
void Register_Symbol_File_Name(const std::string& name, int& number);
void Count_Used_Line_Types(int& userTypes, int& used, int& layersUsed);
// Gives the components of used composite types the composite's mark; the
// result is the number of components that were unused before.
int Mark_Component_Line_Types();
int Purge_Line_Type(int n, int& ask);
void Purge_Unused_Line_Types(int ask);

// Predicates on the current line type (the one of Pen_State).
bool Has_Line_Type_Texts();
bool Is_Composite_Line_Type();
bool Is_Plain_Pattern();
// 1 for 0..8; 0 for 9..17 and user types with texts; 2 for user types
// without texts.
int Line_Type_Class(int lineType);

namespace yv {
// The stored record of line type n, read without selecting it (zeros for a
// number out of range or never written).
Line_Type_Record storedLineType(int n);
bool lineTypeInUse(int n);
// What a drawing read changes in the table, to be put back when the read is
// refused (records stored into free numbers stay, their numbers free again).
struct Line_Type_Table_Marks {
  int count = 0;
  int inUse[line_type::kMaxTypes] = {};
  int usage[line_type::kMaxTypes] = {};
  int readStartCount = 0;
  Line_Type_Record builtIn[line_type::kLastBuiltIn + 1];
};
void takeLineTypeMarks(Line_Type_Table_Marks& marks);
void restoreLineTypeMarks(const Line_Type_Table_Marks& marks);
// A drawing read begins: names are matched only among the types present now.
void beginLineTypeRead();
void endLineTypeRead();
// Takes a record over by its 64-character name: the number of an in-use
// type of that name present before the read, else a new number holding the
// record (added = true); 0 when the table is full.
int takeOverLineType(const Line_Type_Record& record, bool& added);
}  // namespace yv
