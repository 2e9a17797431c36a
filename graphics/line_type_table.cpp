// The line-type table: its store, the current and saved records, and the
// look-ups by number and by name.
#include "graphics/line_type_table.h"

#include <algorithm>
#include <cctype>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "graphics/line_type_blocks.h"
#include "graphics/pen_state.h"
#include "shell/start_records.h"

// Keeps one record per line type in a paged store and works on one at a time through the copy in
// T.current, with cached naming the number it belongs to. Select_Line_Type fills the copy and
// Store_Line_Type writes it back, so changes not yet stored are lost once another number is
// selected. The marks in inUse and the count decide which numbers are taken. Look-ups go through
// storedLineType, which reads the store and leaves the copy alone.
YV_ENGINE_RECORD(Line_Type_Table_Record, Line_Type_Table);

namespace {

using namespace yv::line_type;
Line_Type_Table_Record& T = Line_Type_Table;

bool inRange(int n) { return n >= 0 && n < kMaxTypes; }

// The table exists from the first use on, also before the first clear.
void ensureTable() {
  // Initialising also clears the marks and user numbers, so it must run here only while no store
  // exists.
  if (T.store != nullptr) return;
  int status = 0;
  Init_Line_Type_Table(status);
}

void putRecord(int n, const Line_Type_Record& r) {
  ensureTable();
  if (!inRange(n)) return;
  Put_Store_Record(T.store, n, r.w);
}

std::string upperTrimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  std::string t(first == std::string_view::npos ? std::string_view{}
                                                : yv::trimmedRight(text.substr(first)));
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

void markInUse(int n) {
  T.inUse[n] = n <= kLastBuiltIn ? 1 : n;
  // Marking 20 while count is 18 raises count to 21; a number below count leaves it alone.
  if (n >= T.count) T.count = std::min(n + 1, kMaxTypes);
}

// A new number: the first free user number below the count, else the count,
// which grows by one in either case (never beyond the table); 0 when full.
int newNumber() {
  // 0 can mean "none found" because the search starts at kFirstUser.
  int n = 0;
  for (int i = kFirstUser; i < T.count && n == 0; ++i)
    if (T.inUse[i] == 0) n = i;
  if (n == 0) {
    if (T.count >= kMaxTypes) {
      Prompt_Message(kTableFullMessage);
      return 0;
    }
    n = T.count;
  }
  T.inUse[n] = n;
  T.count = std::min(T.count + 1, kMaxTypes);
  return n;
}

}  // namespace

namespace yv {

Line_Type_Record storedLineType(int n) {
  Line_Type_Record r;
  if (inRange(n) && T.store != nullptr) Get_Store_Record(T.store, n, r.w);
  return r;
}

bool lineTypeInUse(int n) { return inRange(n) && T.inUse[n] != 0; }

void takeLineTypeMarks(Line_Type_Table_Marks& marks) {
  ensureTable();
  marks.count = T.count;
  std::copy(std::begin(T.inUse), std::end(T.inUse), marks.inUse);
  std::copy(std::begin(T.usage), std::end(T.usage), marks.usage);
  marks.readStartCount = T.readStartCount;
  // Built-in records are copied whole because their numbers stay taken: restoring marks alone
  // would not bring back their contents.
  for (int b = 1; b <= kLastBuiltIn; ++b) marks.builtIn[b] = storedLineType(b);
}

void restoreLineTypeMarks(const Line_Type_Table_Marks& marks) {
  T.count = marks.count;
  std::copy(std::begin(marks.inUse), std::end(marks.inUse), T.inUse);
  std::copy(std::begin(marks.usage), std::end(marks.usage), T.usage);
  T.readStartCount = marks.readStartCount;
  for (int b = 1; b <= kLastBuiltIn; ++b) putRecord(b, marks.builtIn[b]);
  // T.current may still hold a record that was just replaced in the store.
  T.cached = kReadAgain;
}

void beginLineTypeRead() {
  ensureTable();
  T.readStartCount = T.count;
}

void endLineTypeRead() { T.readStartCount = 0; }

int takeOverLineType(const Line_Type_Record& record, bool& added) {
  ensureTable();
  added = false;
  const std::string name = record.name();
  // During a read, types appended by that read are not matched. With readStartCount 20, a type
  // added as 20 lies outside the search, so a second record of its name gets a number of its own.
  const int limit = T.readStartCount > 0 ? T.readStartCount : T.count;
  for (int i = 1; i < limit; ++i)
    if (T.inUse[i] != 0 && storedLineType(i).name() == name) return i;
  const int n = newNumber();
  if (n == 0) return 0;
  putRecord(n, record);
  // A freed number can still be the cached one, with T.current holding its former record.
  if (T.cached == n) T.cached = kReadAgain;
  added = true;
  return n;
}

}  // namespace yv

void Init_Line_Type_Table(int& status) {
  Recreate_Store(T.store, kRecordBytes, kRecordsPerPage, status);
  yv::clearLineTypeBlocks();
  const Line_Type_Defaults_Record& d = Line_Type_Defaults;
  for (int b = 1; b <= kLastBuiltIn; ++b) {
    Line_Type_Record r;
    r.setChars(kName, kBuiltInNames[b], kNameChars);
    // The clamp keeps the loop inside the element fields, whatever count the defaults give.
    // Elements count from 1, the default segments from 0.
    const int n = std::clamp(d.segmentCount[b], 0, kMaxElements);
    r.setWord(kElementCount, n);
    for (int i = 1; i <= n; ++i) r.setElementLength(i, d.segments[b][i - 1]);
    r.setReal8(kPatternLength, d.patternLengthCopy[b]);
    // Written directly, not through putRecord: if the store could not be created, ensureTable
    // would call this function again without end.
    if (T.store != nullptr) Put_Store_Record(T.store, b, r.w);
  }
  T.count = kFirstUser;
  T.cached = kFirstUser;
  std::fill(std::begin(T.inUse), std::end(T.inUse), 0);
  std::fill(std::begin(T.usage), std::end(T.usage), 0);
  std::fill(std::begin(T.renumber), std::end(T.renumber), 0);
  for (int b = 1; b <= kLastBuiltIn; ++b) {
    T.inUse[b] = 1;
    T.usage[b] = kUsed;
  }
  T.readStartCount = 0;
  T.purged = 0;
}

void Select_Line_Type(int n) {
  ensureTable();
  // A nonzero kReselect word in the copy forces a fresh read even of the same number.
  if (n == T.cached && T.current.word(kReselect) == 0) return;
  T.current = yv::storedLineType(n);
  T.currentName.set(T.current.name());
  if (!T.current.composite() && T.current.hasTexts())
    T.currentText.set(T.current.chars(kText, kTextChars));
  T.current.setWord(kReselect, 0);
  T.cached = n;
}

void Store_Line_Type(int n) {
  if (!inRange(n)) return;
  // The name is edited apart from the record, in currentName, so it must go back into the record
  // before the write.
  T.current.setChars(kName, T.currentName.str(), kNameChars);
  // A composite keeps its component names in the text field.
  if (T.current.hasTexts() && !T.current.composite())
    T.current.setChars(kText, T.currentText.str(), kTextChars);
  putRecord(n, T.current);
  T.cached = n;
}

void Allocate_Line_Type(int& n, int mode) {
  ensureTable();
  if (mode == kStoreCurrent) {
    // A number inside the table is stored over (and is in use from then on);
    // any other asks for a new one. Entry 0, the solid line, is never
    // stored over.
    if (n >= 1 && n < T.count) {
      if (T.inUse[n] == 0) markInUse(n);
      Store_Line_Type(n);
      return;
    }
    n = newNumber();
    // With a full table n comes back as 0 and nothing is stored.
    if (n != 0) Store_Line_Type(n);
    return;
  }
  bool added = false;
  Line_Type_Record r = T.saved;
  r.setChars(kName, T.savedName.str(), kNameChars);
  n = yv::takeOverLineType(r, added);
  // When a type of that name already exists, only n changes; the selected record stays as it was.
  if (added) {
    T.current = r;
    T.currentName = T.savedName;
    T.cached = n;
  }
}

void Save_Line_Type(int n) {
  // With -1 the copy is saved as it stands, including changes not yet stored.
  if (n != -1) Select_Line_Type(n);
  T.saved = T.current;
  T.savedName = T.currentName;
}

void Restore_Saved_Line_Type(int n) {
  T.current = T.saved;
  T.currentName = T.savedName;
  if (n != -1) Store_Line_Type(n);
  // After -1 the copy belongs to no table number, so selecting any real number reads the store
  // again.
  T.cached = n;
}

// Ignores case and surrounding blanks, and returns -1 when nothing matches. Passing the last hit
// plus one as from continues the search.
int Find_Line_Type_By_Name(const std::string& name, int from) {
  ensureTable();
  const std::string wanted = upperTrimmed(name);
  int found = -1;
  for (int i = std::max(from, 0); i <= T.count && i < kMaxTypes && found < 0; ++i)
    if (upperTrimmed(yv::storedLineType(i).name()) == wanted) found = i;
  // Leaves the pen's line type selected, whichever was selected before.
  Select_Line_Type(Pen_State.colourCode);
  return found;
}

int Find_Other_Line_Type(int n, const std::string& name) {
  ensureTable();
  // Compares only the first kComponentNameChars characters, and case matters here.
  const std::string wanted = yv::fixedField(name, kComponentNameChars);
  for (int i = 1; i < T.count; ++i)
    if (i != n && yv::storedLineType(i).name().substr(0, kComponentNameChars) == wanted) return i;
  return -1;
}

void Line_Type_Name(int n, std::string& name, int& length, int& composite) {
  ensureTable();
  name.assign(kTextChars, ' ');
  length = 0;
  composite = 0;
  // An unused number gives a blank name of kTextChars characters and zero length; a used one stays
  // selected afterwards.
  if (n < 0 || n > T.count || !yv::lineTypeInUse(n)) return;
  Select_Line_Type(n);
  yv::assignPadded(name, T.currentName.view());
  length = static_cast<int>(yv::trimmedRight(T.currentName.view()).size());
  composite = T.current.composite() ? 1 : 0;
}

void Line_Type_Count(int& count) {
  ensureTable();
  count = T.count;
}

void Line_Type_Pattern_Length(int n, double& length) {
  Select_Line_Type(n);
  length = T.current.patternLength();
  Select_Line_Type(Pen_State.colourCode);
}

void Reset_Builtin_Line_Types() {
  ensureTable();
  for (int b = 1; b <= kLastBuiltIn; ++b) {
    Line_Type_Record r = yv::storedLineType(b);
    r.setReal8(kPatternLength, Line_Type_Defaults.patternLength[b]);
    putRecord(b, r);
  }
  // The copy may be a built-in type with the former pattern length.
  T.cached = kReadAgain;
}

bool Has_Line_Type_Texts() {
  const int n = Pen_State.colourCode;
  return n >= kFirstUser && yv::storedLineType(n).hasTexts();
}

bool Is_Composite_Line_Type() {
  const int n = Pen_State.colourCode;
  return n >= kFirstUser && yv::storedLineType(n).composite();
}

bool Is_Plain_Pattern() {
  const int n = Pen_State.colourCode;
  // The solid line, 0, is not a pattern here, though Line_Type_Class puts it in class 1 with the
  // dashes.
  return (n >= 1 && n <= kLastDash) || (n >= kFirstUser && !yv::storedLineType(n).hasTexts());
}

int Line_Type_Class(int lineType) {
  if (lineType <= kLastDash) return 1;
  if (lineType <= kLastBuiltIn) return 0;
  return yv::storedLineType(lineType).hasTexts() ? 0 : 2;
}
