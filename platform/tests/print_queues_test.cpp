/*
 * Reads paper names and queue names out of a print-service folder and compares them with what each
 * hand-written description or configuration should give. The PrintService fixture makes that
 * folder anew for each test and names it in CUPS_SERVERROOT, so a test writes its files there
 * first and calls the pl::print functions afterwards.
 */
#include "platform/print/print_queues.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tests/print_service_fixture.h"

namespace {

using pltest::PrintService;
using Names = std::vector<std::string>;

// Mixes real paper entries with lines that merely resemble them: *DefaultPageSize, *fr.PageSize,
// *PageSizeExtra and *PageRegion must add no name. Lines end in CRLF.
constexpr const char* kOfficePpd =
    "*PPD-Adobe: \"4.3\"\r\n"
    "*ModelName: \"Office Laser\"\r\n"
    "*OpenUI *PageSize/Media Size: PickOne\r\n"
    "*OrderDependency: 10 AnySetup *PageSize\r\n"
    "*DefaultPageSize: A4\r\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\r\n"
    "*PageSize A4Small/A4 Small: \"<</PageSize[595 842]>>setpagedevice\"\r\n"
    "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\r\n"
    "*PageSize JISB5/JIS<20>B5: \"<</PageSize[516 729]>>setpagedevice\"\r\n"
    "*PageSize Legal: \"<</PageSize[612 1008]>>setpagedevice\"\r\n"
    "*PageSize A4/A4 again: \"<</PageSize[595 842]>>setpagedevice\"\r\n"
    "*fr.PageSize A4/A4 (fr): \"\"\r\n"
    "*PageSizeExtra A9/A9: \"\"\r\n"
    "*CloseUI: *PageSize\r\n"
    "*PageRegion A3/A3: \"<</PageSize[842 1191]>>setpagedevice\"\r\n";

TEST_F(PrintService, TheFolderIsTheVariableElseTheSystemOne) {
  EXPECT_EQ(pl::print::serverRoot(), dir.path());
  ::setenv("CUPS_SERVERROOT", "", 1);
  // A variable that is set but empty counts as not set.
  EXPECT_EQ(pl::print::serverRoot(), "/etc/cups");
}

TEST_F(PrintService, PaperNamesComeFromThePageSizeEntriesInOrder) {
  dir.write("ppd/Office.ppd", kOfficePpd);
  // Six *PageSize entries give five names. The last repeats the option A4 and is dropped although
  // its text, "A4 again", differs; Legal has no text and goes by its option; <20> is a hex-coded
  // space.
  EXPECT_EQ(pl::print::paperNames("Office"),
            (Names{"A4", "A4 Small", "US Letter", "JIS B5", "Legal"}));
  // Queue names are matched without regard to case, as the service does.
  EXPECT_EQ(pl::print::paperNames("OFFICE").size(), 5u);
}

TEST_F(PrintService, QueuesWithoutUsablePaperNamesGiveNone) {
  dir.write("ppd/Broken.ppd", "this is no printer description\n*PageSize A4/A4: \"\"\n");
  // The header is right here, but no entry is complete: the first lacks an option, the second a
  // colon, the third an option before its colon.
  dir.write("ppd/Bare.ppd",
            "*PPD-Adobe: \"4.3\"\n*PageSize\n*PageSize A4/A4 without colon\n*PageSize :\"\"\n");
  dir.write("ppd/Empty.ppd", "");
  std::filesystem::create_directories(dir / "ppd/Folder.ppd");
  dir.write("secret.ppd", kOfficePpd);  // outside ppd/: never reached by a name
  const char* queues[] = {"Unknown",   "Broken", "Bare", "Empty",           "Folder",
                          "../secret", "..",     "",     "ppd/../../secret"};
  for (const char* q : queues) EXPECT_TRUE(pl::print::paperNames(q).empty()) << q;
}

// A dot is refused at the start but allowed later, and 127 characters is the longest name taken.
TEST_F(PrintService, OnlyPlainQueueNamesAreTaken) {
  const struct {
    std::string name;
    bool plain;
  } cases[] = {{"Office", true},
               {"HP_LaserJet-4.x", true},
               {"", false},
               {".hidden", false},
               {"a/b", false},
               {"a\\b", false},
               {"two words", false},
               {"tab\tname", false},
               {"hash#1", false},
               {"quote\"", false},
               {std::string(127, 'q'), true},
               {std::string(128, 'q'), false},
               {"caf\xc3\xa9", false}};
  for (const auto& c : cases) EXPECT_EQ(pl::print::isPlainQueueName(c.name), c.plain) << c.name;
}

TEST_F(PrintService, QueuesAreListedFromTheConfigurationElseFromTheDescriptions) {
  dir.write("ppd/Zeta.ppd", kOfficePpd);
  dir.write("ppd/Alpha.ppd", kOfficePpd);
  dir.write("ppd/notes.txt", "x");
  EXPECT_EQ(pl::print::queueNames(), (Names{"Alpha", "Zeta"})) << "no printers.conf";
  dir.write("printers.conf",
            "# written by the service\n"
            "<DefaultPrinter Office>\nInfo Office laser\n</DefaultPrinter>\n"
            "<Printer Plotter>\nState Idle\n</Printer>\n"
            "<Printer bad/name>\n</Printer>\n"
            "<Class Everyone>\n</Class>\n");
  // Once printers.conf exists, Alpha and Zeta no longer count, though their descriptions remain. A
  // <DefaultPrinter> section names a queue as <Printer> does; a class does not.
  EXPECT_EQ(pl::print::queueNames(), (Names{"Office", "Plotter"}));
}

}  // namespace
