/*
 * Tests the print library's exported entries through dlsym, above all the three that set up,
 * search and free a table of paper names. A PaperNameTable goes through setup, then find, then
 * release, and the tests check the count and pointer it holds between those steps.
 * PrintServiceLibrary adds a temporary print service folder, so that queues can be described by
 * text written in the test itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_test.h"
#include "printlib/tests/library_fixture.h"
#include "printlib/yvdll_exports.h"

namespace {
using printlibtest::Library;

// EXPECT rather than ASSERT lets one run list each name that is missing.
TEST_F(Library, ExportsAllEightEntryPointsByName) {
  for (const char* name : yvdll::kEntryNames) EXPECT_NE(::dlsym(handle, name), nullptr) << name;
}

// With a null block the two dialogs answer differently: -1 from the print options and 0 from the
// JPEG one.
TEST_F(Library, DialogsWithoutABlockAreNotShown) {
  EXPECT_EQ(entry<PrintOptionsDialogEntry>("dlg_yv_print_options")(nullptr, nullptr), -1);
  EXPECT_EQ(entry<SaveJpgDialogEntry>("dlg_save_jpg")(nullptr, nullptr), 0);
  EXPECT_TRUE(pl::test::shownDialogs().empty());
}

// printer goes to setup, text to find, and found is the answer expected from find.
struct PaperCase {
  const char* printer;
  const char* text;
  int found;
};

// The text has to match the beginning of an entry, so an empty text matches as soon as the table
// has one. The printer's name is matched without regard to case, as "pdf FILE" shows.
TEST_F(Library, FindsPaperNamesByTheirBeginning) {
  auto setup = entry<SetupPaperNamesEntry>("setup_printer_paper_names");
  auto find = entry<FindPaperNameEntry>("find_printer_paper_name");
  auto release = entry<FreePaperNamesEntry>("free_printer_paper_names");
  const PaperCase cases[] = {
      {"PDF file", "A4", 1}, {"PDF file", "A6", 1},  {"PostScript file", "Letter", 1},
      {"PDF file", "A7", 0}, {"PDF file", "JIS", 0}, {"No such printer", "A4", 0},
      {"pdf FILE", "A2", 1}, {"PDF file", "", 1},
  };
  for (const auto& c : cases) {
    // The count starts at -7 so that a setup which left it alone would be noticed.
    PaperNameTable table{nullptr, -7};
    setup(c.printer, &table);
    EXPECT_EQ(find(&table, c.text), c.found) << c.printer << " / " << c.text;
    release(&table);
    EXPECT_EQ(table.paper_names, nullptr);
  }
}

// The second release must be harmless: the first one leaves paper_names null.
TEST_F(Library, AnEmptyTableFindsNothingAndFreesHarmlessly) {
  auto setup = entry<SetupPaperNamesEntry>("setup_printer_paper_names");
  auto find = entry<FindPaperNameEntry>("find_printer_paper_name");
  auto release = entry<FreePaperNamesEntry>("free_printer_paper_names");
  PaperNameTable table{nullptr, 0};
  setup("No such printer", &table);
  EXPECT_LE(table.paper_count, 0);
  EXPECT_EQ(find(&table, "A4"), 0);
  release(&table);
  release(&table);
}

// An entry is 64 characters wide and has a terminator only when its name is shorter. Here the
// first entry is full and "Cx" follows directly in memory, so a search that ran on past the width
// would wrongly find 64 B's and a C. Lowering paper_count to 1 then hides the second entry
// although its bytes are still there.
TEST_F(Library, AFullWidthNameMatchesOnlyWithinItsOwnEntry) {
  auto find = entry<FindPaperNameEntry>("find_printer_paper_name");
  char block[2 * yvdll::kPaperNameWidth];
  std::memset(block, 'B', yvdll::kPaperNameWidth);       // 64 characters, no terminator
  std::memcpy(block + yvdll::kPaperNameWidth, "Cx", 3);  // the next entry
  PaperNameTable table{block, 2};
  EXPECT_EQ(find(&table, std::string(64, 'B').c_str()), 1);
  EXPECT_EQ(find(&table, (std::string(64, 'B') + "C").c_str()), 0);
  EXPECT_EQ(find(&table, "Cx"), 1);
  table.paper_count = 1;
  EXPECT_EQ(find(&table, "Cx"), 0);
}
// The service member is built before SetUp and destroyed after TearDown, so CUPS_SERVERROOT names
// the temporary folder for as long as the library is open.
class PrintServiceLibrary : public Library {
 public:
  void description(const std::string& queue, const std::string& text) const {
    service.description(queue, text);
  }
  // The table's entries as texts (each cut at its terminator or at 64).
  std::vector<std::string> entries(const char* printer) {
    PaperNameTable table{nullptr, -1};
    entry<SetupPaperNamesEntry>("setup_printer_paper_names")(printer, &table);
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < table.paper_count; ++i) {
      const char* e = table.paper_names + static_cast<std::size_t>(i) * yvdll::kPaperNameWidth;
      // strnlen stops at the entry's width, since a full entry has no terminator of its own.
      names.emplace_back(e, strnlen(e, yvdll::kPaperNameWidth));
    }
    if (table.paper_count <= 0) { EXPECT_EQ(table.paper_names, nullptr) << printer; }
    entry<FreePaperNamesEntry>("free_printer_paper_names")(&table);
    return names;
  }
  printlibtest::PrintServiceRoot service;
  // Declared after service, so that it is bound once service has been built.
  const std::string& root = service.root;
};

// An entry takes the text after the slash, or the keyword when there is none, as for A3. The name
// of 70 characters is cut to 64, and the DefaultPageSize line adds no entry, which leaves four.
TEST_F(PrintServiceLibrary, AQueueReportsThePaperNamesOfItsDescription) {
  const std::string longName(70, 'L');
  description("Office",
              "*PPD-Adobe: \"4.3\"\n*DefaultPageSize: A4\n"
              "*PageSize Letter/US Letter: \"\"\n*PageSize A4Small/A4 Small: \"\"\n"
              "*PageSize A3: \"\"\n*PageSize Long/" +
                  longName + ": \"\"\n");
  EXPECT_EQ(entries("Office"),
            (std::vector<std::string>{"US Letter", "A4 Small", "A3", longName.substr(0, 64)}));
  auto setup = entry<SetupPaperNamesEntry>("setup_printer_paper_names");
  auto find = entry<FindPaperNameEntry>("find_printer_paper_name");
  auto release = entry<FreePaperNamesEntry>("free_printer_paper_names");
  PaperNameTable table{nullptr, 0};
  setup("Office", &table);
  EXPECT_EQ(table.paper_count, 4);
  EXPECT_EQ(find(&table, "A4"), 1) << "A4 Small begins with A4";
  EXPECT_EQ(find(&table, "A3"), 1);
  EXPECT_EQ(find(&table, "A5"), 0);
  EXPECT_EQ(find(&table, "Letter"), 0) << "the driver's name is US Letter";
  release(&table);
}

// "Broken" lacks the *PPD-Adobe line at its start, and "Nothing" has it but lists no page sizes.
// Outside.ppd is a valid description one level above the ppd folder, so the names with ".." must
// be turned down for their path and not for their content.
TEST_F(PrintServiceLibrary, UnknownBrokenOrOutsideQueuesGiveAnEmptyTable) {
  description("Broken", "no description at all\n*PageSize A4/A4: \"\"\n");
  description("Nothing", "*PPD-Adobe: \"4.3\"\n*ModelName: \"No sizes\"\n");
  std::ofstream(root + "/Outside.ppd") << "*PPD-Adobe: \"4.3\"\n*PageSize A4/A4: \"\"\n";
  for (const char* printer : {"Unknown", "Broken", "Nothing", "../Outside", "ppd/../Outside", ""}) {
    EXPECT_TRUE(entries(printer).empty()) << printer;
  }
  EXPECT_EQ(entries("PDF file").size(), 8u) << "the file printers stay as they are";
}

}  // namespace
