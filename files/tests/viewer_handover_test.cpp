// Draw > Vuzo3D hands the model to the viewer: the model file's form comes
// from [Miscellaneous] ModeVuzo3D unless a program chose one, -33 writes
// the model without starting the viewer, and a model without facets starts
// none. The model is written from the drawing: a triangle gives a facet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/message_box.h"
#include "database/int_stacks.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "files/tests/viewer_programs.h"
#include "files/viewer_handover.h"
#include "shell/engine_start.h"
#include "solids/facet_cache.h"
#include "solids/model_output_3d.h"

namespace {

using viewertest::Recording_Viewer;

class ViewerHandover : public viewertest::Viewer_Folders {
 protected:
  void SetUp() override {
    Viewer_Folders::SetUp();
    place("inst all", "my work", "out put");
    yv::test::clearDrawingState();  // an empty drawing to draw the triangle into
    yv::resetLayerTable();          // layer 1, where the entities lie, shown
    yv::resetPenTables();
    Init_Int_Stacks();  // the model output pass draws its edges
  }
  // One triangle: the model written from the drawing has a facet.
  static void drawTriangle() {
    yv::test::makePlane(
        {yv::test::makePoint(0, 0), yv::test::makePoint(100, 0), yv::test::makePoint(0, 100)});
  }
  // A start would show the start's box: none shown, none started.
  void viewerMissing() const { setProgram(folder("nowhere") + "/vuzo3d"); }
};

TEST_F(ViewerHandover, TheSettingChoosesTheModelFileUnlessAProgramChoseOne) {
  struct Case {
    int setting, chosen;
    const char* model;
  } cases[] = {
      {1, 0, "y3dfile.y3d"},
      {2, 0, "y3bfile.y3b"},
      {0, 0, "y3bfile.y3b"},  // any value but 1 is the binary file
      {2, 1, "y3dfile.y3d"},  // chosen before the hand-over: kept
  };
  drawTriangle();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model + std::to_string(c.setting) + "," + std::to_string(c.chosen));
    const Recording_Viewer viewer(folder("tools " + std::to_string(++n)));
    setProgram(viewer.program());
    Misc_Options.ModeVuzo3D = c.setting;
    Model_Output_Mode = c.chosen;
    Hand_Model_To_Viewer(yv::display_group::kViewerHandover);
    EXPECT_EQ(Model_Output_Mode, 0);
    const auto run = viewer.waitForRun();
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.arguments.size(), 2u);
    EXPECT_EQ(run.arguments[1], folder("out put") + "/" + c.model);
  }
}

TEST_F(ViewerHandover, WritingOnlyOrNoFacetsStartsNoViewer) {
  struct Case {
    int variant;
    bool model;  // the drawing holds a triangle
    int facets;
  } cases[] = {{33, false, 0}, {-33, false, 0}, {-33, true, 1}};  // the triangle stays
  viewerMissing();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.variant) + (c.model ? " model" : " no model"));
    if (c.model) drawTriangle();
    yv::facetCacheStale() = 0;
    Hand_Model_To_Viewer(c.variant);
    EXPECT_EQ(Facet_Count, c.facets);
    EXPECT_TRUE(yv::test::shownBoxes().empty()) << "a viewer start was tried";
    EXPECT_EQ(Model_Output_Mode, 0);
    EXPECT_EQ(yv::facetCacheStale(), 1) << "the facets are built again next time";
    std::filesystem::remove(folder("out put") + "/y3bfile.y3b");
  }
}

}  // namespace
