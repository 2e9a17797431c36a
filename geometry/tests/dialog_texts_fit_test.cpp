// The dialogs of the surfaces and curves, drawn headless: every label,
// button, box and group caption shows its whole text in its control, as
// wide as the text is drawn in the control's font (a picture of each dialog
// is written to the test's temporary folder for a person to look at).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "console/messages.h"
#include "geometry/bezier_surfaces.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_construction.h"
#include "geometry/nurbs_entities.h"
#include "gui/dialog_script.h"
#include "gui/dialog_text_fit.h"
#include "gui/message_boxes.h"

namespace {

using namespace yv::nurbs;

// Each test gets a running dialog toolkit, the installed message texts and default Bezier options;
// all are put back afterwards, because they are global.
class DialogTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(yv::test::startDialogToolkit());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Bezier_Options = Bezier_Options_Record{};
    yv::noticesShown().clear();
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::resetMessageCatalogue();
    yv::test::stopDialogToolkit();
    Bezier_Options = Bezier_Options_Record{};
  }
};

}  // namespace

TEST_F(DialogTexts, EveryCaptionOfTheSurfaceAndCurveDialogsShowsWhole) {
  // Each entry builds the arguments its dialog needs and frees any surface it made. The dialogs'
  // results are ignored, since they end with Escape.
  const struct {
    const char* name;
    std::function<void()> open;
  } dialogs[] = {
      {"surface_display",
       [] {
         int densities[4] = {10, 10, 20, 20};
         bool own = true;
         yv::surfaceDisplayDialog(densities, own);
       }},
      {"new_surface",
       [] {
         Nurbs_Surface* s = New_Nurbs_Surface(kOpenU | kOpenW, 4, 4, 100, 100);
         yv::newSurfaceDialog(*s);
         Free_Nurbs_Surface(s);
       }},
      {"surface_attributes",
       [] {
         Nurbs_Surface* s = New_Nurbs_Surface(kOpenU | kOpenW, 4, 4, 6, 6);
         yv::surfaceAttributesDialog(*s);
         Free_Nurbs_Surface(s);
       }},
      {"curve_parameters",
       [] {
         int order = 4, flags = kOpenU, density = 10;
         yv::curveParametersDialog(order, flags, 8, &density);
       }},
      {"curve_display",
       [] {
         int density = 10;
         bool own = true;
         yv::curveDisplayDialog(density, own);
       }},
      {"lift",
       [] {
         int copies = 3, order = 3;
         bool periodic = false;
         yv::liftDialog(copies, order, periodic);
       }},
      {"bezier_options", [] { Bezier_Options_Dialog(); }},
  };
  for (const auto& d : dialogs) {
    int looked = 0;
    // The look and the Escape key are set up before the dialog opens, so that it is examined while
    // it is up and then closes without a user.
    yv::test::lookAtDialog([&](int row) {
      ++looked;
      yv::test::writeDialogPicture(row, ::testing::TempDir() + d.name + ".png");
      // These failures are not fatal, so one run reports the cut texts of all the dialogs together
      // with their widths.
      for (const yv::test::CutText& c : yv::test::textsCutIn(row))
        ADD_FAILURE() << d.name << ": \"" << c.text << "\" is drawn " << c.drawn
                      << " pixels wide in " << c.room;
    });
    yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    d.open();
    // Drops steps a dialog did not use; otherwise they would act on the next one in the table.
    yv::test::clearDialogScript();
    // Without this count a dialog that never came up would pass, as the width checks run inside
    // the callback.
    EXPECT_EQ(looked, 1) << d.name << " was not shown";
  }
}
