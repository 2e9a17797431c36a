// Documents opened with a given program or with the desktop's program for
// their type (a temporary XDG tree), and the boxes when that fails.
#include "base/document_opening.h"

#include <gtest/gtest.h>

#include "base/fixed_text.h"
#include "base/system_services.h"
#include "bridge/bridge.h"
#include "base/tests/outside_program_fixture.h"

namespace {

// The tree gives .yvd files a type with a default program and .non files a type without one. The
// program is a script that records its folder and its arguments in files, so a test can see how it
// was started.
class DocumentOpening : public basetest::OutsideProgramTest {
 protected:
  void SetUp() override {
    OutsideProgramTest::SetUp();
    // Both lookup paths lead into the temporary tree, so the desktop settings of the machine
    // running the tests do not decide the result.
    dataDirs_.emplace("XDG_DATA_DIRS", path("share"));
    configHome_.emplace("XDG_CONFIG_HOME", path("config"));
    std::filesystem::create_directories(path("share/mime"));
    std::filesystem::create_directories(path("share/applications"));
    std::filesystem::create_directories(path("config"));
    write("share/mime/globs2", "50:application/x-yvtest:*.yvd\n50:text/x-none:*.non\n");
    write("config/mimeapps.list", "[Default Applications]\napplication/x-yvtest=viewer.desktop\n");
    // One line is written per argument, so a name with blanks that was split would show up as
    // several lines.
    viewer = program("viewer", "pwd > " + path("viewer.pwd") + "\nfor a; do echo \"$a\"; done > " +
                                   path("viewer.args") + "\n");
    write("share/applications/viewer.desktop",
          "[Desktop Entry]\nType=Application\nExec=" + viewer + " --show %f\n");
    std::filesystem::create_directories(path("docs with blanks"));
  }
  void TearDown() override {
    // Destroyed here and not with the fixture object, so that both are gone before the base class
    // tears down.
    dataDirs_.reset();
    configHome_.reset();
    OutsideProgramTest::TearDown();
  }
  std::string viewer;

 private:
  std::optional<pltest::EnvFor> dataDirs_, configHome_;
};

TEST_F(DocumentOpening, TheTypesProgramComesFromTheDesktop) {
  std::string command;
  // Starts at 9, a value no check expects, so a 0 afterwards was written by the call.
  int status = 9;
  programForType(".yvd", command, status);
  EXPECT_EQ(status, 0);
  // The %f of the Exec line is not part of the command.
  EXPECT_EQ(command, viewer + " --show");
  programForType(".non", command, status);
  EXPECT_EQ(status, 1);
  // The command found by the first call must not remain after a failed lookup.
  EXPECT_EQ(command, "");
}

// The engine's form: the type and the program as blank-padded fields; mode 2
// keeps a quoted program path without its quotes.
TEST_F(DocumentOpening, TheEnginesFormFindsTheSameProgram) {
  // The asterisks show that the call itself writes the padding up to 256.
  std::string program(256, '*');
  int status = 9;
  Find_Registered_Program(0, yv::fixedField(".yvd", 16), program, 256, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(program, yv::fixedField(viewer + " --show", 256));
  write("share/applications/viewer.desktop", "[Desktop Entry]\nExec=\"" + viewer + "\" %U\n");
  Find_Registered_Program(2, yv::fixedField(".yvd", 16), program, 256, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(program, yv::fixedField(viewer, 256));
  Find_Registered_Program(0, yv::fixedField(".non", 16), program, 256, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(program, std::string(256, ' '));
}

TEST_F(DocumentOpening, WithoutAProgramTheTypesProgramOpensItInItsFolder) {
  // A shell given this name unquoted would split it at the blanks and run a second command after
  // the semicolon.
  const std::string doc = path("docs with blanks/plan; rm -rf x.yvd");
  write("docs with blanks/plan; rm -rf x.yvd", "doc");
  // Results above 32 mean success, as with ShellExecute; the trace below shows 33.
  EXPECT_GT(openDocument(0, doc.c_str(), ""), 32);
  EXPECT_EQ(awaitFile("viewer.args"), "--show\n" + doc + "\n") << "the name is one argument";
  // Needs no waiting: the script has finished viewer.pwd before it begins viewer.args.
  EXPECT_EQ(read("viewer.pwd"), path("docs with blanks") + "\n");
  EXPECT_TRUE(yv::test::shownBoxes().empty());
  EXPECT_NE(ctrace().find("ShellExecute:iret==33\n"), std::string::npos);
}

TEST_F(DocumentOpening, WithAProgramItsWordsAndTheNameAreTheArguments) {
  const std::string doc = path("docs with blanks/a \"quoted\" name.txt");
  // The quotes group words and are then dropped, so "two words" arrives as one argument, while the
  // quotes inside the document's name must arrive unchanged.
  const std::string command = "\"" + viewer + "\" -x \"two words\"";
  // With a given program the result is 1 or 0, not a number on the scale around 32.
  EXPECT_EQ(openDocument(0, doc.c_str(), command.c_str()), 1);
  EXPECT_EQ(awaitFile("viewer.args"), "-x\ntwo words\n" + doc + "\n");
  EXPECT_EQ(openDocument(0, doc.c_str(), path("bin/missing").c_str()), 0);
  EXPECT_TRUE(yv::test::shownBoxes().empty()) << "a given program fails on the trace only";
  EXPECT_NE(ctrace().find("createprocess error==2\n"), std::string::npos);
}

TEST_F(DocumentOpening, FailuresShowTheirBoxes) {
  // Only this file exists: it fails for want of a program (31), while absent.yvd has a program but
  // no file (2).
  write("plain.non", "x");
  struct Case {
    std::string file;
    int result;
    const char* text;
  } cases[] = {
      {path("plain.non"), 31, "No program is set to open documents of this type."},
      {path("absent.yvd"), 2, "The document could not be opened."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    yv::test::clearShownBoxes();
    // A null program is handled like an empty one: the type decides.
    EXPECT_EQ(openDocument(0, c.file.c_str(), nullptr), c.result);
    ASSERT_EQ(yv::test::shownBoxes().size(), 1u);
    EXPECT_EQ(yv::test::shownBoxes()[0].text, c.text);
    EXPECT_EQ(yv::test::shownBoxes()[0].caption, "Error");
    EXPECT_EQ(yv::test::shownBoxes()[0].style & yv::box::IconInformation, yv::box::IconInformation);
  }
}

}  // namespace
