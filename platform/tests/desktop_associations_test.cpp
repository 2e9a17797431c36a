// The desktop's program for a document type, read from a temporary XDG tree
// (HOME and the XDG variables set per test).
#include "platform/desktop_associations.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/tests/print_service_fixture.h"

namespace {

// Checks the way from a file extension to a MIME type, from there to a desktop file, and from that
// to a command line. The fixture points HOME and the XDG variables at folders in a fresh temporary
// tree, and tests write only the files they need through put() and desktopFile(). The last two
// tests work on text alone and need no tree.
class DesktopAssociations : public ::testing::Test {
 protected:
  // Must stay the first member: members are built in order of declaration, and the ones below use
  // its path.
  pltest::TempDir dir;
  pltest::EnvFor home{"HOME", dir / "home"};
  pltest::EnvFor dataHome{"XDG_DATA_HOME", dir / "data-home"};
  // A colon separates the two folders, and data1 stands before data2.
  pltest::EnvFor dataDirs{"XDG_DATA_DIRS", dir / "data1" + ":" + dir / "data2"};
  pltest::EnvFor configHome{"XDG_CONFIG_HOME", dir / "config-home"};
  pltest::EnvFor configDirs{"XDG_CONFIG_DIRS", dir / "config1"};

  // Makes the missing parent folders first, so a test can name any path in the tree.
  void put(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
    dir.write(name, text);
  }
  void desktopFile(const std::string& folder, const std::string& id, const std::string& exec) {
    put(folder + "/applications/" + id, "[Desktop Entry]\nType=Application\nExec=" + exec + "\n");
  }
};

// The three steps lie in three different folders: the glob in data2, the user's default in
// config-home and the desktop file in data1. The field code %U goes, together with the space
// before it.
TEST_F(DesktopAssociations, ExtensionToCommandThroughTheUsersDefault) {
  put("data2/mime/globs2", "# comment\n50:application/pdf:*.pdf\n");
  put("config-home/mimeapps.list", "[Default Applications]\napplication/pdf=viewer.desktop;\n");
  desktopFile("data1", "viewer.desktop", "/opt/viewer --page=1 %U");
  EXPECT_EQ(pl::programForExtension(".pdf"), "/opt/viewer --page=1");
  // The dot is optional and case does not count.
  EXPECT_EQ(pl::programForExtension("PDF"), "/opt/viewer --page=1");
  EXPECT_FALSE(pl::programForExtension(".txt"));
  EXPECT_FALSE(pl::programForExtension(""));
}

TEST_F(DesktopAssociations, MimeTypeTakesTheHeaviestGlob) {
  put("data-home/mime/globs2", "40:text/x-light:*.ab\n");
  put("data1/mime/globs2", "80:text/x-heavy:*.ab\n10:text/x-other:*.AB\n");
  // Weight 80 from data1 beats 40 from data-home, so weight decides, not the order of the folders.
  EXPECT_EQ(pl::mimeTypeForExtension(".ab"), "text/x-heavy");
  EXPECT_EQ(pl::mimeTypeForExtension(".aB"), "text/x-heavy");
}

// Each source of the default application in the order the desktop reads
// them; a named desktop file that does not exist is passed over.
TEST_F(DesktopAssociations, DefaultApplicationSources) {
  // One row for each place a default can come from; the section name differs with the kind of
  // file.
  struct Case {
    const char* file;
    const char* section;
  } cases[] = {
      {"config-home/mimeapps.list", "Default Applications"},
      {"config1/mimeapps.list", "Default Applications"},
      {"data-home/applications/mimeapps.list", "Default Applications"},
      {"data2/applications/mimeapps.list", "Default Applications"},
      {"config-home/mimeapps.list", "Added Associations"},
      {"data1/applications/defaults.list", "Default Applications"},
      {"data2/applications/mimeinfo.cache", "MIME Cache"},
  };
  // Written once, before the loop. The clearing below must therefore spare data1/applications and
  // remove only defaults.list from it.
  desktopFile("data1", "real.desktop", "real");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Clears what earlier rows wrote, so only the file of this row can give the answer.
    std::filesystem::remove_all(dir / "config-home");
    std::filesystem::remove_all(dir / "config1");
    std::filesystem::remove_all(dir / "data-home");
    std::filesystem::remove(dir / "data1/applications/defaults.list");
    std::filesystem::remove_all(dir / "data2");
    // The missing file is named first, so the right answer needs the search to go on to the second
    // name.
    put(c.file, std::string("[") + c.section + "]\ntext/x-kind=missing.desktop;real.desktop;\n");
    EXPECT_EQ(pl::defaultApplication("text/x-kind"), "real.desktop");
    EXPECT_FALSE(pl::defaultApplication("text/x-none"));
  }
}

TEST_F(DesktopAssociations, DesktopIdWithDashesNamesASubFolder) {
  put("data2/applications/vendor/tool.desktop", "[Desktop Entry]\nExec=tool %f\n");
  // The dash stands for a folder step: vendor-tool.desktop is found as vendor/tool.desktop.
  EXPECT_EQ(pl::desktopCommand("vendor-tool.desktop"), "tool");
  EXPECT_FALSE(pl::desktopCommand("../escape.desktop"));
}

TEST(DesktopExec, FieldCodesAndEscapes) {
  struct Case {
    const char* text;
    const char* exec;  // null: none
  } cases[] = {
      {"[Desktop Entry]\nExec=viewer %f\n", "viewer"},
      {"[Desktop Entry]\nExec=viewer %F --x\n", "viewer --x"},
      {"[Desktop Entry]\nExec=viewer %u%U\n", "viewer"},
      {"[Desktop Entry]\nExec=run 100%% %i %c %k\n", "run 100%"},
      {"[Desktop Entry]\nExec=my\\sprog -a\n", "my prog -a"},
      {"[Other]\nExec=wrong\n[Desktop Entry]\nName=x\n", nullptr},
      {"[Desktop Entry]\nExec=\n", nullptr},
      {"[Desktop Entry]\nExec=first\nExec=second\n", "first"},
      {"[Desktop Entry]\r\nExec=crlf %f\r\n", "crlf"},
      {"Exec=outside\n", nullptr},
      {"[Desktop Entry]\nExec=ends with %", "ends with"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<std::string> exec = pl::desktopExecIn(c.text);
    // A null pointer must not be compared as a string, so rows that expect no command take their
    // own branch.
    if (c.exec == nullptr)
      EXPECT_FALSE(exec);
    else
      EXPECT_EQ(exec, c.exec);
  }
}

TEST(Globs2, HostileLinesAreSkipped) {
  const char* text =
      "::\n:text/a:*.x\nabc:text/b:*.x\n99999999999:text/c:*.x\n5:text/d:*.x\n7::*.x\n";
  int weight = 0;
  // Just one line is usable. The others have an empty or non-numeric weight, one too large for an
  // int, or no type; that large weight must not win by overflowing.
  EXPECT_EQ(pl::globs2Lookup(text, ".x", &weight), "text/d");
  EXPECT_EQ(weight, 5);
  EXPECT_FALSE(pl::globs2Lookup(text, "."));
}

}  // namespace
