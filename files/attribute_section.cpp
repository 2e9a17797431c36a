/*
 * Collects the attributes of entities from their record chains as code and text, and writes them
 * into a saved drawing in one of two layouts. entityAttributes reads the chain without regard to
 * the layout; the small word writers below then take a full flag that chooses between the two
 * store writers. For the full layout, writeAttributeSection first passes its list through
 * followNumbers and relativeName, so the new numbers and relative names go into the copies written
 * and not into the stored records. The control file name, kept in Session_Flags, goes ahead of the
 * records in both the section and the drawing's own list.
 */
#include "files/attribute_section.h"

#include <algorithm>

#include "attributes/attribute_control_file.h"
#include "attributes/attribute_values.h"
#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "console/text_buffers.h"
#include "database/entity_class.h"
#include "database/groups.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/text_store.h"
#include "files/absolute_name_warnings.h"
#include "files/drawing_chain.h"
#include "files/relative_paths.h"
#include "files/save_numbering.h"
#include "files/whole_drawing.h"
#include "solids/animation_texts.h"
#include "solids/motion_records.h"

namespace yv::drawing {

namespace {

constexpr int kGroupAttribute = 999, kGroupNameChars = 8;

void word(bool full, int w) { full ? UFILBF(w) : VFILBF(w); }
// Packs two 16-bit values into one word: low 119 and high 12 give 12 * 65536 + 119 = 786551. The
// mask keeps a negative low value out of the high half.
void halves(bool full, int low, int high) { word(full, (low & 0xffff) | (high << 16)); }
void chars(bool full, int words, const std::string& t) {
  full ? Put_Store_Chars_U(words, t) : Put_Store_Chars_V(words, t);
}
// Four characters go into a word, rounded up: 5 characters take 2 words, 8 also take 2, and an
// empty text takes none.
int textWords(int length) { return length <= 0 ? 0 : (length - 1) / 4 + 1; }

// The control file name: halves (0, 4u) and u words, u 16, 32 or 64.
void writeControlFile(bool full) {
  const std::string name = attributeControlFile();
  const int length = static_cast<int>(name.size());
  // The size written is that of the padded block, not of the name: 11 characters give u = 16 and a
  // size of 64.
  const int u = length < 65 ? 16 : length < 129 ? 32 : 64;
  halves(full, 0, 4 * u);
  chars(full, u, name);
}

void writeRecord(bool full, const Stored_Attribute& a) {
  // The length is the exact character count, so the padding of the last text word can be told from
  // the text.
  halves(full, a.code, static_cast<int>(a.text.size()));
  chars(full, textWords(static_cast<int>(a.text.size())), a.text);
}

}  // namespace

std::string attributeControlFileSlot() {
  std::string name = Session_Flags.controlFile.str();
  // The slot is cut at its first zero character, if it has one, before the trailing blanks go.
  name = name.substr(0, name.find('\0'));
  return std::string(yv::trimmedRight(name));
}

std::string attributeControlFile() {
  const std::string name = attributeControlFileSlot();
  return yv::undefinedControlFile(name) ? attribute_file::kDefaultFile : name;
}

void setAttributeControlFile(const std::string& name) { Session_Flags.controlFile.set(name); }

std::vector<Stored_Attribute> entityAttributes(int cls, int n) {
  std::vector<Stored_Attribute> out;
  for (int record = Nga_Head_Record(cls, n); record != 0;) {
    int code = 0, value = 0, next = 0;
    Get_Nga_Record(record, code, value, next);
    // A record without a successor only ends the chain; its own code and value are not used.
    if (next == 0) break;
    Stored_Attribute a;
    // Codes above kNumericCode carry their number directly in value, and the excess is the
    // attribute code. Codes from 1 up to it carry a packed reference to stored text.
    if (code > nga::kNumericCode) {
      a.code = code - nga::kNumericCode;
      if (a.code == kGroupAttribute) {
        std::string group(kGroupNameChars, ' ');
        Get_Group_Name(group, value);
        a.text = yv::fixedField(group, kGroupNameChars);
      } else {
        a.text = std::to_string(value);
      }
    } else if (code >= 1) {
      a.code = code;
      int length = 0, page = 0, offset = 0;
      Unpack_Text_Ref(value, length, page, offset);
      if (length > 0) {
        Get_Stored_Text(length, page, offset);
        // Copied out at once, because Text_Buffers is shared and the next stored text read may
        // replace it.
        a.text.assign(Text_Buffers.text.chars, static_cast<std::size_t>(length));
      }
    }
    // Drops records with a code below 1, which left a.code at 0, and texts of length 0.
    if (a.code >= 1 && !a.text.empty()) out.push_back(a);
    record = next;
  }
  return out;
}

namespace {

// Looks only at the entries before upTo, so a marker has no effect on itself or on attributes
// ahead of it in the chain.
bool animated(const std::vector<Stored_Attribute>& list, std::size_t upTo) {
  for (std::size_t i = 0; i < upTo; ++i)
    if (list[i].code == yv::animation::kMarker &&
        yv::trimmedRight(list[i].text) == yv::animation::kMarkerText)
      return true;
  return false;
}

}  // namespace

void followNumbers(int cls, std::vector<Stored_Attribute>& list, std::size_t i, int mode,
                   const Number_Offsets& offsets) {
  namespace an = yv::animation;
  const bool read = mode == yv::number_list::kRead;
  // Builds the renumbering for one class: with an offset of 40 a read turns 3 into 43, while a
  // save looks the number up. The read form refers to offsets, so it must not outlive this call.
  const auto by = [&](int c) -> an::Renumber {
    if (read) return [&offsets, c](int n) { return n + offsets.of[c]; };
    return [c](int n) { return newNumber(c, n); };
  };
  {
    Stored_Attribute& a = list[i];
    if (cls == kPlaneClass &&
        (a.code == yv::number_list::kOnePoint || a.code == yv::number_list::kTwoPoints)) {
      Number_List.loadPointOffset = offsets.of[kPointClass];
      // The list is formatted in a field of at least kTextChars characters; length goes in as the
      // text's own size and afterwards says how much of the field to keep.
      std::string t =
          yv::fixedField(a.text, std::max<std::size_t>(a.text.size(), yv::number_list::kTextChars));
      int length = static_cast<int>(a.text.size());
      Format_Number_List(mode, a.code, t, length);
      a.text = t.substr(0, static_cast<std::size_t>(length));
    } else if (cls == kSymbolClass && animated(list, i)) {
      if (a.code >= an::kFirstRow && a.code <= an::kLastRow)
        an::renumberRow(a.text, by(kCurveClass));
      // A save renumbers what a motion record names of every kind, not of
      // kind 1 only, so that a followed symbol or curve stays the same one;
      // a merge adds the same offsets to the same fields.
      else if (a.code == an::kMotionRecord && read)
        an::renumberMotion(a.text, by(kLineClass), by(kSymbolClass), by(kCurveClass), true);
      else if (a.code == an::kMotionRecord)
        Renumber_Motion_Record(a.text);
    }
  }
}

void relativeName(int cls, Stored_Attribute& a) {
  constexpr int kSymbolFile = 119, kPlanePicture = 81;
  int absolute = 0;
  if (cls == kSymbolClass && a.code == kSymbolFile)
    Relative_Path_Upper(a.text, absolute);
  else if (cls == kPlaneClass && a.code == kPlanePicture)
    Relative_Path(a.text, absolute);
  else
    return;
  warnIfAbsolute(absolute, kAbsoluteAttributeName, a.text);
  // Trailing blanks go, since writeRecord stores the text's size as its length.
  a.text = std::string(yv::trimmedRight(a.text));
}

void writeAttributeSection(bool full) {
  bool first = true;
  for (int cls = kPointClass; cls <= kDimensionClass; ++cls) {
    for (int n = 1; n <= Drawing_Counts.highest(cls); ++n) {
      const int newNumberOfN = newNumber(cls, n);
      if (!isWritten(cls, n)) continue;
      std::vector<Stored_Attribute> list = entityAttributes(cls, n);
      if (list.empty()) continue;
      // Only the full layout gets changed texts; the other one writes them as the chain holds
      // them.
      if (full)
        for (std::size_t i = 0; i < list.size(); ++i) {
          followNumbers(cls, list, i, yv::number_list::kWrite, {});
          relativeName(cls, list[i]);
        }
      // The head word and control file wait for the first written entity that has attributes, so a
      // drawing with none gets no section at all.
      if (first) {
        word(full, kAttributeFileHead);
        writeControlFile(full);
        first = false;
      }
      for (const Stored_Attribute& a : list) {
        // Each attribute repeats its entity's class and new number in one word ahead of its
        // record.
        word(full, cls * kAttributeClassFactor + newNumberOfN);
        writeRecord(full, a);
      }
    }
  }
}

void writeDrawingAttributeList(int cls, int n) {
  // The class and number are tested before the chain is read; a pair out of range counts as an
  // empty list and leaves just the end mark.
  const std::vector<Stored_Attribute> list = cls >= kPointClass && cls <= kDimensionClass && n >= 1
                                                 ? entityAttributes(cls, n)
                                                 : std::vector<Stored_Attribute>{};
  if (!list.empty()) {
    writeControlFile(true);
    for (const Stored_Attribute& a : list) writeRecord(true, a);
  }
  UFILBF(kSectionEnd);
}

}  // namespace yv::drawing

void Write_Drawing_NGA_List() {
  using namespace yv::drawing;
  const int cls = Drawing_Counts.w[kAttributeClassWord], n = Drawing_Counts.w[kAttributeNumberWord];
  // An entity with no new number is passed as class 0, which fails the range test. Otherwise the
  // old number n is used, as the chain is still found by it.
  writeDrawingAttributeList(newNumber(cls, n) != 0 ? cls : 0, n);
}
