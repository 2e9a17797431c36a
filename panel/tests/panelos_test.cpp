// The library's entry points called as the viewer calls them, on a data
// model and a view mode of the test's own built from the viewer's class
// definitions, with the dialogs answered through pl::test: the scaling
// panel's sliders and lock, Cancel and the About box; the colour chooser;
// the centring dialog.
#include <GL/osmesa.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "panel/tests/test_models.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/controls.h"
#include "platform/controls/trackbar.h"
#include "platform/dialogs/colour_dialog.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/profile.h"
#include "platform/window/test.h"
#include "platform/window/window.h"
#include "platform/window/message_box.h"
#include "viewer/data_model.h"
#include "viewer/image.h"
#include "viewer/view_mode.h"

namespace {

using vz::CDataModelBase;

// A view mode that keeps its background colour and scale and draws nothing.
class FakeMode : public vz::CViewMode {
 public:
  FakeMode() : CViewMode("MODEL_VIEW_MODE", nullptr) {}
  CViewMode* clone(vz::CDataModel*) const override { return nullptr; }
  void clearFrame() override {}
  void drawScene() override {}
  void readViewOptions() override {}
  int handleEvent(int, double, double, int, int, const int*) override { return 0; }
  vz::Colour4 backgroundColour() override { return colour; }
  void reloadResources() override {}
  void setBackgroundColour(double r, double g, double b, double a) override {
    colour = {r, g, b, a};
    ++colourSets;
  }
  // The channels differ so that a mix-up shows: red 1.0 and green 0.5 are expected in the colour
  // dialog as 255 and 127, blue 0.0 as 0. The alpha of 0.75 has no field in that dialog and must
  // come through a colour choice unchanged.
  vz::Colour4 colour{1.0, 0.5, 0.0, 0.75};
  // Counts the calls of setBackgroundColour, so that a test can tell a colour that was never set
  // from one set again to the same value.
  int colourSets = 0;
};

// A data model holding the fake mode and a profile on the test's INI file.
class FakeModel : public paneltest::StubModel {
 public:
  // Points current at the model's own mode member, so a FakeModel must stay where it was built
  // while the library uses it. Models built on the same INI file share what is stored there, but
  // each starts with a fresh mode.
  explicit FakeModel(const std::string& ini) {
    profile.setup("", ini, "", "");
    current = &mode;
  }
  vz::CProfile* getProfile() override { return &profile; }
  int window() override { return 4242; }

  vz::CProfile profile;
  FakeMode mode;
};

using ModelEntry = bool (*)(CDataModelBase*);
using CentringEntry = bool (*)(int, int*);

// Loads the library anew for every test and reaches it by symbol name alone. Each test gets a
// temporary folder with its own INI file, so kept names and colours cannot pass from one test to
// the next. The dialog answers are process-wide, which is why both SetUp and TearDown reset them.
class PanelosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/panelos-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ini_ = folder_ + "/vuzo3d.ini";
    pl::profileWrite(ini_, "SYSTEM", "window_mode", "1");
    // RTLD_NOW binds every function at load time, so an unresolved symbol fails here with a
    // dlerror text instead of in the middle of a test. RTLD_LOCAL keeps the library's symbols out
    // of the global lookup.
    handle_ = ::dlopen(PANELOS_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << ::dlerror();
  }
  // Runs even when an ASSERT in SetUp has failed, hence the check for a null handle. The
  // error_code overload keeps a failed clean-up from throwing out of the fixture.
  void TearDown() override {
    if (handle_ != nullptr) ::dlclose(handle_);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    pl::test::reset();
  }
  // The caller supplies the function type and nothing compares it with the symbol, so the aliases
  // ModelEntry and CentringEntry must match the library's signatures. An unknown name gives null,
  // which would crash when called.
  template <class Entry>
  Entry entry(const char* name) {
    return reinterpret_cast<Entry>(::dlsym(handle_, name));
  }
  bool scaleBackground(FakeModel& model) {
    return entry<ModelEntry>("Panelo_ScaleBackground")(&model);
  }
  void* handle_ = nullptr;
  std::string folder_, ini_;
};

// The single-precision hundredth the sliders' positions are scaled by.
const double kHundredth = static_cast<double>(0.01f);

// Asks the control itself, so the result is what the user would see and not what the view mode
// holds.
int sliderPos(pl::Window dialog, int id) {
  return static_cast<int>(pl::sendDialogItemMessage(dialog, id, pl::tbm::getPos, 0, 0));
}

// The slider moved to the position and let go.
void letGo(pl::Window dialog, int id, int position) {
  // Setting the position and telling the dialog are two separate messages: the first moves the
  // thumb, the second reports the release to the dialog with the position packed beside the
  // notification code and the slider as the LParam.
  const pl::Window slider = pl::dialogItem(dialog, id);
  pl::sendMessage(slider, pl::tbm::setPos, 1, position);
  pl::sendMessage(dialog, pl::ctl::hScroll, pl::makeWParam(pl::tb::thumbPosition, position),
                  static_cast<pl::LParam>(slider));
}

// The tests read the dialog straight after this call, so they count on the click being handled in
// full before it returns, including any dialog or message box that it opens.
void clickButton(pl::Window dialog, int id) {
  pl::sendMessage(pl::dialogItem(dialog, id), pl::bm::click, 0, 0);
}

TEST_F(PanelosTest, OnlyTheFourEntryPointsAreExported) {
  for (const char* name :
       {"Panelo_ScaleBackground", "Panelo_Output", "Panelo_SetBackGroundColor", "Panelo_CentCtrl"})
    EXPECT_NE(::dlsym(handle_, name), nullptr) << name;
  // The mangled name of panelos::currentMode, a C++ function inside the library. It stands for the
  // internal symbols, which are to stay hidden from the viewer.
  EXPECT_EQ(::dlsym(handle_, "_ZN7panelos11currentModeERN2vz14CDataModelBaseE"), nullptr);
}

TEST_F(PanelosTest, OpeningShowsTheScaleAndTheSlidersLetGoApplyIt) {
  // One slider move and its outcome: the position set, the three scale factors expected in the
  // view mode, and the Y and Z slider positions expected afterwards. Sliders 1004, 1005 and 1006
  // belong to X, Y and Z.
  struct Case {
    const char* name;
    bool lock;
    int slider, position;
    double x, y, z;
    int yPos, zPos;
  };
  // Slightly less than 0.5: 0.01f widened to double is about 0.00999999978, and 50 times that is
  // about 0.49999998882. Times 100 this is 49.9999989, which cuts down to 49, the position the
  // locked sliders are expected to show.
  const double half = 50 * kHundredth;
  const Case cases[] = {
      {"X alone", false, 1004, 50, half, 1, 1, 100, 100},
      {"Y alone", false, 1005, 30, 1, 30 * kHundredth, 1, 30, 100},
      {"Z alone", false, 1006, 0, 1, 1, 0, 100, 0},
      {"X with the lock", true, 1004, 50, half, half, half, 49, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new model for each case, so every scale factor starts at 1 and the previous case's slider
    // move is forgotten.
    FakeModel model(ini_);
    int opened[3] = {}, after[3] = {};
    std::string shownX, shownOne;
    // The answer is queued before the entry point is called, because that call does not return
    // until the panel closes. The lambda may hold locals by reference for the same reason: it runs
    // while they are still alive.
    pl::test::answerDialog([&](pl::Window d) {
      for (int k = 0; k < 3; ++k) opened[k] = sliderPos(d, 1004 + k);
      shownOne = pl::dialogItemText(d, 1000);
      // The lock has to be on before the slider moves; with it on, the X move is expected to carry
      // Y and Z along.
      if (c.lock) clickButton(d, 1010);
      letGo(d, c.slider, c.position);
      for (int k = 0; k < 3; ++k) after[k] = sliderPos(d, 1004 + k);
      shownX = pl::dialogItemText(d, 1000);
      clickButton(d, 1);
    });
    EXPECT_TRUE(scaleBackground(model));
    EXPECT_EQ(opened[0], 100);
    EXPECT_EQ(opened[2], 100);
    EXPECT_EQ(shownOne, "1");
    const double* scale = model.mode.backgroundScale().scale;
    EXPECT_EQ(scale[0], c.x);
    EXPECT_EQ(scale[1], c.y);
    EXPECT_EQ(scale[2], c.z);
    EXPECT_EQ(after[1], c.yPos);
    EXPECT_EQ(after[2], c.zPos);
    // The text is rounded where the slider position is cut: 0.49999998882 is shown as 0.5 although
    // the locked sliders stand at 49. Moving Y or Z without the lock leaves X's text at 1.
    EXPECT_EQ(shownX, c.slider == 1004 ? "0.5" : "1");
    ASSERT_EQ(pl::test::shownDialogs().size(), 1u);
    EXPECT_EQ(pl::test::shownDialogs()[0].title, "Scaling Contral Panel");
    EXPECT_EQ(pl::test::shownDialogs()[0].result, 1);
    // Clears the record of shown dialogs; without this the next case would find two entries where
    // it expects one.
    pl::test::resetDialogs();
  }
}

TEST_F(PanelosTest, TheLockedScaleReopensAtItsSliderPositions) {
  FakeModel model(ini_);
  pl::test::answerDialog([](pl::Window d) {
    clickButton(d, 1010);
    letGo(d, 1004, 50);
    clickButton(d, 1);
  });
  scaleBackground(model);
  // The exact product of 50 and 0.01f widened to double. The comparison is exact on purpose:
  // multiplying by the double 0.01 would give 0.5 and fail here, and so change the positions at
  // the next opening.
  EXPECT_EQ(model.mode.backgroundScale().scale[1], 0.4999999888241291);
  int positions[3] = {};
  bool yEnabled = true;
  pl::test::answerDialog([&](pl::Window d) {
    // Read before anything is clicked. The X slider was let go at 50 the first time, yet it
    // reopens at 49 like the others, since its position now comes from the stored scale.
    for (int k = 0; k < 3; ++k) positions[k] = sliderPos(d, 1004 + k);
    yEnabled = pl::isEnabled(pl::dialogItem(d, 1005));
    clickButton(d, 1);
  });
  scaleBackground(model);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(positions[k], 49);
  // The lock is off at every opening.
  EXPECT_TRUE(yEnabled);
}

TEST_F(PanelosTest, TheLockOffEnablesYAndZAgain) {
  FakeModel model(ini_);
  // Both flags start at the value that fails the test, so an answer that never ran could not pass.
  bool lockedY = true, unlockedY = false;
  pl::test::answerDialog([&](pl::Window d) {
    clickButton(d, 1010);
    // Joined with "or" so that one control left enabled is enough to fail; the check after
    // unlocking uses "and", so both must be back.
    lockedY = pl::isEnabled(pl::dialogItem(d, 1005)) || pl::isEnabled(pl::dialogItem(d, 1002));
    clickButton(d, 1010);
    unlockedY = pl::isEnabled(pl::dialogItem(d, 1005)) && pl::isEnabled(pl::dialogItem(d, 1002));
    letGo(d, 1005, 70);
    clickButton(d, 1);
  });
  scaleBackground(model);
  EXPECT_FALSE(lockedY);
  EXPECT_TRUE(unlockedY);
  EXPECT_EQ(model.mode.backgroundScale().scale[1], 70 * kHundredth);
  // With the lock off again, moving Y must leave X alone.
  EXPECT_EQ(model.mode.backgroundScale().scale[0], 1.0);
}

TEST_F(PanelosTest, CancelPutsTheScaleAtOpeningBack) {
  FakeModel model(ini_);
  // Points at the mode's live scale, not at a copy: the values written here are what the panel
  // opens with, and later reads through it see the panel's changes.
  double* scale = model.mode.backgroundScale().scale;
  // Neither value is the default of 1, so a Cancel that merely reset the scale would be caught. Z
  // is left at 1 to check that case too.
  scale[0] = 0.25;
  scale[1] = 2.0;
  double whileOpen = 0;
  pl::test::answerDialog([&](pl::Window d) {
    letGo(d, 1004, 80);
    letGo(d, 1006, 10);
    // Taken while the panel is still open: the slider writes to the mode at once, so Cancel has to
    // put the old factors back and cannot simply discard an edit.
    whileOpen = scale[0];
    clickButton(d, 2);
  });
  scaleBackground(model);
  EXPECT_EQ(whileOpen, 80 * kHundredth);
  EXPECT_EQ(scale[0], 0.25);
  EXPECT_EQ(scale[1], 2.0);
  EXPECT_EQ(scale[2], 1.0);
  EXPECT_EQ(pl::test::shownDialogs()[0].result, 2);
}

TEST_F(PanelosTest, TheAboutBoxOpensFromTheScalingPanel) {
  FakeModel model(ini_);
  pl::test::answerDialog([](pl::Window d) {
    // Queued from inside the first answer, ahead of the click that opens the About box, because
    // that click returns only once the box has been answered and closed.
    pl::test::answerDialogButton(1);
    clickButton(d, 57664);
    clickButton(d, 1);
  });
  scaleBackground(model);
  // The record is in order of opening, not of closing: the scaling panel comes first although
  // About ends before it.
  const auto shown = pl::test::shownDialogs();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].title, "About");
  EXPECT_EQ(shown[1].result, 1);
  EXPECT_EQ(shown[0].result, 1);
}

TEST_F(PanelosTest, TheColourDialogStartsFromTheBackgroundAndOkStoresTheChoice) {
  FakeModel model(ini_);
  // -1 is no colour value, so a field that was never read stands out, even for blue, where 0 is
  // expected.
  int start[3] = {-1, -1, -1};
  pl::test::answerDialog([&](pl::Window d) {
    bool ok = false;
    start[0] = pl::dialogItemInt(d, pl::colourDialogId::red, ok);
    start[1] = pl::dialogItemInt(d, pl::colourDialogId::green, ok);
    start[2] = pl::dialogItemInt(d, pl::colourDialogId::blue, ok);
    clickButton(d, 2);
  });
  EXPECT_TRUE(entry<ModelEntry>("Panelo_SetBackGroundColor")(&model));
  EXPECT_EQ(start[0], 255);
  // 0.5 times 255 is 127.5, which is cut to 127 and not rounded to 128.
  EXPECT_EQ(start[1], 127);
  EXPECT_EQ(start[2], 0);
  // Cancel changed nothing.
  EXPECT_EQ(model.mode.colourSets, 0);
  // The fallback "none" comes back only if the key is absent, so this shows that Cancel wrote
  // nothing to the INI file.
  EXPECT_EQ(pl::profileGetString(ini_, "SYSTEM", "background_color", "none"), "none");

  pl::test::answerColourDialog(pl::rgb(255, 128, 0));
  entry<ModelEntry>("Panelo_SetBackGroundColor")(&model);
  // The expected value repeats the single-precision step: 1.0f / 255.0f is slightly too large, and
  // 255 times it is about 1.00000006, so an exact comparison with 1.0 would fail.
  EXPECT_EQ(model.mode.colour.red, 255 * static_cast<double>(1.0f / 255.0f));
  EXPECT_NEAR(model.mode.colour.green, 0.50196, 1e-5);
  EXPECT_EQ(model.mode.colour.blue, 0.0);
  // The chooser gives red, green and blue only, so the mode's earlier alpha has to be passed back
  // with them.
  EXPECT_EQ(model.mode.colour.alpha, 0.75);
  // Six decimals hide the excess in red, 1.00000006 becoming 1.000000; green is 128 / 255, written
  // as 0.501961.
  EXPECT_EQ(pl::profileGetString(ini_, "SYSTEM", "background_color", ""),
            "1.000000, 0.501961, 0.000000");
}

TEST_F(PanelosTest, TheCentringDialogEditsTheThreeInts) {
  struct Case {
    const char* name;
    // X and Y are flags of 0 or 1. The third int holds two things: 0 for Z not centred, 1 for
    // Middle, 2 for Bottom.
    int in[3];
    std::vector<int> clicks;  // boxes and buttons clicked before the end
    int end;                  // 1 OK, 2 Cancel
    int out[3];
  };
  const Case cases[] = {
      {"OK without a change gives back what came in", {1, 0, 2}, {}, 1, {1, 0, 2}},
      {"Middle", {0, 1, 1}, {}, 1, {0, 1, 1}},
      {"Z unchecked", {1, 1, 2}, {1019}, 1, {1, 1, 0}},
      {"Z checked chooses Middle", {0, 0, 0}, {1019}, 1, {0, 0, 1}},
      {"Bottom chosen", {0, 0, 1}, {1021}, 1, {0, 0, 2}},
      {"X and Y ticked", {0, 0, 0}, {1017, 1018}, 1, {1, 1, 0}},
      {"Cancel changes nothing", {1, 0, 2}, {1017, 1019}, 2, {1, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The entry point edits its array in place, so each case works on a copy and keeps its input
    // for the comparisons below.
    int settings[3] = {c.in[0], c.in[1], c.in[2]};
    bool checks[3] = {}, middle = false, bottom = false, enabledAtOpening = false;
    pl::test::answerDialog([&](pl::Window d) {
      // Boxes 1017, 1018 and 1019 are X, Y and Z; 1020 and 1021 are the Middle and Bottom buttons.
      // All are read before the clicks, to see how the dialog translated the ints at opening.
      for (int k = 0; k < 3; ++k) checks[k] = pl::isDialogButtonChecked(d, 1017 + k) == 1;
      middle = pl::isDialogButtonChecked(d, 1020) == 1;
      bottom = pl::isDialogButtonChecked(d, 1021) == 1;
      enabledAtOpening = pl::isEnabled(pl::dialogItem(d, 1020));
      // The clicks toggle the boxes. For {1, 1, 2} a click on 1019 turns Z off, and OK must then
      // give 0 for the third int although Bottom had been chosen.
      for (int id : c.clicks) clickButton(d, id);
      clickButton(d, c.end);
    });
    EXPECT_TRUE(entry<CentringEntry>("Panelo_CentCtrl")(0, settings));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(checks[k], c.in[k] != 0) << k;
    // Middle is chosen at opening even when Z is 0 and the button is disabled. That is why ticking
    // Z in {0, 0, 0} ends as {0, 0, 1} without a further click.
    EXPECT_EQ(middle, c.in[2] != 2);
    EXPECT_EQ(bottom, c.in[2] == 2);
    // Middle and Bottom are there only for a centred Z.
    EXPECT_EQ(enabledAtOpening, c.in[2] != 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(settings[k], c.out[k]) << k;
    EXPECT_EQ(pl::test::shownDialogs().back().title, "Centralizing Contral Dialog");
    pl::test::resetDialogs();
  }
}

TEST_F(PanelosTest, ZEnablesMiddleAndBottom) {
  int settings[3] = {0, 0, 0};
  // Each flag starts opposite to what is expected, so the test fails if the dialog is never
  // answered.
  bool before = true, after = false, afterOff = true;
  pl::test::answerDialog([&](pl::Window d) {
    before = pl::isEnabled(pl::dialogItem(d, 1021));
    clickButton(d, 1019);
    after = pl::isEnabled(pl::dialogItem(d, 1021)) && pl::isEnabled(pl::dialogItem(d, 1020));
    // The second click turns Z off, and the buttons must follow within the same opening, not only
    // when the dialog is built.
    clickButton(d, 1019);
    afterOff = pl::isEnabled(pl::dialogItem(d, 1020));
    clickButton(d, 2);
  });
  entry<CentringEntry>("Panelo_CentCtrl")(0, settings);
  EXPECT_FALSE(before);
  EXPECT_TRUE(after);
  EXPECT_FALSE(afterOff);
}

// The output panel run through its entry point, answered as a user would.
class OutputPanelTest : public PanelosTest {
 protected:
  bool output(FakeModel& model) { return entry<ModelEntry>("Panelo_Output")(&model); }
  // A GL context of the test's own standing for the viewer's window.
  void makeWindowContext() {
    // An off-screen RGBA context with a 24-bit depth and an 8-bit stencil buffer, no accumulation
    // buffer and no sharing with another context.
    context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
    ASSERT_NE(context_, nullptr);
    // OSMesa draws into this memory for as long as the context is current, so it is a member and
    // not a local. At 64 x 64 it is far smaller than the pictures made, whose proportions come
    // from the mode's window size instead.
    buffer_.assign(64 * 64 * 4, 0);
    ASSERT_TRUE(OSMesaMakeCurrent(context_, buffer_.data(), GL_UNSIGNED_BYTE, 64, 64));
  }
  void TearDown() override {
    // The context is released before it is destroyed, and both happen before the base class
    // unloads the library. Tests that never made a context skip this.
    if (context_ != nullptr) {
      OSMesaMakeCurrent(nullptr, nullptr, 0, 0, 0);
      OSMesaDestroyContext(context_);
    }
    PanelosTest::TearDown();
  }
  // The fallback "(none)" tells a key that was never written from one that holds a value.
  std::string iniValue(const char* key) {
    return pl::profileGetString(ini_, "SYSTEM", key, "(none)");
  }
  OSMesaContext context_ = nullptr;
  std::vector<unsigned char> buffer_;
};

TEST_F(OutputPanelTest, OpensWithTheMemoryTheDefaultPrintQualityNeedsAndCloses) {
  struct Case {
    const char* printQuality;  // null: no key
    const char* message;
  } cases[] = {
      {nullptr, "Default output is full size A4 paper on 300DPI, which need 36M memory"},
      {"5", "Default output is full size A4 paper on 300DPI, which need 20M memory"},
      {"0", "Default output is full size A4 paper on 300DPI, which need 0M memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printQuality != nullptr ? c.printQuality : "none");
    // The cases share one INI file and nothing removes the key, so the case without it has to come
    // first. The expected amounts fit four bytes for each pixel of a print quality counted in
    // megapixels: 5 gives 20M and 0 gives 0M.
    if (c.printQuality != nullptr)
      pl::profileWrite(ini_, "SYSTEM", "print_quality", c.printQuality);
    FakeModel model(ini_);
    std::string shown;
    pl::test::answerDialog([&](pl::Window d) {
      shown = pl::dialogItemText(d, 1016);
      clickButton(d, 1);
    });
    EXPECT_TRUE(output(model));
    EXPECT_EQ(shown, c.message);
    ASSERT_EQ(pl::test::shownDialogs().size(), 1u);
    EXPECT_EQ(pl::test::shownDialogs()[0].title, "Vuzo 3D output control panel");
    EXPECT_EQ(pl::test::shownDialogs()[0].result, 1);
    pl::test::resetDialogs();
  }
}

TEST_F(OutputPanelTest, EscLeavesThePanelOpenAndTheCloseBoxEndsIt) {
  FakeModel model(ini_);
  bool openAfterEsc = false;
  pl::test::answerDialog([&](pl::Window d) {
    // Sends command 2, the Cancel id that Esc stands for. The panel must ignore it, so the test
    // then needs the close message to end the dialog, which gives its own result of 201.
    pl::sendMessage(d, pl::msg::command, 2, 0);
    openAfterEsc = pl::isWindow(d);
    pl::sendMessage(d, pl::msg::close, 0, 0);
  });
  EXPECT_TRUE(output(model));
  EXPECT_TRUE(openAfterEsc);
  ASSERT_EQ(pl::test::shownDialogs().size(), 1u);
  EXPECT_EQ(pl::test::shownDialogs()[0].result, 201);
}

TEST_F(OutputPanelTest, SaveJpgWritesThePictureAndKeepsItsName) {
  makeWindowContext();
  const std::string file = folder_ + "/view.jpg";
  pl::profileWrite(ini_, "SYSTEM", "default_jpg_file", file);
  FakeModel model(ini_);
  model.mode.setWindowSize(800, 600);
  std::string proposed;
  // Answers are taken in the order in which the dialogs open: this one for the panel, the next for
  // the picture set-up dialog that button 2003 brings up before its click returns.
  pl::test::answerDialog([&](pl::Window d) {
    clickButton(d, 2003);
    clickButton(d, 1);
  });
  pl::test::answerDialog([&](pl::Window d) {
    proposed = pl::dialogItemText(d, 2028);
    clickButton(d, 1);
  });
  EXPECT_TRUE(output(model));
  EXPECT_EQ(proposed, file);
  vz::CJpegImage image;
  // Fatal on purpose: the sizes below mean nothing if the file could not be read back.
  ASSERT_EQ(image.readJpegFile(file), "");
  // 3 megapixels, 1999 x 1499, fitted to the 4:3 window.
  EXPECT_EQ(image.width(), 1968);
  // The width is 41 steps of 48, the most that fit into 1999. The height is one less than three
  // quarters of 1968, which is 1476.
  EXPECT_EQ(image.height(), 1475);
  EXPECT_EQ(iniValue("default_jpg_file"), file);
  EXPECT_TRUE(pl::test::shownMessageBoxes().empty());
}

TEST_F(OutputPanelTest, WithoutAKeptNameSaveJpgProposesDefaultJpgAtHome) {
  // The value is copied into home before HOME is changed, since setenv may invalidate the pointer;
  // afterwards saved only tells whether the variable was set.
  const char* saved = std::getenv("HOME");
  const std::string home = saved != nullptr ? saved : "";
  ::setenv("HOME", folder_.c_str(), 1);
  FakeModel model(ini_);
  std::string proposed;
  pl::test::answerDialog([&](pl::Window d) {
    clickButton(d, 2003);
    clickButton(d, 1);
  });
  pl::test::answerDialog([&](pl::Window d) {
    proposed = pl::dialogItemText(d, 2028);
    // Cancel in the set-up dialog, so the proposal is seen but must not be stored as the kept
    // name.
    clickButton(d, 2);
  });
  // Not fatal, so that a failure still reaches the lines that put HOME back for the tests that
  // follow.
  EXPECT_TRUE(output(model));
  if (saved != nullptr)
    ::setenv("HOME", home.c_str(), 1);
  else
    ::unsetenv("HOME");
  EXPECT_EQ(proposed, folder_ + "/default.jpg");
  EXPECT_EQ(iniValue("default_jpg_file"), "(none)");
}

TEST_F(OutputPanelTest, APictureThatCannotBeMadeOrWrittenIsReportedAndTheNameNotKept) {
  struct Case {
    bool context;
    const char* file;  // in the test's folder
    const char* reported;
  } cases[] = {
      {false, "/view.jpg", "no OpenGL context is current"},
      {true, "/folder", "can't open"},  // a name that is a folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The context stays current for the rest of the test, so the case that needs none has to run
    // before this one.
    if (c.context && context_ == nullptr) makeWindowContext();
    const std::string file = folder_ + c.file;
    // A folder already bears the name the picture is to be written under, so rendering succeeds
    // and opening the file is what fails.
    if (c.context) std::filesystem::create_directory(folder_ + "/folder");
    FakeModel model(ini_);
    model.mode.setWindowSize(800, 600);
    std::string message;
    pl::test::answerDialog([&](pl::Window d) {
      clickButton(d, 2003);
      // Read after the click has returned, by which time the set-up dialog and the message box
      // have both been answered.
      message = pl::dialogItemText(d, 1016);
      clickButton(d, 1);
    });
    pl::test::answerDialog([&](pl::Window d) {
      // Replaces the proposed name, so the outcome does not depend on the home folder of whoever
      // runs the test.
      pl::setDialogItemText(d, 2028, file);
      clickButton(d, 1);
    });
    pl::test::answerMessageBox(pl::id::ok);
    EXPECT_TRUE(output(model));
    const auto boxes = pl::test::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Save JPG");
    EXPECT_NE(boxes[0].text.find(c.reported), std::string::npos) << boxes[0].text;
    EXPECT_NE(message.find(c.reported), std::string::npos) << message;
    EXPECT_EQ(iniValue("default_jpg_file"), "(none)");
    // Resets everything and not just the dialogs: the message boxes are recorded too, and the next
    // case again expects exactly one.
    pl::test::reset();
  }
}

// The panel starts from the default printer's A4 page in landscape; Print
// Setup's printer, page and margins stay for the panel's next commands, and a
// cancelled Print Setup changes nothing, not even the message.
TEST_F(OutputPanelTest, PrintSetupChoosesThePageAndCancelKeepsIt) {
  namespace pid = pl::printDialogId;
  FakeModel model(ini_);
  std::vector<std::string> messages;
  bool startedLandscape = false, reopenedPortrait = false;
  std::string startPaper, reopenedPaper, startMargin, reopenedMargin;
  pl::test::answerDialog([&](pl::Window d) {
    // Print Setup is opened three times within one run of the panel, because its choices are kept
    // between the panel's commands. The three answers below serve these clicks in turn: OK
    // unchanged, OK with a new page, Cancel.
    clickButton(d, 2000);
    messages.push_back(pl::dialogItemText(d, 1016));
    clickButton(d, 2000);
    messages.push_back(pl::dialogItemText(d, 1016));
    clickButton(d, 2000);
    messages.push_back(pl::dialogItemText(d, 1016));
    clickButton(d, 1);
  });
  pl::test::answerDialog([&](pl::Window d) {
    startedLandscape = pl::isDialogButtonChecked(d, pid::landscape);
    startPaper = pl::dialogItemText(d, pid::paper);
    clickButton(d, pid::ok);
  });
  pl::test::answerDialog([&](pl::Window d) {
    // The start index of -1 makes the search cover the whole list from its first entry.
    pl::sendMessage(pl::dialogItem(d, pid::paper), pl::cb::selectString,
                    static_cast<pl::WParam>(-1), reinterpret_cast<pl::LParam>("A3"));
    pl::checkRadioButton(d, pid::portrait, pid::landscape, pid::portrait);
    startMargin = pl::dialogItemText(d, pid::marginLeft);
    // 25.4 mm left and right: 600 pixels of the 7017 across.
    pl::setDialogItemText(d, pid::marginLeft, "25.4");
    pl::setDialogItemText(d, pid::marginRight, "25.4");
    clickButton(d, pid::ok);
  });
  pl::test::answerDialog([&](pl::Window d) {
    // Read before Cancel: the third opening must show what the second one stored.
    reopenedPortrait = pl::isDialogButtonChecked(d, pid::portrait);
    reopenedPaper = pl::dialogItemText(d, pid::paper);
    reopenedMargin = pl::dialogItemText(d, pid::marginRight);
    clickButton(d, pid::cancel);
  });
  EXPECT_TRUE(output(model));
  EXPECT_TRUE(startedLandscape);
  EXPECT_EQ(startPaper, "A4");
  EXPECT_TRUE(reopenedPortrait);
  EXPECT_EQ(reopenedPaper, "A3");
  EXPECT_EQ(startMargin, "0");
  EXPECT_EQ(reopenedMargin, "25.4");
  const std::string opening =
      "Default output is full size A4 paper on 300DPI, which need 36M memory,\n"
      "current page setup need at least ";
  // The PostScript file printer's sheets at 600 dots per inch, all printable:
  // A4 in landscape 7017 x 4958 pixels, A3 upright 7017 x 9925 less the
  // margins: 5817 x 9925.
  ASSERT_EQ(messages.size(), 3u);
  // 7017 x 4958 pixels at four bytes each are 139,161,144 bytes, shown in units of a million as
  // 139.16M.
  EXPECT_EQ(messages[0], opening + "139.16M memory");
  // 5817 x 9925 x 4 is 230,934,900. The margins of 25.4 mm are an inch each, 600 pixels on either
  // side, which takes 7017 down to 5817.
  EXPECT_EQ(messages[1], opening + "230.93M memory");
  EXPECT_EQ(messages[2], messages[1]) << "a cancelled Print Setup changes nothing";
}

// Print asks for the printer and pages, then tells the memory of the picture
// fitted to the page in the view's proportions; a page of more than 50
// million pixels asks first, and declining it prints about print quality
// megapixels. Each Print to File dialog is cancelled, which prints nothing
// and renders nothing.
TEST_F(OutputPanelTest, PrintTellsThePicturesMemoryAndAsksBeforeALargePage) {
  namespace pid = pl::printDialogId;
  FakeModel model(ini_);
  model.mode.setWindowSize(800, 600);
  std::vector<std::string> messages;
  pl::test::answerDialog([&](pl::Window d) {
    // Print on A4, Print Setup to A2, then Print three times on A2: notice accepted, notice
    // declined, print dialog cancelled. The text after each command is kept, so messages[1]
    // belongs to Print Setup and the others to Print.
    for (int command : {2002, 2000, 2002, 2002, 2002}) {
      clickButton(d, command);
      messages.push_back(pl::dialogItemText(d, 1016));
    }
    clickButton(d, 1);
  });
  // From here the answers stand in the order in which the panel asks. This pair is the first
  // Print: the printer is accepted, then the Print to File dialog is cancelled with button 2.
  pl::test::answerPrintDialog("PostScript file", 1);
  pl::test::answerDialogButton(2);
  pl::test::answerDialog([&](pl::Window d) {
    pl::sendMessage(pl::dialogItem(d, pid::paper), pl::cb::selectString,
                    static_cast<pl::WParam>(-1), reinterpret_cast<pl::LParam>("A2"));
    clickButton(d, pid::ok);
  });
  // A range of 0 to 0 is accepted.
  pl::test::answerDialog([&](pl::Window d) {
    pl::checkRadioButton(d, pid::all, pid::selection, pid::pages);
    pl::setDialogItemInt(d, pid::from, 0);
    pl::setDialogItemInt(d, pid::to, 0);
    clickButton(d, pid::ok);
  });
  // A2 in landscape has 14033 x 9925, about 139 million pixels, well over the limit of 50 million.
  // A4 with its 34.8 million stays below it, so the first Print queues no answer here.
  pl::test::answerMessageBox(pl::id::yes);
  pl::test::answerDialogButton(2);
  pl::test::answerPrintDialog("PostScript file", 1);
  pl::test::answerMessageBox(pl::id::no);
  pl::test::answerDialogButton(2);
  pl::test::answerDialog([&](pl::Window d) { clickButton(d, pid::cancel); });
  EXPECT_TRUE(output(model));
  const std::string opening =
      "Default output is full size A4 paper on 300DPI, which need 36M memory,\n"
      "current page setup need at least ";
  const std::string pending = "M memory";
  // A4 in landscape, 7017 x 4958 pixels: 6576 x 4931 at 4:3 in widths of
  // 48, no notice. A2 in landscape, 14033 x 9925: 13200 x 9899 when the
  // notice is answered Yes; 3456 x 2591 (3463 x 2597 asked) when declined.
  ASSERT_EQ(messages.size(), 5u);
  // 6576 x 4931 x 4 is 129,705,024. This is less than the 139.16M of the whole A4 page, because
  // the picture is narrowed to the view's 4:3.
  EXPECT_EQ(messages[0], opening + "129.71" + pending);
  EXPECT_EQ(messages[2], opening + "522.67" + pending);
  // 3456 x 2591 x 4 is 35,817,984. No print quality is set here, so the declined notice leads to
  // the default's picture, near the 36M named in the opening text.
  EXPECT_EQ(messages[3], opening + "35.82" + pending);
  EXPECT_EQ(messages[4], messages[3]) << "a cancelled Print changes nothing";
  const auto boxes = pl::test::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 2u) << "only the A2 page asks; a cancelled file is no failure";
  for (const auto& box : boxes) {
    EXPECT_EQ(box.caption, "Courtesy notice");
    EXPECT_EQ(box.text,
              "Higher resolution output might run out of memory.\nWould you still continue to use "
              "this resolution?");
  }
}

// A print that cannot start is said in the text field and a message box,
// and nothing is rendered: a file the system lets nobody create.
// Without a picture (no GL context is current) Print and Print Preview
// stop: the text field says why, no page is written and no preview shown,
// and the panel stays.
TEST_F(OutputPanelTest, PrintAndPreviewStopWhenTheViewCannotBeRendered) {
  // Both commands need a rendered picture. No test context is made here, so rendering is the step
  // that fails.
  struct Case {
    int button;
    const char* name;
  } cases[] = {{2002, "Print"}, {2001, "Print Preview"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeModel model(ini_);
    model.mode.setWindowSize(800, 600);
    const std::string file = folder_ + "/page.ps";
    std::string message;
    bool panelShown = false, previewShown = false;
    pl::test::answerDialog([&](pl::Window d) {
      clickButton(d, c.button);
      message = pl::dialogItemText(d, 1016);
      // Looked at from inside the answer, while the panel is still running; once output returns
      // the window is gone. The search for a preview window has to happen here for the same
      // reason.
      panelShown = pl::isVisible(d);
      for (const pl::Window w : pl::topLevelWindows())
        previewShown = previewShown || pl::windowText(w) == "Vuzo3D print preview";
      clickButton(d, 1);
    });
    // Queued for both cases; the reset at the end of the loop drops whatever a case leaves unused.
    pl::test::answerPrintDialog("PostScript file", 1);
    pl::test::answerFileDialog(file);
    EXPECT_TRUE(output(model));
    EXPECT_NE(message.find("no OpenGL context is current"), std::string::npos) << message;
    EXPECT_TRUE(panelShown);
    EXPECT_FALSE(previewShown);
    EXPECT_FALSE(std::filesystem::exists(file)) << "the print job is dropped";
    pl::test::reset();
  }
}

TEST_F(OutputPanelTest, APrintThatCannotStartIsReported) {
  FakeModel model(ini_);
  model.mode.setWindowSize(800, 600);
  std::string message;
  pl::test::answerDialog([&](pl::Window d) {
    clickButton(d, 2002);
    message = pl::dialogItemText(d, 1016);
    clickButton(d, 1);
  });
  pl::test::answerPrintDialog("PostScript file", 1);
  // /proc takes no new files from any user, root included, so the failure does not depend on who
  // runs the test.
  pl::test::answerFileDialog("/proc/no-such-page.ps");
  EXPECT_TRUE(output(model));
  const auto boxes = pl::test::shownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Print");
  // rfind with position 0 tests for a prefix. No GL context is current here either, yet the text
  // speaks of writing, which shows that the job is started before the view is rendered.
  EXPECT_EQ(boxes[0].text.rfind("Vuzo3D printing could not be printed: Cannot write ", 0), 0u)
      << boxes[0].text;
  EXPECT_NE(message.find(boxes[0].text), std::string::npos) << message;
  EXPECT_EQ(model.mode.colourSets, 0) << "nothing was rendered";
}

}  // namespace
