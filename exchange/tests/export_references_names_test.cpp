// The block names of referenced drawings: the name a reference text gives
// with the transport marker on and off, for part files, store entries and
// parts-library blocks, and the part file a text stands for.
#include <gtest/gtest.h>

#include <string>

#include "exchange/dxf_export.h"
#include "exchange/reference_export.h"

namespace yv::test {
namespace {

namespace re = yv::reference_export;

TEST(ReferenceBlockName, FollowsTheFormOfTheNameAndTheTransportMarker) {
  const struct {
    const char* name;
    int transport;
    const char* block;
  } cases[] = {
      {"DOOR|", 0, "DOOR"},
      {"DOOR|", 1, "DOOR$YV$"},
      {"HOUSE.DTA|GROUND", 0, "HOUSE.DTA$GROUND"},
      {"HOUSE.DTA|GROUND", 1, "HOUSE.DTA$GROUND$YV$"},
      {"HOUSE.DTA|GROUND    ", 0, "HOUSE.DTA$GROUND"},  // blank-padded entry
      {"A|B|C", 0, "A$B|C"},                           // only the first "|"
      {"??WINDOW", 0, "WINDOW"},
      {"??WINDOW", 1, "WINDOW"},  // a block keeps its name
      {"????X", 0, "??X"},
      {"??", 0, ""},
      {"PLAIN", 1, "PLAIN"},  // no "|": unchanged
      {"|", 0, ""},
      {"|", 1, "$YV$"},
  };
  for (const auto& c : cases) {
    Dxf_Output_State.referenceTransport = c.transport;
    std::string block = "?";
    int length = -1;
    Reference_Block_Name(c.name, block, length);
    EXPECT_EQ(block, c.block) << c.name << " transport " << c.transport;
    EXPECT_EQ(length, static_cast<int>(block.size())) << c.name;
  }
  Dxf_Output_State.referenceTransport = 0;
}

TEST(ReferenceBaseName, IsTheNameAfterItsFolderAndKeepsTheWholeEntry) {
  const struct {
    const char* text;
    const char* base;
  } cases[] = {
      {"PARTS\\DOOR|", "DOOR|"},
      {"/jobs/parts/DOOR|", "DOOR|"},
      {"C:HOUSE.DTA|GROUND", "HOUSE.DTA|GROUND"},
      {"C:\\JOBS\\HOUSE.DTA|PLAN 1/50", "HOUSE.DTA|PLAN 1/50"},  // "/" in the entry
      {"??WINDOW", "??WINDOW"},
      {"DOOR", "DOOR"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(re::baseNameOf(c.text), c.base) << c.text;
}

TEST(ReferencePartFile, IsTheFileOfAPartFileTextAndNothingElse) {
  const struct {
    const char* text;
    const char* file;
  } cases[] = {
      {"PARTS\\DOOR|", "PARTS\\DOOR.DF3"},
      {"PARTS\\DOOR.DF2|", "PARTS\\DOOR.DF2"},  // its own extension stays
      {"DIR.X\\DOOR|", "DIR.X\\DOOR.DF3"},      // a dot of the folder is none
      {"/p/DOOR.df3", "/p/DOOR.df3"},
      {"HOUSE.DTA|GROUND", ""},
      {"??WINDOW", ""},
      {"PLAIN", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(re::partFileOf(c.text), c.file) << c.text;
}

}  // namespace
}  // namespace yv::test
