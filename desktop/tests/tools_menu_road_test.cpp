// The tools group's items on a desktop: a line drawn by clicks, Options >
// Non Graphics Attributes > Specify NGA for SubDrawing with a click on it,
// then Inquire NGA for SubDrawing: the message window comes up with the
// line's kind and Enter puts it away; Set > Drawing Mode Options... comes up
// and Enter closes it; the program goes on answering.
#include <string>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Tools_Menu_Road : public Desktop_Test {};

TEST_F(Tools_Menu_Road, TheSubDrawingCarrierIsListedAndTheDrawingModeDialogCloses) {
  Desktop_Session& s = session();
  choose("Line > Add");
  clickInDrawing(150, 200);
  clickInDrawing(450, 200);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));

  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("n n", "Specify NGA for SubDrawing"));
  clickInDrawing(300, 200);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Specify NGA for SubDrawing"));
  EXPECT_TRUE(windowsAdded(before, s.windows()).empty())
      << "a window came up for the pick; screenshot " << s.saveScreenshot("carrier_picked");

  ASSERT_NO_FATAL_FAILURE(chooseOptionsItem("n i", "Inquire NGA for SubDrawing"));
  const Shown_Window listing = nextWindow(before);
  ASSERT_NE(listing.id, 0u) << "no message window came up; screenshot "
                            << s.saveScreenshot("no_listing");
  const std::string shot = s.saveScreenshot("listing");
  ASSERT_NO_FATAL_FAILURE(answerDialog(listing, "", "the listing read"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Inquire NGA for SubDrawing"));

  before = s.windows();
  choose("Set > Drawing Mode Options...");
  const Shown_Window options = nextWindow(before);
  ASSERT_NE(options.id, 0u) << "no drawing mode options came up; screenshot "
                            << s.saveScreenshot("no_options");
  EXPECT_EQ(options.title, "Drawing mode options") << shot;
  ASSERT_NO_FATAL_FAILURE(answerDialog(options, "", "the drawing mode options closed"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Set > Drawing Mode Options..."));
}

}  // namespace
}  // namespace desktop
