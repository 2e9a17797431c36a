// What a reference symbol's text and display code say: the source it names
// and how its content is read and drawn.
#include <gtest/gtest.h>

#include <string>

#include "symbols/instance_sources.h"
#include "symbols/symbol_instances.h"

namespace {

using namespace yv::instance;

// Checks how reference texts and display codes are decoded, without a drawing or a display: inputs
// go in as plain values and the results are compared with tables. One test takes display codes
// apart, two classify and split the reference text, and two check the key that identifies a
// source. The tests stand alone except for the global part file version, which the last one
// changes and puts back.
struct Decode_Case {
  int code;
  double factorWords;
  int mode, thin, singlePen, ownColours, colourLock, factorSet, factorGiven;
  double factor;
};

TEST(DisplayCode, DecidesTheLoadModeAndTheFlags) {
  const Decode_Case cases[] = {
      {0, 0.0, 12, 0, 0, 0, 0, 0, 0, 1.0},  // plain
      {1, 0.0, 13, 1, 0, 0, 0, 0, 0, 1.0},  // thin lines
      {3, 0.0, 13, 1, 0, 0, 0, 0, 0, 1.0},   {2, 0.0, 12, 0, 0, 0, 0, 0, 0, 1.0},
      {5, 0.0, 13, 1, 0, 0, 0, 0, 0, 1.0},   // facet cache off, then 1
      {10, 0.0, 14, 0, 1, 0, 0, 0, 0, 1.0},  // single pen
      {11, 0.0, 15, 1, 1, 0, 0, 0, 0, 1.0},  // single pen, thin lines
      {12, 0.0, 14, 0, 1, 0, 0, 0, 0, 1.0},  {13, 0.0, 15, 1, 1, 0, 0, 0, 0, 1.0},
      {164, 0.0, 12, 0, 0, 1, 0, 0, 0, 1.0},  // own colours, then 4: mode 12
      {80, 0.0, 12, 0, 0, 0, 1, 0, 0, 1.0},   // colour lock
      {20, 0.0, 12, 0, 0, 0, 0, 1, 1, 1.0},   // factor 1.0, given
      {20, 2.5, 12, 0, 0, 0, 0, 1, 0, 5.0},   // current 2.0 times 2.5
      {41, 2.5, 13, 1, 0, 0, 0, 0, 0, 1.0},   // 40 has no further effect
      {271, 0.0, 15, 1, 1, 1, 1, 0, 0, 1.0},  // 160 + 80 + 20 + 11
  };
  for (const Decode_Case& c : cases) {
    // The third argument is the current text factor, 2.0. Code 20 with 2.5 multiplies the two to
    // 5.0 and leaves factorGiven 0, while 20 with 0.0 gives 1.0 whatever the current factor is.
    // Code 41 ignores the 2.5, as it has no 20 part.
    const Display_Code_Decode d = decodeDisplayCode(c.code, c.factorWords, 2.0);
    EXPECT_EQ(d.mode, c.mode) << c.code;
    EXPECT_EQ(d.thinLines, c.thin) << c.code;
    EXPECT_EQ(d.singlePen, c.singlePen) << c.code;
    EXPECT_EQ(d.ownColours, c.ownColours) << c.code;
    EXPECT_EQ(d.colourLock, c.colourLock) << c.code;
    // 271 contains a 20 part as well, so the factor columns of its row are not compared.
    if (c.code != 271) {
      EXPECT_EQ(d.factorSet, c.factorSet) << c.code;
      EXPECT_EQ(d.factorGiven, c.factorGiven) << c.code;
      EXPECT_DOUBLE_EQ(d.textFactor, c.factor) << c.code;
    }
  }
  // The table has no column for the facet cache flag, so it is checked here: 7 sets it, 3 does
  // not.
  EXPECT_EQ(decodeDisplayCode(7, 0.0, 1.0).facetCacheOff, 1);
  EXPECT_EQ(decodeDisplayCode(3, 0.0, 1.0).facetCacheOff, 0);
}

struct Form_Case {
  std::string text;
  Reference_Form form;
  std::string file, entry;
};

TEST(ReferenceText, NamesABlockAnEntryOrAPartFile) {
  const Form_Case cases[] = {
      {"??DOOR" + std::string(28, ' '), Reference_Form::block, "", "DOOR"},
      {"PLANS|GROUND" + std::string(26, ' '), Reference_Form::storeEntry, "PLANS", "GROUND"},
      {"PLANS|" + std::string(32, ' '), Reference_Form::partFile, "PLANS", ""},
      {"/work/a b/PLANS|GROUND FLOOR", Reference_Form::storeEntry, "/work/a b/PLANS",
       "GROUND FLOOR"},
      {"PLANS", Reference_Form::none, "", ""},
      {"|GROUND", Reference_Form::none, "", ""},
      {"??" + std::string(32, ' '), Reference_Form::none, "", ""},
      {"", Reference_Form::none, "", ""},
  };
  for (const Form_Case& c : cases) {
    // New strings for each case, so that a name found in one row cannot pass for the result of the
    // next.
    std::string file, entry;
    EXPECT_EQ(referenceForm(c.text, file, entry), c.form) << c.text;
    EXPECT_EQ(file, c.file) << c.text;
    EXPECT_EQ(entry, c.entry) << c.text;
  }
}

TEST(ReferenceText, SplitsAtTheFirstBarIntoFixedFields) {
  std::string file, entry;
  int status = -1;
  // After the first bar stand 42 characters, "B|" and 40 times C. The entry field keeps 32, so ten
  // are cut, and the second bar stays part of the entry.
  Split_Reference_Text("A|B|" + std::string(40, 'C'), file, entry, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(file.size(), 256u);
  EXPECT_EQ(file.substr(0, 2), "A ");
  EXPECT_EQ(entry, "B|" + std::string(30, 'C'));
  Split_Reference_Text("NO BAR", file, entry, status);
  EXPECT_EQ(status, 1);
}

TEST(ReferenceText, SourceKeysIgnoreCase) {
  EXPECT_EQ(sourceKey(Reference_Form::storeEntry, "/d/plans.dta", "ground"),
            sourceKey(Reference_Form::storeEntry, "/d/PLANS.DTA", "GROUND"));
  EXPECT_NE(sourceKey(Reference_Form::storeEntry, "/d/PLANS.DTA", "GROUND"),
            sourceKey(Reference_Form::partFile, "/d/PLANS.DTA", ""));
  // File and entry are the same in both calls, so only the form can tell the keys apart.
  EXPECT_NE(sourceKey(Reference_Form::block, "", "GROUND"),
            sourceKey(Reference_Form::storeEntry, "", "GROUND"));
}

TEST(ReferenceText, PartFilesTakeTheExtensionOfThePartFileVersion) {
  const struct {
    int version;
    const char* text;
    const char* key;
  } cases[] = {
      {2, "PLANS|", "PLANS.DF2|"}, {3, "PLANS|", "PLANS.DF3|"},
      {4, "plans|", "PLANS.DF4|"}, {3, "PLANS|GROUND", "PLANS.DTA|GROUND"},
      {3, "??DOOR", "??DOOR"},     {3, "PLANS", ""},
  };
  for (const auto& c : cases) {
    // referenceKeyOf takes the version from this global, not as an argument. It matters only for a
    // text that ends at its bar; an entry gets DTA.
    Instance_Draw_State.partFileVersion = c.version;
    EXPECT_EQ(referenceKeyOf(c.text), c.key) << c.version << " " << c.text;
  }
  // Later tests in the same process read the same global, so it must not depend on which row comes
  // last.
  Instance_Draw_State.partFileVersion = 3;
}

}  // namespace
