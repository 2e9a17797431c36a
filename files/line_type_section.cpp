// The line-type records of a drawing chain.
#include "files/line_type_section.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/attribute_words.h"
#include "graphics/line_type_table.h"
#include "files/save_numbering.h"

using namespace yv::line_type;

namespace {

std::vector<int> Written;

// The version whose default line-style codes above 15 are not codes.
constexpr int kStyleCodeVersion = 721;
constexpr int kHighestStyleCode = 15;

bool writtenInSave(int n) {
  return n >= kFirstUser && n < Line_Type_Table.count && Line_Type_Table.inUse[n] != 0 &&
         Line_Type_Table.usage[n] != kUnused;
}

// The line type file number t (18 and up) became; 0 for a number the
// chain has no record of.
int fromFile(const yv::drawing::Line_Types_Read& read, int t) {
  const std::size_t k = static_cast<std::size_t>(t - kFirstUser);
  return t >= kFirstUser && k < read.map.size() ? read.map[k] : 0;
}

}  // namespace

void Mark_Line_Type_Symbol_Files(int count, std::vector<bool>& inUse) {
  for (int n = kFirstUser; n < Line_Type_Table.count; ++n) {
    if (!writtenInSave(n)) continue;
    const Line_Type_Record r = yv::storedLineType(n);
    if (r.composite()) continue;
    for (int i = 1; i <= kElementSlots; ++i) {
      const int f = r.elementFont(i);
      if (f == 0 || count < 1) continue;
      const int k = std::clamp(f, 1, count);
      if (k < static_cast<int>(inUse.size())) inUse[static_cast<std::size_t>(k)] = true;
    }
  }
}

namespace yv::drawing {

int numberLineTypes() {
  int count = 0;
  Line_Type_Count(count);
  std::fill(std::begin(Line_Type_Table.renumber), std::end(Line_Type_Table.renumber), 0);
  Written.clear();
  for (int pass = 0; pass < 2; ++pass)
    for (int n = kFirstUser; n < count; ++n)
      if (writtenInSave(n) && yv::storedLineType(n).composite() == (pass == 1))
        Written.push_back(n);
  for (std::size_t k = 0; k < Written.size(); ++k)
    Line_Type_Table.renumber[Written[k]] = kFirstUser + static_cast<int>(k);
  return static_cast<int>(Written.size());
}

const std::vector<int>& writtenLineTypes() { return Written; }

int newLineType(int t) {
  if (t < kFirstUser) return t;
  return t < kMaxTypes ? Line_Type_Table.renumber[t] : 0;
}

int remapLineTypeWord(int layerWord) {
  const int t = Attribute_Line_Type(layerWord);
  if (t < kFirstUser) return layerWord;
  Set_Attribute_Line_Type(layerWord, newLineType(t));
  return layerWord;
}

Line_Type_Record writtenLineType(int n) {
  Line_Type_Record r = yv::storedLineType(n);
  if (r.composite()) {
    for (int k = 1; k <= std::min(r.componentCount(), kMaxComponents); ++k)
      if (r.component(k) > 0) r.setComponent(k, newLineType(r.component(k)));
    return r;
  }
  // The symbol files are written by their new indexes (a file that is not
  // written leaves the text in the text font, file 1).
  for (int i = 1; i <= kElementSlots; ++i) {
    const int f = r.elementFont(i);
    if (f == 0) continue;
    const int k = std::abs(newSymbolFileIndex(f));
    r.setElementFont(i, k != 0 ? k : 1);
  }
  return r;
}

void takeReadLineType(Line_Types_Read& read, Line_Type_Record record, int version, int usage) {
  if (version == kStyleCodeVersion && record.word(kDefaultStyle) > kHighestStyleCode)
    record.setWord(kDefaultStyle, -1);
  // The record is the table's from now on: no transient state comes along.
  record.setWord(kReselect, 0);
  bool added = false;
  const int n = yv::takeOverLineType(record, added);
  read.map.push_back(n);
  read.added.push_back(added);
  if (n > 0 && n < kMaxTypes) Line_Type_Table.usage[n] = std::max(Line_Type_Table.usage[n], usage);
}

void fixReadLineTypes(const Line_Types_Read& read, const std::vector<int>& symbolFileMap) {
  for (std::size_t k = 0; k < read.map.size(); ++k) {
    // A type found by name is the drawing's own: it stays as it is.
    const int n = read.map[k];
    if (!read.added[k] || n <= 0) continue;
    Line_Type_Record r = yv::storedLineType(n);
    bool changed = false;
    if (r.composite()) {
      for (int c = 1; c <= std::min(r.componentCount(), kMaxComponents); ++c) {
        const int was = r.component(c);
        if (was < kFirstUser) continue;
        r.setComponent(c, fromFile(read, was));
        changed = true;
      }
    } else {
      for (int i = 1; i <= kElementSlots; ++i) {
        const int f = r.elementFont(i);
        if (f == 0) continue;
        const bool known = f >= 1 && f < static_cast<int>(symbolFileMap.size());
        r.setElementFont(i, known ? symbolFileMap[static_cast<std::size_t>(f)] : 1);
        changed = true;
      }
    }
    if (changed) {
      Put_Store_Record(Line_Type_Table.store, n, r.w);
      if (Line_Type_Table.cached == n) Line_Type_Table.cached = kReadAgain;
    }
  }
}

int mapReadLineType(const Line_Types_Read& read, int layerWord) {
  const int t = Attribute_Line_Type(layerWord);
  if (t < kFirstUser) return layerWord;
  Set_Attribute_Line_Type(layerWord, fromFile(read, t));
  return layerWord;
}

}  // namespace yv::drawing
