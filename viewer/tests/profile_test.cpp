/*
 * Checks CProfile against a small INI file that is written afresh before each test, so one test's
 * rewriting of it does not reach the next. Typed reads are judged by the count they return as well
 * as by what they store, and writes are judged by the raw text left in the file. Path reads are
 * compared with the resource folder or with a base passed by the caller. A last test opens a
 * CDllHandle on a library that does not exist.
 */
#include "viewer/profile.h"

#include <gtest/gtest.h>

#include "viewer/tests/viewer_test_support.h"

namespace vz {
namespace {

class ProfileTest : public test::ViewerFolder {
 protected:
  void SetUp() override {
    test::ViewerFolder::SetUp();
    ini_ = path("v.ini");
    // The values are picked for partial reads: 1.5 read as an int stops at the point and gives 1,
    // abc yields no number, and "1, 2" fills two of three.
    test::writeText(ini_, "[S]\ni=1.5\nd=abc\nt=1, 2\nlong=" + std::string(300, 'x') + "\n");
    profile_.setup("C:\\app\\", ini_, "C:\\res\\", "");
  }
  std::string ini_;
  CProfile profile_;
};

TEST_F(ProfileTest, TypedReadsOfPresentAndMissingKeys) {
  int i = 7;
  EXPECT_EQ(profile_.getInt("S", "i", &i), 1);
  EXPECT_EQ(i, 1);
  double d = 9;
  EXPECT_EQ(profile_.getDouble("S", "d", &d), 0);
  EXPECT_EQ(d, 9);  // unchanged: the scan stopped at once
  int three[3] = {5, 5, 5};
  // A missing key differs from an unreadable one: it reads as zeros and returns the full count,
  // here 3, while abc above returned 0 and left the variable alone.
  EXPECT_EQ(profile_.getInt3("S", "missing", three), 3);
  EXPECT_EQ(three[0] + three[1] + three[2], 0);
  three[2] = 5;
  EXPECT_EQ(profile_.getInt3("S", "t", three), 2);
  EXPECT_EQ(three[2], 5);
  float f = 3;
  EXPECT_EQ(profile_.getFloat("S", "missing", &f), 1);
  EXPECT_EQ(f, 0);
  double d3[3] = {1, 1, 1};
  EXPECT_EQ(profile_.getDouble3("none", "x", d3), 3);
  EXPECT_EQ(d3[1], 0);
  std::string s = "old";
  profile_.getString("S", "missing", s);
  EXPECT_EQ(s, "");
}

TEST_F(ProfileTest, ValuesAreCutByTheirBuffers) {
  std::string s;
  profile_.getString("S", "long", s);
  EXPECT_EQ(s.size(), 300u);  // the string buffer holds 1023
  profile_.getResourcePath("S", "long", s);
  EXPECT_EQ(s, "C:\\res\\" + std::string(259, 'x'));
  test::writeText(ini_, "[S]\nhuge=" + std::string(2000, 'y') + "\n");
  profile_.getString("S", "huge", s);
  EXPECT_EQ(s.size(), 1023u);
}

TEST_F(ProfileTest, WritesInTheirTextForms) {
  const int i = 42;
  const double d = 2.5;
  const double d3[3] = {1, 0.5, 0};
  EXPECT_TRUE(profile_.setInt("W", "i", &i));
  EXPECT_TRUE(profile_.setDouble("W", "d", &d));
  EXPECT_TRUE(profile_.setDouble3("W", "t", d3));
  EXPECT_TRUE(profile_.setString("W", "s", "text"));
  std::string text = test::readText(ini_);
  std::erase(text, '\r');  // the profile layer writes its lines with CR LF
  // Single numbers are written with a space before the line end, triples and strings without one.
  EXPECT_NE(text.find("i=42 \n"), std::string::npos) << text;
  EXPECT_NE(text.find("d=2.500000 \n"), std::string::npos) << text;
  EXPECT_NE(text.find("t=1.000000, 0.500000, 0.000000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("s=text\n"), std::string::npos) << text;
  int back = 0;
  profile_.getInt("w", "I", &back);  // sections and keys in any case
  EXPECT_EQ(back, 42);
}

TEST_F(ProfileTest, PathsAgainstResourcesAndBases) {
  test::writeText(ini_,
                  "[P]\nrel=textures\\a.jpg\nabs=C:\\a.jpg\nroot=\\a.jpg\nempty=\ntex=tex\n"
                  "dir=D:\\t\nfile=a.jpg\n");
  struct Case {
    const char* key;
    int kind;  // 0 resource path, 1 directory, 2 file path
    const char* base;
    const char* expected;
  } cases[] = {
      {"rel", 0, "", "C:\\res\\textures\\a.jpg"},
      {"abs", 0, "", "C:\\a.jpg"},
      {"root", 0, "", "\\a.jpg"},
      {"empty", 0, "", "C:\\res\\"},
      {"tex", 1, "C:\\m\\model.y3d", "C:\\m\\tex\\"},
      {"tex", 1, "", ".\\tex\\"},
      {"dir", 1, "C:\\m\\model.y3d", "D:\\t\\"},
      {"file", 2, "C:\\m\\", "C:\\m\\a.jpg"},
      {"file", 2, "", ".\\a.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.base);
    std::string out;
    if (c.kind == 0) profile_.getResourcePath("P", c.key, out);
    if (c.kind == 1) profile_.getDirectory("P", c.key, out, c.base);
    if (c.kind == 2) profile_.getFilePath("P", c.key, out, c.base);
    EXPECT_EQ(out, c.expected);
  }
}

TEST_F(ProfileTest, AssignCopiesTheFourNames) {
  CProfile other;
  other.setup("a\\", "b.ini", "c\\", "d.opt");
  profile_.assign(other);
  EXPECT_EQ(profile_.appDirectory(), "a\\");
  EXPECT_EQ(profile_.iniFile(), "b.ini");
  EXPECT_EQ(profile_.resourceDirectory(), "c\\");
  EXPECT_EQ(profile_.optionsFile(), "d.opt");
  // Assigning a profile to itself must keep its names.
  profile_.assign(profile_);
  EXPECT_EQ(profile_.iniFile(), "b.ini");
}

TEST(DllHandleTest, MissingLibraryHoldsNoHandle) {
  CDllHandle handle("NoSuchViewerPanel");
  EXPECT_EQ(handle.handle, nullptr);
}

}  // namespace
}  // namespace vz
