#pragma once
// The composed-drawing tests' folder: one new store, the drawing, the
// composition table, the text window and the messages fresh for each test;
// and a placement put into the table.
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "database/sub_drawing_table.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/store_fixture.h"
#include "gui/dialog_script.h"

namespace yv::test {

inline void placeSubDrawing(int k, const std::string& path, const std::string& name, int code,
                            double scale, double x, double y, int view = 0,
                            const std::string& viewName = "") {
  using namespace yv::composition;
  Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  p.storePath = yv::fixedField(path, kPathChars);
  p.name = yv::fixedField(name, kNameChars);
  p.placementCode = code;
  p.values[kScale] = scale;
  p.values[kOffsetX] = x;
  p.values[kOffsetY] = y;
  p.viewCode = view;
  p.viewName = yv::fixedField(viewName, kNameChars);
}

class CompositionStore : public StoreFolder {
 protected:
  // Call from SetUp with the store's file name in the test folder.
  void startWithStore(const std::string& storeName) {
    StoreFolder::SetUp();
    // Questions in their dialog windows; messages to the line log.
    ASSERT_TRUE(startDialogsWithoutLayout());
    resetMessageCatalogue();
    ASSERT_TRUE(setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    clearDrawingState();
    yv::composition::resetTable();
    clearTextWindowLines();
    makeStore(path(storeName));
  }
  void TearDown() override {
    yv::composition::resetTable();
    resetMessageCatalogue();
    stopDialogToolkit();
    StoreFolder::TearDown();
  }
};

}  // namespace yv::test
