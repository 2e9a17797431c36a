/*
 * Checks how a printer's PPD description and the settings a caller asks for become a page size in
 * pixels and the settings a printer context keeps. Tests that look up a described printer first
 * write its text to ppd/<name>.ppd in the fixture's directory, then pass the bare name to the
 * print functions. The functions ending in OfDescription take the text itself and need no such
 * file. Contexts are checked through their device caps and through printerDcMode, which reads back
 * the settings after unusable ones were replaced. The built-in "PDF file" and "PostScript file"
 * printers need no description here.
 */
#include "platform/print/printer_dc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/caps.h"
#include "platform/tests/print_service_fixture.h"

namespace {

using pl::DeviceCap;
using pl::DeviceGeometry;
using pl::print::DeviceMode;
using pltest::PrintService;

// A4 (595 x 842 points) printable from 18 points left, 36 bottom, 577 right,
// 806 top; a US Letter named by its text; 300 x 600 dots per inch.
constexpr const char* kOfficePpd =
    "*PPD-Adobe: \"4.3\"\r\n"
    "*DefaultResolution: 300x600dpi\r\n"
    "*DefaultPageSize: A4\r\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\r\n"
    "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\r\n"
    "*PageSize Odd/No size: \"\"\r\n"
    "*ImageableArea A4/A4: \"18 36 577 806\"\r\n"
    "*ImageableArea Letter/US Letter: \"0 0 612 792\"\r\n"
    "*PaperDimension A4/A4: \"595 842\"\r\n"
    "*PaperDimension Letter/US Letter: \"612 792\"\r\n";

// Orientation 1 is portrait and 2 landscape; resolution 0 leaves the choice to the printer. The
// names used here are short, so strncpy fills the rest of the copied range with zeros. Copies and
// duplex keep DeviceMode's own defaults.
DeviceMode mode(const char* paper, int orientation, int resolution = 0) {
  DeviceMode m;
  std::strncpy(m.paperName, paper, sizeof m.paperName - 1);
  m.orientation = orientation;
  m.resolution = resolution;
  return m;
}

// The geometry is worked out twice, once without a context and once through a context's caps, and
// both must agree for the same settings.
TEST_F(PrintService, PrinterPagesFromTheDescription) {
  dir.write("ppd/Office.ppd", kOfficePpd);
  struct Case {
    const char* printer;
    DeviceMode mode;
    DeviceGeometry want;  // width, height, ppi x, y, physical w, h, offsets x, y
  };
  // Pixels are points * dpi / 72, rounded to nearest. A4 at 300 x 600: 595 * 300 / 72 = 2479 and
  // 842 * 600 / 72 = 7017 for the sheet, (577 - 18) * 300 / 72 = 2329 and (806 - 36) * 600 / 72 =
  // 6417 for the printable part. The offsets are 18 points = 75 pixels from the left and 842 - 806
  // = 36 points = 300 from the top. Landscape swaps every pair, the resolutions included. An asked
  // resolution of 100 replaces both axes, so Letter becomes 850 x 1100.
  const Case cases[] = {
      {"Office", mode("", 1), {2329, 6417, 300, 600, 2479, 7017, 75, 300}},
      {"office", mode("A4", 1), {2329, 6417, 300, 600, 2479, 7017, 75, 300}},
      {"Office", mode("", 2), {6417, 2329, 600, 300, 7017, 2479, 300, 75}},
      {"Office", mode("US Letter", 1), {2550, 6600, 300, 600, 2550, 6600, 0, 0}},
      {"Office", mode("Letter", 1, 100), {850, 1100, 100, 100, 850, 1100, 0, 0}},
      {"PostScript file", mode("", 1), {4958, 7017, 600, 600, 4958, 7017, 0, 0}},
      {"PDF file", mode("A5", 2), {4958, 3500, 600, 600, 4958, 3500, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.printer) + " " + c.mode.paperName + " " +
                 std::to_string(c.mode.orientation));
    DeviceGeometry g;
    ASSERT_TRUE(pl::print::printerGeometry(c.printer, &c.mode, g));
    EXPECT_EQ(g, c.want);
    const pl::Hdc dc = pl::print::createPrinterDc(c.printer, &c.mode);
    ASSERT_NE(dc, 0u);
    EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::HorzRes), c.want.width);
    EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::VertRes), c.want.height);
    EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::LogPixelsX), c.want.pixelsPerInchX);
    EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::LogPixelsY), c.want.pixelsPerInchY);
    EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::PhysicalWidth), c.want.physicalWidth);
    EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::PhysicalHeight), c.want.physicalHeight);
    EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::PhysicalOffsetX), c.want.offsetX);
    EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::PhysicalOffsetY), c.want.offsetY);
    EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::Technology), pl::technology::RasterPrinter);
    pl::deleteDc(dc);
  }
}

// printerGeometry is strict and returns false when the asked paper has no dimensions, while
// createPrinterDc replaces such a paper with the default one. An unknown printer fails in both.
TEST_F(PrintService, PrintersThatCannotGiveAPage) {
  dir.write("ppd/Office.ppd", kOfficePpd);
  dir.write("ppd/Nosize.ppd", "*PPD-Adobe: \"4.3\"\n*DefaultPageSize: A4\n");
  // Numbers that parse badly must not yield a page: the resolution exceeds 32 bits, one size is
  // negative with a height beyond the range of a double, and the other lacks its height.
  dir.write("ppd/Hostile.ppd",
            "*PPD-Adobe: \"4.3\"\n*DefaultPageSize: A4\n*DefaultResolution: 99999999999dpi\n"
            "*PaperDimension A4: \"-5 1e400\"\n*PaperDimension A4/x: \"595\n");
  DeviceGeometry g;
  const DeviceMode odd = mode("Odd", 1);
  EXPECT_FALSE(pl::print::printerGeometry("Office", &odd, g));
  EXPECT_FALSE(pl::print::printerGeometry("Nosize", nullptr, g));
  EXPECT_FALSE(pl::print::printerGeometry("Hostile", nullptr, g));
  EXPECT_FALSE(pl::print::printerGeometry("Missing", nullptr, g));
  EXPECT_FALSE(pl::print::printerGeometry("../Office", nullptr, g));
  EXPECT_EQ(pl::print::createPrinterDc("Missing", nullptr), 0u);
  EXPECT_EQ(pl::print::openPrinter("Missing"), nullptr);
  // A paper the printer does not know falls back to its default one.
  const pl::Hdc dc = pl::print::createPrinterDc("Office", &odd);
  // 2479 is A4's 595 points at 300 dpi, which shows that the default paper was taken.
  ASSERT_NE(dc, 0u);
  EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::PhysicalWidth), 2479);
  pl::deleteDc(dc);
}

// The default mode leaves the paper name empty instead of naming A4; the empty name is resolved to
// the default paper when a context is created. An opened printer must be handed back to
// closePrinter.
TEST_F(PrintService, OpenedPrintersGiveTheirDefaultSettings) {
  dir.write("ppd/Office.ppd", kOfficePpd);
  for (const char* name : {"Office", "PDF file"}) {
    pl::print::Printer* p = pl::print::openPrinter(name);
    ASSERT_NE(p, nullptr) << name;
    const DeviceMode m = pl::print::defaultDeviceMode(*p);
    EXPECT_STREQ(m.deviceName, name);
    EXPECT_EQ(m.orientation, pl::print::orientation::Portrait);
    EXPECT_STREQ(m.paperName, "");
    pl::print::closePrinter(p);
  }
}

TEST_F(PrintService, DuplexModesComeFromTheDescriptionsDuplexChoices) {
  using namespace pl::print::duplex;
  struct Case {
    const char* description;
    std::vector<std::int32_t> modes;
  };
  // Simplex is offered even by an empty description and comes first. DuplexNoTumble adds
  // Horizontal and DuplexTumble adds Vertical; None adds nothing. The third description shows that
  // case is ignored and that a choice listed twice is reported once.
  const Case cases[] = {
      {kOfficePpd, {Simplex}},
      {"*PPD-Adobe: \"4.3\"\n*OpenUI *Duplex: PickOne\n*Duplex None/Off: \"\"\n"
       "*Duplex DuplexNoTumble/Long Edge: \"\"\n*Duplex DuplexTumble/Short Edge: \"\"\n",
       {Simplex, Horizontal, Vertical}},
      {"*PPD-Adobe: \"4.3\"\r\n*Duplex duplextumble: \"\"\r\n*Duplex DuplexTumble: \"\"\r\n",
       {Simplex, Vertical}},
      // Other keywords that merely begin alike, and a default alone, offer
      // nothing.
      {"*PPD-Adobe: \"4.3\"\n*DefaultDuplex: DuplexNoTumble\n*DuplexUnit DuplexTumble: \"\"\n"
       "*Duplex Booklet: \"\"\n",
       {Simplex}},
      {"", {Simplex}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(pl::print::duplexModesOfDescription(c.description), c.modes);
  }
  // Printers without a description, known or not, report one-sided printing instead of an error.
  EXPECT_EQ(pl::print::duplexModes("PDF file"), std::vector<std::int32_t>{Simplex});
  EXPECT_EQ(pl::print::duplexModes("Missing"), std::vector<std::int32_t>{Simplex});
}

TEST_F(PrintService, TheMostCopiesComeFromTheDescription) {
  struct Case {
    const char* entry;
    std::int32_t most;
  };
  // A limit counts only if it is a whole number, quoted or not, from 1 to 9999. Zero, trailing
  // words, a value too large for 32 bits and 50000 all end at 9999, the same as no entry.
  const Case cases[] = {{"", 9999},
                        {"*cupsMaxCopies: 99\n", 99},
                        {"*cupsMaxCopies: \"12\"\r\n", 12},
                        {"*cupsMaxCopies: 0\n", 9999},
                        {"*cupsMaxCopies: 12 copies\n", 9999},
                        {"*cupsMaxCopies: 99999999999\n", 9999},
                        {"*cupsMaxCopies: 50000\n", 9999}};
  for (const Case& c : cases)
    EXPECT_EQ(pl::print::maxCopiesOfDescription(std::string(kOfficePpd) + c.entry), c.most)
        << c.entry;
  dir.write("ppd/Office.ppd", std::string(kOfficePpd) + "*cupsMaxCopies: 5\n");
  EXPECT_EQ(pl::print::maxCopies("Office"), 5);
  EXPECT_EQ(pl::print::maxCopies("PostScript file"), 1);
  // Asking for more copies than the printer's limit is no error: 8 is lowered to 5 when the
  // context is created.
  DeviceMode many = mode("A4", 1);
  many.copies = 8;
  const pl::Hdc dc = pl::print::createPrinterDc("Office", &many);
  DeviceMode used;
  ASSERT_TRUE(pl::print::printerDcMode(dc, used));
  EXPECT_EQ(used.copies, 5);
  pl::deleteDc(dc);
}

TEST(PrinterPapers, AKeywordStandsForItselfOrItsTranslation) {
  struct Case {
    const char* paper;
    const char* keyword;
  };
  // Matching ignores case and gives back the description's own spelling. An empty name means the
  // default page size, and an unknown one such as Tabloid comes back unchanged, so a result does
  // not prove that the printer has that paper.
  const Case cases[] = {{"US Letter", "Letter"},
                        {"us letter", "Letter"},
                        {"a4", "A4"},
                        {"", "A4"},
                        {"Tabloid", "Tabloid"}};
  for (const Case& c : cases)
    EXPECT_EQ(pl::print::paperKeywordOfDescription(kOfficePpd, c.paper), c.keyword) << c.paper;
  EXPECT_EQ(pl::print::paperKeywordOfDescription("*PPD-Adobe: \"4.3\"\n", ""), "");
}

// The settings a context prints with are those the printer can honour.
TEST_F(PrintService, AContextKeepsTheSettingsItCanHonour) {
  // Only DuplexNoTumble is offered, so Horizontal can be kept while Vertical must drop to Simplex.
  dir.write("ppd/Office.ppd", std::string(kOfficePpd) + "*Duplex DuplexNoTumble/Long: \"\"\n");
  struct Case {
    const char* printer;
    DeviceMode asked;
    const char* paper;
    std::int32_t orientation, copies, duplex;
  };
  using namespace pl::print::duplex;
  const auto asked = [](const char* paper, int orient, int copies, int sides) {
    DeviceMode m = mode(paper, orient);
    m.copies = copies;
    m.duplex = sides;
    return m;
  };
  // Each unusable setting is replaced on its own and the context is still created. In the second
  // case paper Odd becomes A4, orientation 7 becomes 1, -3 copies become 1 and Vertical becomes
  // Simplex. In the third, a million copies are cut to 9999 and duplex 0 reads back as Simplex.
  const Case cases[] = {
      {"Office", asked("US Letter", 2, 4, Horizontal), "Letter", 2, 4, Horizontal},
      {"Office", asked("Odd", 7, -3, Vertical), "A4", 1, 1, Simplex},
      {"Office", asked("", 1, 1'000'000, 0), "A4", 1, 9999, Simplex},
      // The file printers write one copy, on one side.
      {"PDF file", asked("a5", 2, 2, Horizontal), "A5", 2, 1, Simplex},
      {"PostScript file", asked("", 1, 1, Simplex), "A4", 1, 1, Simplex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.printer) + " " + c.asked.paperName);
    const pl::Hdc dc = pl::print::createPrinterDc(c.printer, &c.asked);
    ASSERT_NE(dc, 0u);
    DeviceMode used;
    ASSERT_TRUE(pl::print::printerDcMode(dc, used));
    EXPECT_STREQ(used.deviceName, c.printer);
    EXPECT_STREQ(used.paperName, c.paper);
    EXPECT_EQ(used.orientation, c.orientation);
    EXPECT_EQ(used.copies, c.copies);
    EXPECT_EQ(used.duplex, c.duplex);
    pl::deleteDc(dc);
    EXPECT_FALSE(pl::print::printerDcMode(dc, used)) << "gone with its context";
  }
}

// A successful reset returns the same handle, so callers may keep using it; 0 means refusal.
TEST_F(PrintService, AResetGivesTheContextTheNewPageOrRefuses) {
  dir.write("ppd/Office.ppd", kOfficePpd);
  const DeviceMode a4 = mode("A4", 1);
  const pl::Hdc dc = pl::print::createPrinterDc("Office", &a4);
  ASSERT_NE(dc, 0u);
  const DeviceMode letter = mode("US Letter", 2);
  ASSERT_EQ(pl::print::resetPrinterDc(dc, &letter), dc);
  // Letter on its side: the 792-point edge now runs across at 600 dpi, giving 6600, and the
  // 612-point edge runs down at 300 dpi, giving 2550.
  EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::PhysicalWidth), 6600);
  EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::PhysicalHeight), 2550);
  DeviceMode used;
  ASSERT_TRUE(pl::print::printerDcMode(dc, used));
  EXPECT_STREQ(used.paperName, "Letter");
  // Null: the printer's defaults.
  ASSERT_EQ(pl::print::resetPrinterDc(dc, nullptr), dc);
  EXPECT_EQ(pl::getDeviceCaps(dc, DeviceCap::PhysicalWidth), 2479);
  // A context that is no printer's, or has gone.
  const pl::Hdc memory = pl::createCompatibleDc(0);
  EXPECT_EQ(pl::print::resetPrinterDc(memory, &letter), 0u);
  pl::deleteDc(memory);
  pl::deleteDc(dc);
  // The handle is used after deleteDc on purpose: a reset must refuse it and not bring the context
  // back.
  EXPECT_EQ(pl::print::resetPrinterDc(dc, &letter), 0u);
}

}  // namespace
