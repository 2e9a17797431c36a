// The command line of the viewer: options, the model word, the configuration
// and its private working copy, in-process; then the built vuzo3d started as
// the main program starts it, on a y3b, a y3d and a malformed file.
#include "viewer/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "viewer/tests/viewer_test_support.h"

namespace vz {
namespace {

// The working copy goes to a private folder of each test.
class CommandLineTest : public test::ViewerRuntimeFolder {
 protected:
  // "work dir" and "out dir" hold a space on purpose, so paths handed to the parser or the program
  // must survive blanks. The folders come before the copy because copy_file creates no parent
  // folders. config_ is a copy of the installed configuration, so tests may write to it, age it or
  // remove it.
  void SetUp() override {
    test::ViewerRuntimeFolder::SetUp();
    std::filesystem::create_directories(path("work dir/INIFILES"));
    std::filesystem::create_directories(path("out dir"));
    std::filesystem::create_directories(path("prog"));
    config_ = path("work dir/INIFILES/VUZO3D.INI");
    std::filesystem::copy_file(std::string(YV_INSTALL_DIR) + "/INIFILES/VUZO3D.INI", config_);
  }
  // Puts the quoted program path in front, as argv[0] would be, so parse({}) is a command line
  // without arguments. The same line_ serves each call in a test: a second parse starts from what
  // the first left there.
  bool parse(std::vector<std::string> arguments) {
    std::vector<std::string> words{"\"" + path("prog/vuzo3d") + "\""};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return line_.parse(words, source_, working_);
  }
  std::string working() const { return runtime_ + "/vuzo3d.ini"; }

  // source_ and working_ are filled by parse(): the configuration found and the copy made of it.
  std::string config_, source_, working_;
  CCommandLine line_;
};

TEST_F(CommandLineTest, EachOption) {
  test::writeText(path("opts.txt"), "o");
  test::writeText(path("out dir/y3bfile.y3b"), "m");
  // The option letter is given in upper case here and in lower case elsewhere; quotes may follow
  // the equals sign or enclose a whole word.
  ASSERT_TRUE(parse({"-C=\"" + config_ + "\"", "-p=" + path("res/"), "-o=" + path("opts.txt"),
                     "\"" + path("out dir/y3bfile.y3b") + "\""}));
  EXPECT_EQ(pl::nativePath(line_.programDirectory), path("prog/"));
  EXPECT_EQ(pl::nativePath(source_), config_);
  EXPECT_EQ(line_.configFile, working_);
  EXPECT_EQ(pl::nativePath(working_), working());
  EXPECT_EQ(pl::nativePath(line_.resourcesPath), path("res/"));
  // Paths are kept with backslashes, which is why the other checks go through nativePath before
  // comparing.
  EXPECT_EQ(line_.resourcesPath.back(), '\\');
  EXPECT_EQ(pl::nativePath(line_.optionsFile), path("opts.txt"));
  EXPECT_EQ(pl::nativePath(line_.modelFile), path("out dir/y3bfile.y3b"));
  EXPECT_EQ(test::readText(working()), test::readText(config_));
  EXPECT_EQ(log(), "");
}

TEST_F(CommandLineTest, ResourcesLoseALastComponentWithoutBackslash) {
  // The path is cut after its last backslash: "C:\res\tex" gives "C:\res\", while "C:\res\tex\"
  // below already ends in one and stays whole.
  ASSERT_TRUE(parse({"-c=" + config_, "-p=C:\\res\\tex"}));
  EXPECT_EQ(line_.resourcesPath, "C:\\res\\");
  ASSERT_TRUE(parse({"-c=" + config_, "-p=C:\\res\\tex\\"}));
  EXPECT_EQ(line_.resourcesPath, "C:\\res\\tex\\");
}

TEST_F(CommandLineTest, UnknownOptionsMissingFilesAndTheModelWord) {
  test::writeText(path("a.y3d"), "m");
  ASSERT_TRUE(
      parse({"-x=1", "-c=" + config_, "-o=" + path("none.opt"), path("a.y3d"), path("a.y3d")}));
  EXPECT_EQ(line_.modelFile, "");  // two words after the options: no model
  EXPECT_EQ(line_.optionsFile, "");
  // The whole log is compared, so neither the missing options file nor the second model word may
  // add a line of its own.
  EXPECT_EQ(log(), "<Warn>: Unknown option '-x=1', ignoring it.\n");
  ASSERT_TRUE(parse({"-c=" + config_, path("gone.y3b")}));
  EXPECT_EQ(line_.modelFile, "");
  EXPECT_NE(log().find("<Warn>: Given model file from command line\n'"), std::string::npos);
  EXPECT_NE(log().find("gone.y3b'\nis not exist! Use model file defined in config file.\n"),
            std::string::npos);
}

TEST_F(CommandLineTest, HelpAndMissingConfiguration) {
  EXPECT_FALSE(parse({"-?"}));
  // 48 is the length of the expected heading; the text after it is not compared.
  EXPECT_EQ(log().substr(0, 48), "<Msg>: \nUsage:\n    vuzo3d [options] [.y3d file]\n");
  CMessagePool::instance().clear();
  // Without "-c=" the configuration is the program's name with ".ini".
  EXPECT_FALSE(parse({}));
  EXPECT_NE(log().find("<Error>: Default config file \""), std::string::npos);
  EXPECT_NE(log().find("prog\\vuzo3d.ini\" does not exist!\n<Msg>: \nUsage:\n    vuzo3d "),
            std::string::npos)
      << log();
  // The same empty command line succeeds once the default file exists, and its content becomes the
  // working copy.
  test::writeText(path("prog/vuzo3d.ini"), "[SYSTEM]\n");
  EXPECT_TRUE(parse({}));
  EXPECT_EQ(test::readText(working()), "[SYSTEM]\n");
}

TEST_F(CommandLineTest, ReadOnlyWorkingCopyIsReplacedAndCopiedBack) {
  // Stands for a working copy left by an earlier run; with mode 0444 it cannot simply be opened
  // and overwritten by an ordinary user.
  test::writeText(working(), "old");
  ::chmod(working().c_str(), 0444);
  ASSERT_TRUE(parse({"-c=" + config_}));
  EXPECT_EQ(test::readText(working()), test::readText(config_));
  struct stat st {};
  ASSERT_EQ(::stat(working().c_str(), &st), 0);
  // The new copy must be writable by its owner, or the setting written next would be lost.
  EXPECT_NE(st.st_mode & S_IWUSR, 0u);
  // A setting written to the working copy reaches the source at the exit.
  pl::profileWrite(working_, "SYSTEM", "window_mode", "0 ");
  CDataModel model;
  EXPECT_EQ(exitViewer(model, working_, source_, 0), 0);
  EXPECT_EQ(pl::profileGetString(config_, "SYSTEM", "window_mode", ""), "0");
}

// ---- the built program ----

class ViewerRunTest : public CommandLineTest {
 protected:
  // Starts vuzo3d as the main program does and gives its exit code.
  int run(const std::string& model) {
    // Gives -1 when the process does not start and -2 when it has not ended after 20 seconds, so
    // neither passes for the expected exit code 0.
    pl::Process viewer;
    const std::vector<std::string> argv{std::string(YV_INSTALL_DIR) + "/vuzo3d_c/vuzo3d.exe",
                                        "-c=" + config_, model};
    if (!viewer.start(argv, folder_)) return -1;
    const auto code = viewer.waitFor(20000);
    return code ? *code : -2;
  }
  // Written to the source configuration, so it has to come before run(): the viewer takes its
  // working copy from there.
  void traceOn() { pl::profileWrite(config_, "MODEL0", "traceInfo", "1"); }
  // The source's time set back, so a copy-back shows.
  void ageSource() {
    // Call this after the last write to config_. A fresh write, even the copy in SetUp, would make
    // copiedBack() true without any run; a time 24 hours back fails its one-hour limit until the
    // viewer writes the file.
    std::filesystem::last_write_time(
        config_, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
  }
  bool copiedBack() const {
    return std::filesystem::last_write_time(config_) >
           std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  }
  // The log of a run on the triangle (the main program's run test expects
  // it too): the three modes with a scene of their own say what it lacks.
  static std::string runLog() {
    return test::readText(std::string(YV_TEST_DATA) + "/triangle_run.log");
  }
};

// Both formats get the same colour table and triangle, so one reference serves either file.
void writeTriangleFiles(const std::string& y3b, const std::string& y3d) {
  test::Y3bWriter b;
  b.colourTable(3);
  b.triangle(2, 25, 1);
  b.save(y3b);
  test::Y3dWriter d;
  d.colourTable(3);
  d.triangle(2, 25, 1);
  d.save(y3d);
}

TEST_F(ViewerRunTest, ShowsY3bAndY3dFilesAndCopiesTheConfigurationBack) {
  traceOn();
  writeTriangleFiles(path("out dir/y3bfile.y3b"), path("out dir/y3dfile.y3d"));
  const std::string reference = test::readText(std::string(YV_TEST_DATA) + "/triangle.xml");
  for (const char* name : {"y3bfile", "y3dfile"}) {
    SCOPED_TRACE(name);
    // Needed in each pass, as the first run's copy-back has renewed the time.
    ageSource();
    // The third letter picks the extension: 'b' in "y3bfile" gives ".y3b", 'd' in "y3dfile" gives
    // ".y3d".
    const std::string model =
        path(std::string("out dir/") + name + (name[2] == 'b' ? ".y3b" : ".y3d"));
    EXPECT_EQ(run(model), 0);
    EXPECT_EQ(log(), runLog());
    EXPECT_EQ(test::readText(path(std::string(name) + ".xml")), reference);
    EXPECT_EQ(test::readText(working()), test::readText(config_));
    EXPECT_TRUE(copiedBack());
  }
}

TEST_F(ViewerRunTest, TheKeptModelFilesAreTheTriangle) {
  // The model files other programs' tests hand to the viewer.
  traceOn();
  const std::string reference = test::readText(std::string(YV_TEST_DATA) + "/triangle.xml");
  for (const char* name : {"y3dfile.y3d", "y3bfile.y3b"}) {
    SCOPED_TRACE(name);
    const std::string model = path(std::string("out dir/") + name);
    // The base names are 7 characters long, so name + 7 is the extension: "y3dfile.y3d" takes its
    // content from "triangle.y3d".
    std::filesystem::copy_file(std::string(YV_TEST_DATA) + "/triangle" + (name + 7), model);
    EXPECT_EQ(run(model), 0);
    EXPECT_EQ(log(), runLog());
    EXPECT_EQ(test::readText(path(std::string(name).substr(0, 7) + ".xml")), reference);
  }
}

TEST_F(ViewerRunTest, MalformedModelIsLoggedAndTheRunEndsInOrder) {
  test::Y3bWriter b;
  b.colourTable(3);
  b.triangle(2);
  b.save(path("out dir/y3bfile.y3b"));
  // Writes the saved file again without its last 30 bytes, so it ends inside the data the loader
  // expects.
  test::writeText(path("out dir/y3bfile.y3b"), b.bytes.substr(0, b.bytes.size() - 30));
  ageSource();
  EXPECT_EQ(run(path("out dir/y3bfile.y3b")), 0);
  EXPECT_NE(log().find("<Warn>: \nCMY3BLoader load 'y3b' file fail when loading vertices chunk!\n"
                       "Error byte "),
            std::string::npos)
      << log();
  EXPECT_TRUE(copiedBack());
}

TEST_F(ViewerRunTest, AnUnwritableLogDoesNotEndTheRun) {
  // A folder in the log's place blocks opening it for writing even for a privileged user, whom a
  // read-only file would not stop.
  std::filesystem::create_directory(path("log.txt"));  // log.txt cannot be opened
  writeTriangleFiles(path("out dir/y3bfile.y3b"), path("out dir/y3dfile.y3d"));
  traceOn();
  ageSource();
  EXPECT_EQ(run(path("out dir/y3bfile.y3b")), 0);
  EXPECT_TRUE(copiedBack());
  EXPECT_TRUE(pl::isFile(path("y3bfile.xml")));
}

TEST_F(ViewerRunTest, WithoutAModelWordTheConfigurationNamesIt) {
  // MODEL0's model is relative to the folder of the configuration given.
  writeTriangleFiles(path("work dir/INIFILES/m.y3b"), path("unused.y3d"));
  pl::profileWrite(config_, "MODEL0", "model", "m.y3b");
  traceOn();
  // The option takes the place of run()'s model argument, so the command line holds no model word.
  EXPECT_EQ(run("-p=" + path("res\\")), 0);
  EXPECT_EQ(log(), runLog());
  EXPECT_EQ(test::readText(path("m.xml")),
            test::readText(std::string(YV_TEST_DATA) + "/triangle.xml"));
}

TEST_F(ViewerRunTest, EmptyCommandLineAndMissingConfiguration) {
  pl::Process bare;
  ASSERT_TRUE(bare.start({std::string(YV_INSTALL_DIR) + "/vuzo3d_c/vuzo3d.exe"}, folder_));
  EXPECT_EQ(bare.waitFor(20000), std::optional<int>(0));
  // Without arguments the program leaves no log, so the messages checked below come from the
  // second run.
  EXPECT_FALSE(pl::exists(path("log.txt")));
  std::filesystem::remove(config_);
  // The exit code is 0 here too; the failure shows only in the log.
  EXPECT_EQ(run(path("out dir/none.y3b")), 0);
  EXPECT_NE(log().find("does not exist!\n"), std::string::npos);
  // The last 28 characters are exactly this message, so it must end the log without a newline. On
  // a shorter log the subtraction wraps and substr throws.
  EXPECT_EQ(log().substr(log().size() - 28), "<Error>: Configuration fail!");
}

}  // namespace
}  // namespace vz
