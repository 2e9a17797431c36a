// The kit's loads through a table of file and memory hooks: which hooks an
// ASCII and a binary file go through, and the failures of the hooks
// (an open, the length, the memory) reported as the kit's own errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dwgkit/dwgkit.h"
#include "platform/tests/dwgkit_support.h"
#include "platform/tests/temp_dir.h"

namespace {

using namespace pl;

// What the hooks were asked, and which of them are to fail.
struct Hook_Log {
  // Calls of each hook, failed ones included, since the hooks count before they act.
  int fopen = 0, fclose = 0, bopen = 0, bclose = 0, malloc = 0, free = 0;
  bool failOpen = false, failLength = false, failMemory = false;
};
// The hooks capture nothing, so this one object is how they and the tests share counts and flags.
// It outlives each test and has to be reset before a load is counted.
Hook_Log& hookLog() {
  static Hook_Log log;
  return log;
}

// A block file of the test's hooks: a plain stream under another name.
std::FILE* streamOf(adBlockFile* file) { return reinterpret_cast<std::FILE*>(file); }

adFileHooks testHooks() {
  adFileHooks h{};
  h.fopen = [](const char* name, const char* mode) -> std::FILE* {
    ++hookLog().fopen;
    return hookLog().failOpen ? nullptr : std::fopen(name, mode);
  };
  h.fclose = [](std::FILE* f) {
    ++hookLog().fclose;
    return std::fclose(f);
  };
  h.fread = [](void* b, std::size_t s, std::size_t c, std::FILE* f) {
    return std::fread(b, s, c, f);
  };
  h.fseek = [](std::FILE* f, long o, int w) { return std::fseek(f, o, w); };
  // -1 reports a length that cannot be had. Otherwise the stream is measured by going to its end
  // and then put back to the start, so that the reading after it begins at the first byte.
  h.filelength = [](std::FILE* f) -> long {
    if (hookLog().failLength) return -1;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    return n;
  };
  // Has no failure flag of its own; failOpen acts on fopen alone.
  h.bopen = [](const char* name) {
    ++hookLog().bopen;
    return reinterpret_cast<adBlockFile*>(std::fopen(name, "rb"));
  };
  h.bclose = [](adBlockFile* f) {
    ++hookLog().bclose;
    return std::fclose(streamOf(f));
  };
  h.bread = [](void* b, std::size_t s, std::size_t c, adBlockFile* f) {
    std::fread(b, s, c, streamOf(f));
    return c;
  };
  h.btell = [](adBlockFile* f) { return std::ftell(streamOf(f)); };
  h.malloc = [](std::size_t size) -> void* {
    ++hookLog().malloc;
    return hookLog().failMemory ? nullptr : std::malloc(size);
  };
  // Counts a null block too, and returns 1 when there was a block to free, 0 when not.
  h.free = [](void* block) {
    ++hookLog().free;
    std::free(block);
    return block ? 1 : 0;
  };
  return h;
}

class DwgkitHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an earlier test left. No hooks are installed while the two files are saved, so
    // the saves do not show in the counts.
    hookLog() = {};
    hooks_ = testHooks();
    pltest::Drawing dwg(adDrawingCreate(7));
    ASSERT_TRUE(dwg);
    adTableRecord layer;
    adLayerInit(dwg.get(), &layer);
    layer.name = "HOOKED";
    layer.color = 4;
    ASSERT_TRUE(adLayerAppend(dwg.get(), &layer));
    // The same drawing in both forms: a.dxf is ASCII, b.dxf binary. The tests rely on these names.
    ASSERT_EQ(adDrawingSave(dwg.get(), (dir_ / "a.dxf").c_str(), AD_SAVE_DXF, 7, 6), 1);
    ASSERT_EQ(adDrawingSave(dwg.get(), (dir_ / "b.dxf").c_str(), AD_SAVE_DXF_BINARY, 7, 6), 1);
  }
  // Runs after a failed assertion too. The kit holds the address of the table, and hooks_ goes
  // away with the test, so it must not stay installed.
  void TearDown() override { adSetFileHooks(nullptr); }
  // The layers of the file as loaded now; "none" when no drawing came.
  static std::string layersOf(const std::string& file) {
    pltest::Drawing dwg(adDrawingLoad(file.c_str()));
    if (!dwg) return "none";
    std::string names;
    adLayerRewind(dwg.get());
    adTableRecord r;
    while (adLayerNext(dwg.get(), &r)) names += r.name + " ";
    return names;
  }
  pltest::TempDir dir_;
  adFileHooks hooks_;
};

TEST_F(DwgkitHooks, AsciiThroughStreamsBinaryThroughTheBlockReader) {
  struct Case {
    const char* file;
    // Expected opens, and closes, of the block reader. The stream is opened once for either form,
    // so a binary file goes through both.
    int bopens;
  } cases[] = {{"a.dxf", 0}, {"b.dxf", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Loaded without hooks first, as the measure for the load through them.
    const std::string plain = layersOf(dir_ / c.file);
    ASSERT_NE(plain.find("HOOKED"), std::string::npos);
    hookLog() = {};
    adSetFileHooks(&hooks_);
    EXPECT_EQ(adFileHooksInstalled(), &hooks_);
    EXPECT_EQ(layersOf(dir_ / c.file), plain);
    // Taken out before the counts are read, so that nothing later adds to them.
    adSetFileHooks(nullptr);
    EXPECT_EQ(hookLog().fopen, 1);
    EXPECT_EQ(hookLog().fclose, 1);
    EXPECT_EQ(hookLog().bopen, c.bopens);
    EXPECT_EQ(hookLog().bclose, c.bopens);
    EXPECT_EQ(hookLog().malloc, 1);
    EXPECT_EQ(hookLog().free, 1);
  }
}

TEST_F(DwgkitHooks, FailingHooksGiveTheKitsErrors) {
  struct Case {
    const char* what;
    // Points to the flag of Hook_Log that the case raises.
    bool Hook_Log::*fail;
    int error;
    // Open and length fail before memory is asked for, hence 0; the memory case counts the one
    // request that was refused.
    int mallocs;
  } cases[] = {{"open", &Hook_Log::failOpen, AD_ERR_OPEN, 0},
               {"length", &Hook_Log::failLength, AD_ERR_OPEN, 0},
               {"memory", &Hook_Log::failMemory, AD_ERR_TOO_LARGE, 1}};  // asked, none given
  for (const Case& c : cases) {
    for (const char* file : {"a.dxf", "b.dxf"}) {
      SCOPED_TRACE(std::string(c.what) + " " + file);
      hookLog() = {};
      hookLog().*c.fail = true;
      adSetFileHooks(&hooks_);
      EXPECT_EQ(layersOf(dir_ / file), "none");
      EXPECT_EQ(adLastError(), c.error);
      // The message has to name the file that failed.
      EXPECT_NE(std::string(adErrorText(adLastError())).find(file), std::string::npos);
      adSetFileHooks(nullptr);
      EXPECT_EQ(hookLog().malloc, c.mallocs);
      // No block was ever given out, so there is none to free.
      EXPECT_EQ(hookLog().free, 0);
      // Each stream that was opened must be closed in spite of the failure. A refused open is
      // counted but has nothing to close: 1 - 1 = 0 there, 1 - 0 = 1 in the other cases.
      EXPECT_EQ(hookLog().fclose, hookLog().fopen - (c.fail == &Hook_Log::failOpen ? 1 : 0));
    }
  }
}

TEST_F(DwgkitHooks, ATableWithoutTheHooksOfALoadCountsAsNone) {
  adFileHooks partial = hooks_;
  // One missing hook is enough to turn off the whole table: the load works as if none were
  // installed, and not even the hooks that are present get called.
  partial.bread = nullptr;
  adSetFileHooks(&partial);
  EXPECT_NE(layersOf(dir_ / "b.dxf").find("HOOKED"), std::string::npos);
  EXPECT_EQ(hookLog().fopen, 0);
  EXPECT_EQ(hookLog().malloc, 0);
}

}  // namespace
