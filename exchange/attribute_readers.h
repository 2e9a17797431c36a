#pragma once
// The readers of block attributes: ATTDEF texts, the ATTRIBs that follow an INSERT, and the name=value
// texts of the program's own extended data, each of which may become a
// non-graphic attribute record of the entity it belongs to.
#include <string>
#include <vector>

namespace yv::attribute_readers {
// Flags of group 70.
inline constexpr int kInvisible = 1, kConstant = 2;
// Status words of rdwg_read_attrib and rdwg_xdata_attrs.
inline constexpr int kDone = 0, kEmptyTag = 1, kSkipped = 2, kNoName = 1, kBlankValue = 2;
// Names of one INSERT's attribute records: more than 117 switch the
// records from attributes off; a repeated tag gets the first free number
// of 0..119.
inline constexpr int kRecordsOffAbove = 117, kLastSuffix = 119, kNameChars = 251;
// No record is made for the attribute in hand: the engine finds no current
// tag (so no record goes under the name of an earlier one).
void noCurrentTag();
}  // namespace yv::attribute_readers

// The names of the attribute records made from the ATTRIBs of the INSERT
// in hand; the INSERT reader empties it for each INSERT.
struct Rdwg_Attribute_Names_Record {
  std::vector<std::string> names;
  std::string value;      // the value of the attribute in hand (the text buffer)
  int symbolChanged = 0;  // the reader changed the reference symbol
};
extern Rdwg_Attribute_Names_Record Rdwg_Attribute_Names;

// The ATTDEF item: 1 ready, 2 not handed over (error 1: an empty text).
int rdwg_read_attdef(int& error);
// Reads the current ATTRIB of an INSERT: more 1 when the next entity is
// another ATTRIB; block_flag the flag the INSERT reader set for its block;
// status 0 done, 1 tag empty, 2 skipped, or the record creation's status.
void rdwg_read_attrib(int& more, int& block_flag, int& status);
// 1 when the ATTRIB is passed over (empty tag, blank value, frozen layer,
// the space filters).
int rdwg_attrib_skipped(const std::string& tag, const std::string& value);
// The attribute record of an ATTRIB named by its tag (made unique within
// the INSERT); the creation's status.
int rdwg_attrib_record(const std::string& tag);
// The next name=value of the entity's own extended data as an attribute
// record: found 1 when a value was found; status 1 no name, 2 blank value
// under IgnoreBlankText, else the creation's status.
void rdwg_xdata_attrs(int& found, int& status);
// left: the text before the first ch, right: after it (empty when absent).
void rdwg_split_at(const std::string& text, std::string& left, std::string& right, char ch);
// The value of the attribute in hand for the engine (Get_Dwg_Attribute_Value):
// a negative length when there is none.
void rdwg_attribute_value(std::string& value, int& length);
