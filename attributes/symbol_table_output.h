#pragma once
// Where the symbol tables go: every line to the message window and, while a
// file was chosen, the report line as a record of SYMUSE.TXT as well. A
// failing write says so on the prompt line once and ends the file's part.
#include <initializer_list>
#include <string_view>

#include "base/units.h"

namespace yv::symbol_tables {

// The record layouts of the file: the line alone, after a blank, or after
// an empty record.
enum class Record { Plain, Indented, AfterEmpty };

struct Output {
  bool toFile = false;
  bool failed = false;  // a write went wrong: the table ends
  // Writes the layout into the report line, puts it out, and writes it to
  // the file in the record layout (no record when `fileToo` is false).
  void line(std::string_view format, std::initializer_list<yv::UnitValue> items,
            Record record = Record::Plain, bool fileToo = true);
  // An empty line in the window only.
  void blank();
};

}  // namespace yv::symbol_tables
