// The drawings an import keeps in stores of the work folder: a drawing
// saved and loaded again by name, the next reference waiting for its pass,
// and a translated reference saved into the store of its name, an existing
// store replaced only after a Yes and kept as it was after a No.
#include "exchange/dxf_import_stores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "base/directories.h"
#include "base/host_path.h"
#include "console/prompt_form.h"
#include "database/tests/dialog_windows.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_messages.h"
#include "exchange/dxf_file_choice.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/temp_data_home.h"
#include "exchange/xref_list.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "files/tests/drawing_fixture.h"
#include "graphics/window_title.h"
#include "gui/dialog_script.h"
#include "shell/text_slots.h"

namespace fs = std::filesystem;

namespace {

namespace is = yv::import_stores;
namespace xl = yv::xref_list;

class DxfImportStores : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    connectHooks(true);
    home_.emplace("dxf_import_stores");
    ASSERT_TRUE(yv::test::startDialogWindows());  // the questions are dialog windows
    yv::test::clearDrawingForFiles();
    Dxf_Import_State = {};
    Rdwg_Xref_List = {};
  }
  void TearDown() override {
    yv::test::stopDialogToolkit();
    home_.reset();
    ExchangeTest::TearDown();
  }
  static std::string work(const std::string& name) {
    return yv::hostFileName(yv::workDir()) + name;
  }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static int lines() { return Drawing_Counts.highest(yv::kLineClass); }
  // A translated reference's pass at its end: its drawing holds n lines.
  static void referencePass(const std::string& name, int n) {
    yv::test::clearDrawingForFiles();
    yv::test::drawing_fixture::linesOf(n);
    Dxf_Import_State.xrefTranslating = 1;
    Dxf_Import_State.workName = yv::workDir() + name + ".DF3";
  }
  static int loaded(const std::string& store, const std::string& name) {
    yv::test::clearDrawingForFiles();
    int mode = is::kLoad, status = -1;
    std::string s = store, n = name;
    Dxf_Store_Drawing(mode, s, n, status);
    return status;
  }
  std::optional<yv::test::TempDataHome> home_;
};

TEST_F(DxfImportStores, ADrawingSavedByNameLoadsAgain) {
  yv::test::drawing_fixture::linesOf(4);
  int mode = is::kSave, status = -1;
  std::string store = "PLAN.DTA", name = "MODEL";
  Dxf_Store_Drawing(mode, store, name, status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(work("PLAN.DTA")));
  ASSERT_EQ(loaded("PLAN.DTA", "MODEL"), 0);
  EXPECT_EQ(lines(), 4);
  EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())), "MODEL");
}

// Saved or loaded, the drawing in hand is the store's entry: its names and
// the main window's title say so.
TEST_F(DxfImportStores, TheDrawingSavedOrLoadedNamesTheTitle) {
  yv::test::drawing_fixture::linesOf(2);
  int mode = is::kSave, status = -1;
  std::string store = "SITE.DTA", name = "GROUND";
  Dxf_Store_Drawing(mode, store, name, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.nameInStore.view())), "GROUND");
  EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.storePath.view())),
            yv::workDir() + "SITE.DTA");
  EXPECT_NE(yv::mainWindowCaption().find("SITE.DTA - GROUND"), std::string::npos)
      << yv::mainWindowCaption();
  yv::test::drawing_fixture::linesOf(1);
  store = "OTHER.DTA";
  name = "FIRST";
  Dxf_Store_Drawing(mode, store, name, status);
  ASSERT_EQ(loaded("SITE.DTA", "GROUND"), 0);
  EXPECT_NE(yv::mainWindowCaption().find("SITE.DTA - GROUND"), std::string::npos)
      << yv::mainWindowCaption();
  // A load that fails leaves the title of the drawing in hand.
  EXPECT_EQ(loaded("NONE.DTA", "MODEL"), 1);
  EXPECT_EQ(yv::mainWindowCaption().find("NONE"), std::string::npos) << yv::mainWindowCaption();
}

// A reference's pass saves its drawing, but the title stays the user's.
TEST_F(DxfImportStores, AReferenceSavedLeavesTheTitle) {
  yv::test::drawing_fixture::linesOf(2);
  int mode = is::kSave, status = -1;
  std::string store = "HOST.DTA", name = "HOST";
  Dxf_Store_Drawing(mode, store, name, status);
  ASSERT_EQ(status, 0);
  const std::string title = yv::mainWindowCaption();
  Rdwg_Xref_List.entries.resize(1);
  Rdwg_Xref_List.entries[0].state = xl::kWaiting;
  Dxf_Import_State.xrefIndex = 0;
  referencePass("BRACKET", 3);
  Dxf_Save_Xref(status);
  EXPECT_TRUE(fs::exists(work("BRACKET.DTA")));
  EXPECT_EQ(yv::mainWindowCaption(), title);
}

TEST_F(DxfImportStores, AMissingStoreOrDrawingLoadsNothing) {
  EXPECT_EQ(loaded("NONE.DTA", "MODEL"), 1);
  yv::test::drawing_fixture::linesOf(1);
  int mode = is::kSave, status = -1;
  std::string store = "PLAN.DTA", name = "MODEL";
  Dxf_Store_Drawing(mode, store, name, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(loaded("PLAN.DTA", "OTHER"), 1);
}

TEST_F(DxfImportStores, TheNextReferenceBecomesTheImportFile) {
  struct Case {
    const char* file;
    int dwgInput;
  };
  const Case cases[] = {{"/jobs/B.dxf", 0}, {"/jobs/C.DWG", 1}, {"/jobs/D.DXF", 0}};
  for (const Case& c : cases) {
    Dxf_Xref e;
    e.state = xl::kWaiting;
    e.translation = c.file;
    Rdwg_Xref_List.entries = {e};
    int result = 5;
    Dxf_Next_Xref(result);
    EXPECT_EQ(result, 0) << c.file;
    EXPECT_EQ(yv::dxfCurrentImportName(), c.file);
    EXPECT_EQ(Dwg_Input, c.dwgInput) << c.file;
    EXPECT_EQ(Dxf_Import_State.xrefIndex, 0);
    EXPECT_EQ(Dxf_Import_State.xrefPending, 1);
    EXPECT_EQ(xl::fileKey(Dxf_Import_State.workName), xl::fileStem(c.file) + ".DF3");
  }
  Rdwg_Xref_List.entries.clear();
  int result = 0;
  Dxf_Next_Xref(result);
  EXPECT_EQ(result, -2);
}

TEST_F(DxfImportStores, AReferenceIsSavedIntoTheStoreOfItsName) {
  Rdwg_Xref_List.entries.resize(1);
  Rdwg_Xref_List.entries[0].state = xl::kWaiting;
  Dxf_Import_State.xrefIndex = 0;
  referencePass("BRACKET", 3);
  int status = -1;
  Dxf_Save_Xref(status);
  EXPECT_EQ(status, -1) << "a save that went well leaves the status";
  EXPECT_EQ(Rdwg_Xref_List.entries[0].state, xl::kTranslated);
  EXPECT_EQ(Dxf_Import_State.xrefNames, std::vector<std::string>{"BRACKET"});
  EXPECT_EQ(Dxf_Import_State.xrefCount, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "no store there: nothing is asked";
  ASSERT_EQ(loaded("BRACKET.DTA", "BRACKET"), 0);
  EXPECT_EQ(lines(), 3);
  // The same reference again is listed once.
  referencePass("BRACKET", 3);
  int again = 0;
  yv::test::clickInDialog(yv::prompt_form::kOk);
  Dxf_Save_Xref_Drawing(again);
  EXPECT_EQ(Dxf_Import_State.xrefNames.size(), 1u);
}

// The store of the reference's name exists: Yes replaces it, No keeps it as
// it was and the end report says the reference was not saved.
TEST_F(DxfImportStores, AnExistingStoreIsReplacedOnlyAfterAYes) {
  struct Case {
    int button;
    bool replaced;
  };
  const Case cases[] = {{yv::prompt_form::kNo, false}, {yv::prompt_form::kOk, true}};
  for (const Case& c : cases) {
    Dxf_Import_State = {};
    for (const char* k : {".DTA", ".TTA", ".PTA"})
      std::ofstream(work(std::string("GEAR") + k)) << "kept";
    referencePass("GEAR", 2);
    yv::test::clickInDialog(c.button);
    int status = -1;
    Dxf_Save_Xref_Drawing(status);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(status, 0) << c.button;
    EXPECT_EQ(Dxf_Import_State.storeRefused, 0) << "the main drawing's answer is its own";
    ASSERT_GE(Dxf_Import_State.xrefNames.size(), 1u);
    EXPECT_EQ(Dxf_Import_State.xrefNames[0], "GEAR");
    if (c.replaced) {
      EXPECT_EQ(Dxf_Import_State.xrefNames.size(), 1u);
      ASSERT_EQ(loaded("GEAR.DTA", "GEAR"), 0);
      EXPECT_EQ(lines(), 2);
    } else {
      ASSERT_EQ(Dxf_Import_State.xrefNames.size(), 2u);
      EXPECT_NE(Dxf_Import_State.xrefNames[1].find("not saved"), std::string::npos);
      for (const char* k : {".DTA", ".TTA", ".PTA"})
        EXPECT_EQ(contents(work(std::string("GEAR") + k)), "kept") << k;
    }
  }
}

}  // namespace
