#pragma once
// The steps the print roads share on a desktop: a drawing of two lines by
// clicks, and the print dialog and the print library's options dialog
// answered from the keyboard for the "PDF file" printer.
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {

class Pdf_Printer_Road : public Desktop_Test {
 protected:
  // Two lines by clicks; the right button twice ends the command.
  void drawTwoLines() {
    choose("Line > Add");
    for (const pl::Point p : {pl::Point{260, 220}, pl::Point{660, 220}, pl::Point{460, 560}})
      clickInDrawing(p.x, p.y);
    endCommand();
  }
  // The print dialog that the step brought up: the printer "PDF file"
  // chosen in its list with the keys and Enter; then the options dialog's
  // Print, its default button, with Enter. Both join the windows before.
  void answerPdfPrinterDialogs(std::vector<Shown_Window>& before, const std::string& step) {
    Desktop_Session& s = session();
    const Shown_Window printDialog = nextWindow(before);
    ASSERT_NE(printDialog.id, 0u) << step << " showed no print dialog; screenshot "
                                  << s.saveScreenshot("no_print_dialog");
    EXPECT_EQ(printDialog.title, "Print");
    before.push_back(printDialog);
    // The list's first printers are the two file printers: PostScript, PDF.
    s.keys("Home Down");
    s.settle();
    ASSERT_NO_FATAL_FAILURE(answerDialog(printDialog, "", "the print dialog"));
    const Shown_Window options = nextWindow(before);
    ASSERT_NE(options.id, 0u) << "no print options dialog came up";
    before.push_back(options);
    ASSERT_NO_FATAL_FAILURE(answerDialog(options, "", "the print options dialog"));
  }
};

}  // namespace desktop
