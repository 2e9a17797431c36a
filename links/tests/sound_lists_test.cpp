// Sound lists (RQS_ files): up to 40 sounds kept, missing ones skipped
// after their message, a damaged list named and nothing played; and the
// sound timer's pick of the next one.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "links/link_target_records.h"
#include "links/link_targets.h"
#include "links/sound_targets.h"
#include "links/tests/link_target_fixture.h"

namespace {

class SoundLists : public linktest::Link_Target_Folders {};

TEST_F(SoundLists, FortyOfTheFoundSoundsAreKeptWithTheirOptions) {
  std::string list;
  for (int i = 0; i < 45; ++i) {
    const std::string name = "SND/S" + std::to_string(i) + ".WAV";
    if (i != 3) write("work/" + name, "RIFF");  // S3 is missing
    list += "snd\\s" + std::to_string(i) + (i == 0 ? "##LOOP[20]" : "") + ".wav\n";
  }
  list.insert(list.find("snd\\s5"), "NOTES.TXT\n");  // not a sound: passed over
  write("work/RQS_BELLS.TXT", list);
  Show_Text_Target("RQS_BELLS.TXT");
  EXPECT_TRUE(shown("File not found"));
  EXPECT_TRUE(shown("SND\\S3.WAV"));
  // 40 lines read (S0 to S38 and the text; S3 missing).
  ASSERT_EQ(Sound_List.count, 38);
  EXPECT_EQ(Sound_List.entries[0].mode, yv::sound_target::kLoop);
  EXPECT_EQ(Sound_List.entries[0].period, 20);
  EXPECT_EQ(yv::hostFileName(yv::usedText(Sound_List.entries[0].name)), path("work/SND/S0.WAV"));
  EXPECT_EQ(yv::hostFileName(yv::usedText(Sound_List.entries[37].name)), path("work/SND/S38.WAV"));
}

TEST_F(SoundLists, TheListEndsAtABlankLine) {
  write("work/SND/A.WAV", "RIFF");
  write("work/SND/B.WAV", "RIFF");
  write("work/RQS_TWO.TXT", "SND\\A.WAV\n\nSND\\B.WAV\n");
  Load_Sound_List("RQS_TWO.TXT");
  EXPECT_EQ(Sound_List.count, 1);
}

TEST_F(SoundLists, ADamagedListIsNamedAndPlaysNothing) {
  const struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"binary", std::string("SND\\A.WAV\n\x01\x02\0\xff\n", 15)},
      {"a line longer than a name", std::string(300, 'A') + ".WAV\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::resetPromptLine();
    write("work/RQS_BAD.TXT", c.text);
    Load_Sound_List("RQS_BAD.TXT");
    EXPECT_EQ(Sound_List.count, 0);
    EXPECT_TRUE(shown("Sound list damaged; no sound of it is played:"));
    EXPECT_TRUE(shown("RQS_BAD.TXT"));
  }
  // A list that is not there: nothing, and nothing said.
  yv::resetPromptLine();
  Load_Sound_List("RQS_NONE.TXT");
  EXPECT_FALSE(shown("Sound list damaged"));
}

}  // namespace
