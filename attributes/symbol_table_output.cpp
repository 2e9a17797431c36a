/*
 * Formats each table line in the shared report line, shows it, then writes the buffer's text to
 * the report file in the chosen record layout.
 */
#include "attributes/symbol_table_output.h"

#include "attributes/report_lines.h"
#include "console/prompt_line.h"
#include "database/unit_files.h"

namespace yv::symbol_tables {

namespace {
constexpr int kWriteFailed = 107;

std::string_view layoutOf(Record record) {
  switch (record) {
    case Record::Indented: return "(1x,a)";
    case Record::AfterEmpty: return "(/,a)";
    case Record::Plain: break;
  }
  return "(a)";
}
}  // namespace

void Output::line(std::string_view format, std::initializer_list<yv::UnitValue> items,
                  Record record, bool fileToo) {
  yv::report::write(format, items);
  yv::report::putLine();
  // After a failed write, further calls still reach the window but skip the file, so the prompt
  // message is not repeated for this Output.
  if (!toFile || !fileToo || failed) return;
  int status = 0;
  Unit_Write_Formatted(yv::unit_files::kReportUnit, layoutOf(record),
                       {std::string_view(Report_Line_Buffer.text)}, status);
  if (status != 0) {
    failed = true;
    Prompt_Message(kWriteFailed);
  }
}

void Output::blank() { Put_Message_Line(" ", 1); }

}  // namespace yv::symbol_tables
