// Sound targets: the play options taken out of the name and the current
// drawing's folder put in place of "$$CURDIR$$".
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "links/current_drawing.h"
#include "links/sound_targets.h"

namespace {

using namespace yv::sound_target;

// Each name is padded to 256 characters first, because the options are cut out of a fixed-width
// field in place. The size check after the call catches a result that was shortened instead of
// being filled up again.
TEST(SoundOptions, TheWordsPickTheModeAndTheBracketsThePeriod) {
  const struct {
    const char *name, *path;
    int mode, period;
  } cases[] = {
      {"C:\\SND\\BELL.WAV", "C:\\SND\\BELL.WAV", kOnce, 0},
      {"C:\\SND\\BELL##LOOP[30].WAV", "C:\\SND\\BELL.WAV", kLoop, 30},
      {"BELL##BG NOSTOP.WAV", "BELL.WAV", kBackground, 0},  // BG comes last in the order
      {"BELL##NOSTOP.WAV", "BELL.WAV", kNoStop, 0},
      {"BELL##[X].WAV", "BELL.WAV", kOnce, 0},  // a period that does not read
      {"BELL##LOOP[5.WAV", "BELL.WAV", kLoop, 0},
      {"C:\\SND\\BELL.MP3", "C:\\SND\\BELL.MP3", kNotASound, 0},
      {"FORMAT.COM", "FORMAT.COM", kNotASound, 0},
      {"", "", kNotASound, 0},
  };
  for (const auto& c : cases) {
    std::string name = yv::fixedField(c.name, 256);
    // The period starts at -1, which no row expects, so a call that leaves it unset fails even in
    // the rows that want 0.
    int mode = -1, period = -1;
    Parse_Sound_Options(name, mode, period);
    EXPECT_EQ(yv::usedText(name), c.path) << c.name;
    EXPECT_EQ(name.size(), 256u) << c.name;
    EXPECT_EQ(mode, c.mode) << c.name;
    EXPECT_EQ(period, c.period) << c.name;
  }
}

// The second row shows that more than a text swap is wanted: the joined
// "C:\PLANS\HOUSE\..\DING.WAV" must come out with its parent step resolved, as
// "C:\PLANS\DING.WAV".
TEST(CurdirPlaceholder, TheCurrentFolderTakesItsPlace) {
  const struct {
    const char *folder, *name, *result;
  } cases[] = {
      {"C:\\PLANS\\HOUSE\\", "$$CURDIR$$DING.WAV", "C:\\PLANS\\HOUSE\\DING.WAV"},
      {"C:\\PLANS\\HOUSE\\", "$$CURDIR$$..\\DING.WAV", "C:\\PLANS\\DING.WAV"},
      {"C:\\PLANS\\HOUSE\\", "C:\\SND\\DING.WAV", "C:\\SND\\DING.WAV"},
      {"", "$$CURDIR$$DING.WAV", "DING.WAV"},  // no current folder
  };
  for (const auto& c : cases) {
    yv::setCurrentDrawingFolder(c.folder);
    std::string name = yv::fixedField(c.name, 256);
    Expand_Curdir_Placeholder(name);
    EXPECT_EQ(yv::usedText(name), c.result) << c.name;
    EXPECT_EQ(name.size(), 256u);
  }
  // The folder is program-wide and outlives the test, so it is emptied whatever the last row had
  // set.
  yv::setCurrentDrawingFolder("");
}

}  // namespace
