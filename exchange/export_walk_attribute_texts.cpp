// The non-graphic attributes of an entity as ATTRIBs below its INSERT.
#include <cstdlib>
#include <string>

#include "console/conversions.h"
#include "console/text_buffers.h"
#include "database/groups.h"
#include "database/nga_names.h"
#include "database/nga_store.h"
#include "database/text_store.h"
#include "exchange/dxf_export.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "shell/text_slots.h"

namespace {
constexpr int kInsertKind = -5;
constexpr int kObjectName = 999;
constexpr int kNameChars = 20;
constexpr int kGroupNameChars = 8;
constexpr int kLongestChain = 100000;

std::string trimmed(std::string text) {
  const auto end = text.find_last_not_of(' ');
  // A text of spaces only has no last character to keep and becomes empty.
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

// The name and value of one record; false when it has no value to write.
bool attributeOf(int code, int value, std::string& name, std::string& text) {
  // Codes up to kNumericCode hold a reference to a stored text. Those above it hold a number and
  // are named by the code less kNumericCode; kNumericCode + 999 holds a group number, written as
  // the group's name.
  const int numbered = code > yv::nga::kNumericCode ? code - yv::nga::kNumericCode : code;
  if (code <= yv::nga::kNumericCode) {
    int length = 0, page = 0, offset = 0;
    Unpack_Text_Ref(value, length, page, offset);
    if (length <= 0) return false;
    if (length > yv::kTextBufferChars) length = yv::kTextBufferChars;  // a damaged reference
    Get_Stored_Text(length, page, offset);
    text = Text_Buffers.text.str().substr(0, static_cast<std::size_t>(length));
  } else if (numbered == kObjectName) {
    Get_Group_Name(text, value);
    text = trimmed(text.substr(0, kGroupNameChars));
  } else {
    int length = 0;
    Int_To_Text(value, text, length);
    text = text.substr(0, static_cast<std::size_t>(length));
  }
  Nga_Attribute_Name_Of(numbered, name);
  name = trimmed(name.substr(0, kNameChars));
  return true;
}
}  // namespace

void Export_Attributes(int kind, int n) {
  const int cls = std::abs(kind);
  if (cls < 1 || cls > 8) return;
  // Entity n, counted from 1, has its chain start at the n-th record of its class.
  int record = NGA_Index.base[cls] + n - 1;
  int index = 0;
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  // A chain longer than the record store is damaged: stop there.
  for (int guard = 0; record >= 1 && guard < kLongestChain; ++guard) {
    int code = 0, value = 0, next = 0;
    Get_Nga_Record(record, code, value, next);
    // A next of 0 ends the walk before the record is used, while a record that points to itself is
    // the last of its chain and is written before the walk stops.
    if (next == 0) break;
    std::string name, text;
    if (code > 0 && attributeOf(code, value, name, text)) {
      // The writer takes the name from slot 1 and the value from slot 2, so both are set anew for
      // each attribute.
      Set_Text_Slot(1, name, static_cast<int>(name.size()));
      Set_Text_Slot(2, text, static_cast<int>(text.size()));
      wdwg_attrib(kind, index, o.targetSlot, o.targetPaper);
      // Only written attributes count, so skipped records leave no gap in the numbering.
      ++index;
    }
    if (next == record) break;
    record = next;
  }
  // Only the negative kind closes the sequence, and only when at least one ATTRIB was written.
  if (kind == kInsertKind && index > 0) wdwg_seqend_slot(o.targetSlot, o.targetPaper);
}
