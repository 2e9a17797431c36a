// External references no drawing program writes, imported whole: a
// reference block naming the drawing itself, a path of 500 characters and
// a path that climbs out of every folder. Each import ends as any other
// does: the host's own line is there, no reference symbol is made for a
// file that cannot be translated, and nothing is asked more than once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "exchange/dxf_import.h"
#include "exchange/import_names.h"
#include "exchange/tests/exchange_fixture.h"

namespace {

namespace fs = std::filesystem;

// The caller's option word: bit 0 the name is given, bit 2 the options
// dialog is not shown.
constexpr int kNameGiven = 1, kNoOptionsDialog = 4;
constexpr int kReferenceCode = 998;
constexpr const char* kPartPath = "xref_part_ac1015.dxf";

std::string hostText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/xref_host_ac1015.dxf");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The host with every mention of its reference's path replaced.
std::string hostNaming(const std::string& path) {
  std::string text = hostText();
  for (std::size_t at = text.find(kPartPath); at != std::string::npos;
       at = text.find(kPartPath, at + path.size()))
    text.replace(at, std::string(kPartPath).size(), path);
  return text;
}

int referenceSymbols() {
  int n = 0;
  for (int i = 1; i <= Drawing_Counts.highest(yv::kSymbolClass); ++i) {
    Load_Symbol(i);
    if (Current.symbol.rec.w[yv::symbol::kCode] == kReferenceCode) ++n;
  }
  return n;
}

class HostileXrefs : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    connectHooks(true);
    Clear_Drawing(yv::clear::kFull);
    folder_ = fs::path(::testing::TempDir()) / "hostile_xrefs";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    ExchangeTest::TearDown();
  }
  int import(const std::string& text) {
    const fs::path host = folder_ / "HOST.dxf";
    std::ofstream(host, std::ios::binary) << text;
    Dxf_Import_Names.dxfName = host.string();
    int format = 0, picker = 0, options = kNameGiven | kNoOptionsDialog, status = -1;
    YVRDXF(format, picker, options, status);
    return status;
  }
  fs::path folder_;
};

TEST_F(HostileXrefs, EachImportEndsWithTheHostAndNoReferenceOfAnUntranslatedFile) {
  struct Case {
    const char* what;
    std::string path;
    std::size_t boxesShown;  // the not-found question, answered No
  };
  const Case cases[] = {
      {"the drawing itself", "HOST.dxf", 0},
      {"itself in another folder and case", "C:\\OLD\\host.DXF", 0},
      {"500 characters", std::string(500, 'a') + ".dxf", 1},
      {"a climb out of every folder", "..\\..\\..\\..\\..\\..\\etc\\passwd", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear_Drawing(yv::clear::kFull);
    boxes().clear();
    boxAnswer() = yv::answer::No;
    EXPECT_EQ(import(hostNaming(c.path)), 0);
    EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), 1) << said();
    EXPECT_EQ(referenceSymbols(), 0);
    EXPECT_EQ(boxes().size(), c.boxesShown);
  }
}

}  // namespace
