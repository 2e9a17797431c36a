// One naming rule for saved pictures: the animation, the walk-through and
// the fly-over save pictures that the player finds again, however long the
// name before its '.'.
#include <gtest/gtest.h>

#include <string>

#include "solids/picture_names.h"

namespace {

struct Case {
  const char* first;
  const char* base;
  const char* second;
  const char* tenth;
};

TEST(PictureNames, EveryRunNamesItsPicturesFromTheFirstFiveCharacters) {
  const Case cases[] = {
      {"ANIRFS\\ANIRS.SHA", "ANIRFS\\ANIRS", "ANIRFS\\ANIRS002.TIF", "ANIRFS\\ANIRS010.TIF"},
      {"WALKTXXX.SHA", "WALKT", "WALKT002.TIF", "WALKT010.TIF"},
      {"FLYOVXXX.SHA", "FLYOV", "FLYOV002.TIF", "FLYOV010.TIF"},
      {"/work folder/My Views/AB.SHA", "/work folder/My Views/AB___",
       "/work folder/My Views/AB___002.TIF", "/work folder/My Views/AB___010.TIF"},
      {"/w.d/LONGERNAME.TIF", "/w.d/LONGE", "/w.d/LONGE002.TIF", "/w.d/LONGE010.TIF"},
      {"NOEXT", "NOEXT", "NOEXT002.TIF", "NOEXT010.TIF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Picture_Base_Name(c.first), c.base) << c.first;
    EXPECT_EQ(Picture_File_Name(c.first, 1), c.first) << c.first;
    EXPECT_EQ(Picture_File_Name(c.first, 2), c.second) << c.first;
    EXPECT_EQ(Picture_File_Name(c.first, 10), c.tenth) << c.first;
  }
}

TEST(PictureNames, TheLastNumberHasThreeDigits) {
  EXPECT_EQ(Picture_File_Name("WALKTXXX.SHA", 999), "WALKT999.TIF");
}

}  // namespace
