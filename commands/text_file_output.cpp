// Options > Symbol Strings to Text File: the selected texts written to
// TEXTOUT.TXT in reading order, one line each.
#include <string>
#include <string_view>

#include "base/units.h"
#include "commands/options_menu_commands.h"
#include "commands/text_files.h"
#include "commands/text_line_order.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "console/text_utils.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "database/unit_files.h"

namespace {

namespace tf = yv::text_files;

// The stored text of symbol n as it was stored, with its own length.
std::string_view storedText(int n) {
  Load_Symbol(n);
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(Current.symbol.rec.w[yv::symbol::kText], length, page, offset);
  Get_Stored_Text(length, page, offset);
  return Text_Buffers.text.view().substr(0, static_cast<std::size_t>(length));
}

}  // namespace

void Symbol_Strings_To_Text_File() {
  Prompt_Message(tf::kOutputFileMessage);
  std::string name = tf::kOutputName;
  int result = 0;
  Open_Unit_File(tf::kUnit, name, tf::kTextKind, result);
  if (result != 0) return;
  Prompt_Message(tf::kSelectMessage);
  int count = 0;
  yv::Extents_Block extents{};
  Collect_Text_Lines(count, extents);
  if (count == 0) {
    // Nothing selected: the file that was there stays as it was.
    Close_And_Delete_Unit(tf::kUnit);
    return;
  }
  int status = 0;
  for (const Text_Line_Row& row : Text_Line_Order.rows) {
    Unit_Write_Formatted(tf::kUnit, "(a)", {storedText(row.symbol)}, status);
    if (status != 0) {
      // A file cut short would pass for the whole: the one there stays.
      Close_And_Delete_Unit(tf::kUnit);
      const std::string_view shown = yv::usedPart(name);
      Prompt_Message_Text(tf::kWriteError, shown, static_cast<int>(shown.size()));
      return;
    }
  }
  Close_Unit_File(tf::kUnit, name, result);
}
