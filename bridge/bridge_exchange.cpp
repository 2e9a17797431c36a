// Bridge routines of KIRN program files, the DXF/DWG import and export and
// the line-type fonts.
#include <algorithm>
#include <cstring>

#include "bridge/bridge.h"
#include "bridge/bridge_fields.h"
#include "exchange/attribute_readers.h"
#include "exchange/block_table.h"
#include "exchange/exchange_names.h"
#include "exchange/xref_list.h"
#include "gui/line_type_fonts.h"
#include "kirn/kirn_files.h"

namespace {

constexpr std::size_t kBlockNameChars = 256, kUcsNameChars = 32;

// A text the service wrote into the caller's own field, padded again by
// count (blank when below 1).
void repadByCount(std::string& field, int count) {
  if (count < 1) {
    yv::assignPadded(field, "");
    return;
  }
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), field.size());
  const std::size_t nul = field.find('\0');
  const std::string kept = field.substr(0, std::min(n, nul));
  yv::assignPadded(field, kept);
}

// The service writes into a terminated buffer of the field's width + 1.
template <typename Call>
void intoField(std::string& field, int& count, Call call) {
  std::string buffer(field.size() + 1, '\0');
  call(buffer.data());
  yv::assignPadded(field, std::string_view(buffer.c_str()));
  repadByCount(field, count);
}

}  // namespace

void Kirn_Open_File_Bridge(std::string_view name, int mode, int& fileNumber, int& found) {
  static yv::BridgeField<256> scratch;
  scratch.pass(name);
  int slot = 0;
  found = kirn_fopen(scratch.c_str(), mode, slot);
  fileNumber = found == 1 ? slot : 0;
}

void Kirn_Read_Item_Bridge(std::string& text, int maximum, int& count) {
  std::string field;
  Kirn_Read_Text_Field(field, std::min(maximum, 511), count);
  yv::assignPadded(text, field);
  if (count < 1) {
    count = 0;
    if (!text.empty()) text[0] = '\0';
    return;
  }
  if (static_cast<std::size_t>(count) < text.size()) text[static_cast<std::size_t>(count)] = '\0';
}

void Kirn_Format_Text_Bridge(std::string_view text, int widthFlag, int width) {
  static yv::BridgeField<512> scratch;
  scratch.pass(text);
  Kirn_Append_Text(scratch.c_str(), widthFlag, width);
}

void Kirn_Write_Text_Bridge(std::string& text, int lineFeed, int& fileNumber) {
  std::string line;
  Kirn_Write_Line(lineFeed, line, fileNumber);
  if (fileNumber == 0) yv::assignPadded(text, line);
}

void Kirn_Read_Integer_Bridge(std::string& text, int offset, int& value, int& found) {
  static yv::BridgeField<512> scratch;
  scratch.pass(text);
  Kirn_Text_To_Int(scratch.c_str(), offset, value, found);
}

void Kirn_Read_Real_Bridge(std::string& text, int offset, double& value, int& found) {
  static yv::BridgeField<512> scratch;
  scratch.pass(text);
  Kirn_Text_To_Real(scratch.c_str(), offset, value, found);
}

void Get_Import_Text(std::string& text, int& count) {
  static yv::BridgeField<257> scratch;
  scratch.fill('\0');
  dxfNextText(scratch.data(), count);
  const int n = count < 0 ? -count : count;
  scratch.backByCount(text, n, 256);
}

void Get_Import_Block_Names(std::string& name, int& count, std::string& second, int& secondCount,
                            int& out) {
  static yv::BridgeField<128> first, other;
  first.fill('\0');
  other.fill('\0');
  dwgBlockNames(first.data(), count, other.data(), secondCount, out);
  first.backByCount(name, count, 127);
  other.backByCount(second, secondCount, 127);
}

void Get_Import_Entity_Text(std::string& text, int& count, int& out) {
  static yv::BridgeField<257> scratch;
  scratch.fill('\0');
  dwgEntityText(scratch.data(), count, out);
  scratch.backByCount(text, count, 256);
}

void Get_Dwg_Block_Name(std::string& name, int& count, int kind, int number, int& out) {
  // The name service writes up to 256 characters and its terminator: the
  // field is at least that wide, whatever the caller passed.
  if (name.size() < kBlockNameChars) name.resize(kBlockNameChars, ' ');
  intoField(name, count, [&](char* b) { dwgBlockEntryName(b, count, kind, number, out); });
}

void Get_Dwg_Block_Symbol(std::string& name, int& length, int& code, double& size, int& status) {
  std::string file;
  rdwg_block_symbol_for_engine(file, length, code, size);
  status = 0;
  name.assign(kBlockNameChars, ' ');
  if (length < 1 || file.empty()) {
    length = 1;  // one blank
    return;
  }
  yv::assignPadded(name, file.substr(0, kBlockNameChars));
}

void Get_Dwg_Ucs(std::string& name, int& length, double (&origin)[3], double (&xAxis)[3],
                 double (&yAxis)[3], int& status) {
  std::string text;
  int more = 0;
  rdwg_next_ucs(text, length, origin, xAxis, yAxis, more, status);
  name.assign(kUcsNameChars, ' ');
  yv::assignPadded(name, text.substr(0, kUcsNameChars));
}

void Get_Dwg_Attribute_Value(std::string& text, int& length) {
  std::string value;
  rdwg_attribute_value(value, length);
  text.assign(kBlockNameChars, ' ');
  if (length < 0) {
    length = 1;  // one blank
    return;
  }
  yv::assignPadded(text, value.substr(0, kBlockNameChars));
  length = std::min<int>(length, static_cast<int>(kBlockNameChars));
}

void Get_Import_Xref_Name(std::string& name, int& count, int& flag, int& values) {
  // The name service writes up to 256 characters and its terminator, as
  // for the block names: the field is at least that wide.
  if (name.size() < kBlockNameChars) name.resize(kBlockNameChars, ' ');
  intoField(name, count, [&](char* b) { dwgXrefName(b, count, flag, values); });
}

void Get_Export_Names(std::string& name, std::string& second, int& count, int& secondCount,
                      int index, int& status) {
  static yv::BridgeField<257> first, other;
  first.fill('\0');
  other.fill('\0');
  dxfExportNames(first.data(), other.data(), count, secondCount, index, status);
  if (count < 1) {
    status = 1;
    return;
  }
  first.backByCount(name, count, 256);
  other.backByCount(second, secondCount, 256);
}

void Get_Import_Layer_Name(std::string& name, int& count, int index, int& values) {
  intoField(name, count, [&](char* b) { dxfTableName(b, count, index, values); });
}

void Get_Import_Paper_Name(std::string& name, int& count) {
  static yv::BridgeField<257> scratch;
  scratch.fill('\0');
  dwgPaperName(scratch.data(), count);
  if (count < 0) {
    yv::assignPadded(name, "");
    count = 1;
    return;
  }
  scratch.backByCount(name, count, 256);
}

void Get_Import_Style_Name(std::string& name, int& count, int& values) {
  static yv::BridgeField<33> scratch;
  scratch.fill('\0');
  dxfStyleName(scratch.data(), count, values);
  yv::assignPadded(name, "");
  if (count > 0) scratch.backByCount(name, count, 32);
}

void Get_Line_Type_Font_Name(std::string& name, int& count, int index) {
  static yv::BridgeField<257> scratch;
  scratch.fill('\0');
  lineTypeFontName(scratch.data(), count, index);
  scratch.backByCount(name, count, 256);
}
