// The print service's queues as its lpstat lists them, and the printers and
// papers the print dialogs offer from them: with a stand-in lpstat on PATH,
// an older one, a service that does not answer, and none at all.
#include "platform/print/service_queues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/dialogs/printers.h"
#include "platform/tests/print_service_fixture.h"
#include "platform/window/test.h"

namespace {

using Names = std::vector<std::string>;
using pltest::PathFor;

// A queue's name is the first word of a line that starts without a blank; indented lines, such as
// the reason "Paper jam", continue the entry above. Names that are not plain are dropped whole, so
// "Office/duplex" adds nothing and "Office" comes from its own line. The 300 letters exceed the
// longest plain name.
TEST(ServiceQueues, ListingsGiveThePlainNamesOnce) {
  struct Case {
    std::string listing;
    Names names;
  };
  const Case cases[] = {
      {"Office\nPlotter\n", {"Office", "Plotter"}},
      {"Office accepting requests since Thu 17 Dec 2026 10:00:00 UTC\r\n"
       "Plotter not accepting requests since Wed 16 Dec 2026 09:00:00 UTC -\n\tPaper jam\n",
       {"Office", "Plotter"}},
      // Instances, duplicates, blank and indented lines, names that are no
      // queue's.
      {"Office/duplex\n\n  Plotter\nOffice\nOffice\n.hidden\nme#1\n" + std::string(300, 'q') + "\n",
       {"Office"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listing);
    EXPECT_EQ(pl::print::queuesOfListing(c.listing), c.names);
  }
  EXPECT_EQ(pl::print::defaultOfListing("system default destination: Plotter\n"), "Plotter");
  EXPECT_EQ(pl::print::defaultOfListing("no system default destination\n"), "");
  // An instance as default is not cut down to its queue: the answer is empty, not "Office".
  EXPECT_EQ(pl::print::defaultOfListing("system default destination: Office/duplex\n"), "");
}

// Runs the queue lookups and the dialogs against a scripted lpstat in the test's own folder. The
// override has to call the base TearDown() itself, or CUPS_SERVERROOT would keep naming this
// test's folder.
class LpstatQueues : public pltest::PrintService {
 protected:
  void TearDown() override {
    pl::test::resetDialogs();
    pltest::PrintService::TearDown();
  }
  // A stand-in lpstat answering -e, -a and -d with the given scripts (each
  // a shell command; the C locale is checked, as the listing is parsed).
  std::string lpstat(const std::string& e, const std::string& a, const std::string& d) {
    // Gives the folder, not the program, ready for PathFor. PATH then holds that folder alone, so
    // the scripts keep to what the shell has built in, such as echo, printf and exit. A wrong
    // locale makes each call fail with code 9, which shows up as missing queues.
    return pltest::writeProgram(dir, "lpstat",
                                "[ \"$LC_ALL\" = C ] || exit 9\n"
                                "case \"$1\" in\n"
                                "  -e) " +
                                    e +
                                    " ;;\n"
                                    "  -a) " +
                                    a +
                                    " ;;\n"
                                    "  -d) " +
                                    d +
                                    " ;;\n"
                                    "  *) exit 2 ;;\n"
                                    "esac\n");
  }
};

// The doubled backslashes leave \n for the shell's printf to turn into line ends. The instance on
// the last line must not show up as a queue.
constexpr const char* kModernList = "printf 'Office\\nPlotter\\nOffice/duplex\\n'";
constexpr const char* kPlotterDefault = "echo 'system default destination: Plotter'";

TEST_F(LpstatQueues, TheServiceListsItsQueuesAndItsDefault) {
  struct Case {
    const char* what;
    std::string e, a, d;
    Names names;
    const char* defaultName;
  };
  // The listing comes from -e, or from -a when -e fails. A default counts only if it is among the
  // listed names, so in the last case Plotter is not reported although -d would still name it.
  const Case cases[] = {
      {"lpstat -e", kModernList, "exit 1", kPlotterDefault, {"Office", "Plotter"}, "Plotter"},
      {"an lpstat without -e",
       "exit 1",
       "echo 'Office accepting requests since today'; echo 'Plotter not accepting requests'",
       "echo 'no system default destination'",
       {"Office", "Plotter"},
       ""},
      {"a default that is not listed",
       kModernList,
       "exit 1",
       "echo 'system default destination: Gone'",
       {"Office", "Plotter"},
       ""},
      {"a service that does not answer", "exit 1", "exit 1", kPlotterDefault, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Lives for one round of the loop, so PATH is restored before the next case writes its own
    // lpstat.
    PathFor path(lpstat(c.e, c.a, c.d));
    const pl::print::ServiceQueues q = pl::print::serviceQueues();
    EXPECT_EQ(q.names, c.names);
    EXPECT_EQ(q.defaultName, c.defaultName);
  }
}

TEST_F(LpstatQueues, TheDialogsOfferBothFilePrintersAndTheQueuesWithTheDefaultFirst) {
  PathFor path(lpstat(kModernList, "exit 1", kPlotterDefault));
  // The file printers come first and the queues keep the service's order. The default is not moved
  // up: Plotter stays last, and the dialog merely starts with it selected.
  EXPECT_EQ(pl::printerNames(), (Names{"PostScript file", "PDF file", "Office", "Plotter"}));
  EXPECT_EQ(pl::defaultPrinter(), "Plotter");
  // The dialog lists them all and starts on the default.
  Names shown;
  std::string chosen;
  // The answer is set up before printDialog() is called, as it has to act while the dialog is
  // open. It captures by reference, so the variables it fills must outlive the dialog.
  pl::test::answerDialog([&](pl::Window dlg) {
    const pl::Window combo = pl::dialogItem(dlg, pl::printDialogId::printer);
    const auto n = pl::sendMessage(combo, pl::cb::getCount, 0, 0);
    for (pl::LResult i = 0; i < n; ++i) {
      std::string t;
      // The text is written into a std::string whose address travels in the LParam, not into a
      // character buffer.
      pl::sendMessage(combo, pl::cb::getLBText, static_cast<pl::WParam>(i),
                      reinterpret_cast<pl::LParam>(&t));
      shown.push_back(t);
    }
    pl::sendMessage(combo, pl::cb::getLBText,
                    static_cast<pl::WParam>(pl::sendMessage(combo, pl::cb::getCurSel, 0, 0)),
                    reinterpret_cast<pl::LParam>(&chosen));
    // Sends the command a click on OK would send, so the dialog ends and printDialog() can return
    // with the chosen settings.
    pl::sendMessage(dlg, pl::msg::command, pl::makeWParam(pl::printDialogId::ok, pl::bn::clicked),
                    static_cast<pl::LParam>(pl::dialogItem(dlg, pl::printDialogId::ok)));
  });
  pl::PrintDialogInfo p;
  ASSERT_TRUE(pl::printDialog(p));
  EXPECT_EQ(shown, pl::printerNames());
  EXPECT_EQ(chosen, "Plotter");
  EXPECT_EQ(p.printer, "Plotter");
}

TEST_F(LpstatQueues, WithoutLpstatThereAreTheTwoFilePrinters) {
  // PATH names a folder that exists, made by the fixture, so the search finds no lpstat rather
  // than a failing one.
  PathFor path(dir / "ppd");  // a folder without programs
  EXPECT_TRUE(pl::print::serviceQueues().names.empty());
  EXPECT_EQ(pl::printerNames(), (Names{"PostScript file", "PDF file"}));
  EXPECT_EQ(pl::defaultPrinter(), "PostScript file");
  pl::PrintDialogInfo p;
  // Asks for the default settings without showing the dialog, hence no answer is set up here.
  p.flags = pl::pd::returnDefault;
  ASSERT_TRUE(pl::printDialog(p));
  EXPECT_EQ(p.printer, "PostScript file");
  EXPECT_EQ(p.paper, "A4");
}

TEST_F(LpstatQueues, AQueueOffersThePapersOfItsDescriptionItsDefaultFirst) {
  // Odd has no *PaperDimension, and the default, Letter, is listed second, so both the filtering
  // and the reordering show in the result.
  dir.write("ppd/Plotter.ppd",
            "*PPD-Adobe: \"4.3\"\n*DefaultPageSize: Letter\n"
            "*PageSize A4/A4: \"\"\n*PageSize Letter/US Letter: \"\"\n*PageSize Odd/Odd: \"\"\n"
            "*PageSize JISB5/JIS<20>B5: \"\"\n*PaperDimension JISB5: \"516 729\"\n"
            "*PaperDimension A4: \"595 842\"\n*PaperDimension Letter: \"612 792\"\n");
  PathFor path(lpstat(kModernList, "exit 1", kPlotterDefault));
  const std::vector<pl::PaperSize> papers = pl::printerPapers("Plotter");
  ASSERT_EQ(papers.size(), 3u) << "a paper without a size is left out";
  EXPECT_EQ(papers[0].name, "US Letter");
  // Sizes are in tenths of a millimetre, from points of 1/72 inch: 612 * 254 / 72 = 2159. For A4,
  // 595 points give 2099.03, kept as 2099.
  EXPECT_EQ(papers[0].width, 2159);
  EXPECT_EQ(papers[0].height, 2794);
  EXPECT_EQ(papers[1].name, "A4");
  EXPECT_EQ(papers[1].width, 2099);
  // Named by its decoded text, as the dialogs show it.
  EXPECT_EQ(papers[2].name, "JIS B5");
  EXPECT_EQ(papers[2].width, 1820);
  EXPECT_TRUE(pl::printerPapers("Office").empty()) << "no description";
  EXPECT_EQ(pl::printerPapers("PDF file").front().name, "A4");
  pl::PrintDialogInfo p;
  p.flags = pl::pd::returnDefault;
  ASSERT_TRUE(pl::printDialog(p));
  EXPECT_EQ(p.printer, "Plotter");
  // The dialog takes the first paper of the queue, the description's default, under its shown text
  // rather than the option "Letter".
  EXPECT_EQ(p.paper, "US Letter");
}

}  // namespace
