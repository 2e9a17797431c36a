// The engine reset: records back to the start values of their definitions,
// hooks before records, the close-down's release only closing files.
#include "base/engine_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/scratch_dir.h"
#include "base/units.h"
#include "base/word_records.h"

namespace {

// The start values come from different places: this struct brings its own, while the other three
// records get theirs from the arguments of the registration.
struct Sample_Record {
  int count = 7;  // a start value of the struct's own
  std::string name = "START";
  double scale[2] = {};
};
struct Plain_Words {
  int first;
  int second;
};

YV_ENGINE_RECORD(Sample_Record, Sample);
YV_ENGINE_RECORD(Plain_Words, Given_Words, 3, 4);
YV_ENGINE_RECORD(std::string, Padded_Name, std::string(5, ' '));
YV_ENGINE_RECORD(int, Switch_Word, 1);

// What the hooks saw of Sample when they ran.
std::vector<std::string> g_seen;
// Noting the count tells the order: a hook that ran after the records were reset would see 7, not
// the value the test had set.
void noteHook() { g_seen.push_back("hook:" + std::to_string(Sample.count)); }
void noteRelease() { g_seen.push_back("release:" + std::to_string(Sample.count)); }
YV_ENGINE_RESET_HOOK(noteHook);
YV_ENGINE_RELEASE_HOOK(noteRelease);

TEST(EngineReset, RecordsGoBackToTheStartValuesOfTheirDefinitions) {
  EXPECT_EQ(Sample.count, 7);
  Sample.count = 99;
  Sample.name = "CHANGED";
  Sample.scale[1] = 2.5;
  Given_Words = {8, 9};
  Padded_Name = "X";
  Switch_Word = 0;
  yv::resetEngineState();
  EXPECT_EQ(Sample.count, 7);
  EXPECT_EQ(Sample.name, "START");
  EXPECT_EQ(Sample.scale[1], 0.0);
  EXPECT_EQ(Given_Words.first, 3);
  EXPECT_EQ(Given_Words.second, 4);
  EXPECT_EQ(Padded_Name, "     ");
  EXPECT_EQ(Switch_Word, 1);
}

TEST(EngineReset, ReleasesRunFirstThenHooksThenRecords) {
  // Any value but the start value 7 would do; "hook:5" then proves that the hook still saw the old
  // record.
  Sample.count = 5;
  g_seen.clear();
  yv::resetEngineState();
  EXPECT_EQ(g_seen, (std::vector<std::string>{"release:5", "hook:5"}));
  g_seen.clear();
  Sample.count = 6;
  // Called alone, the release runs no reset hook, so the list holds one entry.
  yv::releaseEngineResources();
  EXPECT_EQ(g_seen, std::vector<std::string>{"release:6"});
  EXPECT_EQ(Sample.count, 6) << "the close-down's release leaves the records as they are";
}

TEST(EngineReset, EveryRecordOfTheProgramRegisters) {
  // This program links the whole engine: far more records than the four above.
  EXPECT_GT(yv::engineRecordCount(), 150);
  EXPECT_GT(yv::engineHookCount(), 30);
  EXPECT_GE(yv::engineReleaseCount(), 3);
}

class EngineResetFiles : public yvtest::ScratchDir {};

TEST_F(EngineResetFiles, OpenUnitsAndWordRecordFilesAreClosedAndKept) {
  int error = 9;
  // The unit and the file below are left open on purpose, so that the release has something to
  // close.
  Open_Unit_Checked(21, path("LEFT.TXT"), "FORMATTED", "UNKNOWN", "READWRITE", " ", error);
  ASSERT_EQ(error, 0) << Unit_Io_Status;
  int handle = 0, status = 9;
  const std::string name = path("LEFT.SQ");
  sqOpen(name, static_cast<int>(name.size()), kWordRecordWrite, handle, status);
  ASSERT_EQ(status, 0);
  yv::releaseEngineResources();
  EXPECT_FALSE(yv::unitOpen(21));
  EXPECT_TRUE(exists("LEFT.TXT"));
  EXPECT_TRUE(exists("LEFT.SQ"));
  int again = 0;
  sqOpen(name, static_cast<int>(name.size()), kWordRecordWrite, again, status);
  // Getting the same number again shows that the first handle was freed; one still in use could
  // not be given out twice.
  EXPECT_EQ(again, handle) << "the handle was given back";
  // Closed by hand, so that the handle does not stay taken for later tests.
  sqClose(again, 0);
}

}  // namespace
