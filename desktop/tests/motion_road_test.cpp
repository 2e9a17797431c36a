// Draw > Animations > Moving Parts on a desktop with [Miscellaneous]
// LINKAGE on, which gives the keyframe editor its motion choices: two
// symbols typed in with Symbol > Add > Keyboard Add; the animation dialog's
// keyframe editor button, the follower clicked, "attached to a symbol"
// taken from the editor's list, the followed symbol clicked and the follow
// options taken as offered; the right button ends the editor and Escape
// the animation dialog. The drawing saved as a sub-drawing holds the
// follower's motion record: the marker and a kind 6 record naming the
// followed symbol.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop/tests/desktop_fixture.h"
#include "platform/profile.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "motion";
constexpr pl::Point kFollower{300, 500}, kFollowed{700, 500};
// The editor's list has the keyboard on its Cancel button: seven Tabs go
// round to its seventh entry, attached to another symbol.
constexpr const char* kAttachedEntry = "Tab Tab Tab Tab Tab Tab Tab space";

class Motion_Road : public Desktop_Test {
 protected:
  void clickAt(pl::Point p, int button = 1) { clickInDrawing(p.x, p.y, button); }
  void typeSymbol(const char* text, pl::Point at) {
    Desktop_Session& s = session();
    auto before = s.windows();
    choose("Symbol > Add > Keyboard Add");
    ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {text}, "the symbol's text"));
    before = s.windows();
    clickAt(at);
    ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"!"}, "the end of the placing"));
    ASSERT_NO_FATAL_FAILURE(expectAnswering("Symbol > Add > Keyboard Add"));
  }
  // Every byte of the stores saved in the work folder.
  std::string storeBytes() {
    std::string all;
    for (const char* folder : {"/home", "/cwd"}) {
      std::error_code ec;
      for (const auto& e : fs::recursive_directory_iterator(session().workFolder() + folder, ec)) {
        std::string name = e.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name.rfind(kStoreName, 0) != 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        all += text.str();
      }
    }
    return all;
  }
};

TEST_F(Motion_Road, TheKeyframeEditorAttachesASymbolToAnother) {
  {
    const std::string ini = mainIniFile(session());
    ASSERT_NE(ini, "") << "no YORVANE.INI under " << session().workFolder();
    ASSERT_TRUE(pl::profileWrite(ini, "Miscellaneous", "LINKAGE", "1"));
    // The setting is read once at start-up.
    ASSERT_EQ(session().restartKeepingWorkFolder(), "");
  }
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(typeSymbol("S", kFollower));
  ASSERT_NO_FATAL_FAILURE(typeSymbol("F", kFollowed));

  auto before = s.windows();
  choose("Draw > Animations > Moving Parts");
  const Shown_Window dialog = nextWindow(before);
  ASSERT_NE(dialog.id, 0u) << "no animation dialog; screenshot " << s.saveScreenshot("no_dialog");
  before.push_back(dialog);
  // The keyboard starts on the dialog's first item, the keyframe editor.
  s.keys("space");
  s.settle();
  clickAt(kFollower);
  ASSERT_NO_FATAL_FAILURE(pressInList(before, kAttachedEntry, "the editor's choices"));
  clickAt(kFollowed);
  ASSERT_NO_FATAL_FAILURE(enterOn(before, "the follow options"));
  endCommand();
  s.keys("Escape");
  s.settle();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Draw > Animations > Moving Parts"));

  before = s.windows();
  choose("File > Save As > Sub-Drawing");
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {kStoreName, "", "", ""}, "Save As"));
  ASSERT_NO_FATAL_FAILURE(expectAnswering("File > Save As > Sub-Drawing"));
  const std::string bytes = storeBytes();
  EXPECT_NE(bytes.find("Anirfs"), std::string::npos) << "no motion marker saved";
  // Kind 6, the followed symbol (the second), no curve, no switches.
  EXPECT_NE(bytes.find(" 6     2     0     0"), std::string::npos) << "no kind 6 record saved";
}

}  // namespace
}  // namespace desktop
