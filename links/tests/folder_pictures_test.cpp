// The pictures of a folder collected into the picture list, and the text
// and sound files found beside a picture by its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "graphics/tests/install_fixture.h"
#include "links/picture_list.h"
#include "links/slide_pictures.h"
#include "links/slideshow_state.h"

namespace {

// Each test writes files into a folder of the temporary install, lets the links code read that
// folder, and compares what it added to Picture_List or handed back.
class FolderPictures : public installtest::TempInstall {
 protected:
  // Folders in the program's own form, backslashes after the root.
  std::string folder(const std::string& name) const { return root() + "\\" + name + "\\"; }
  // Empty files are enough: only names are listed.
  static void touch(std::string path) {
    // A host that separates folders with slashes would take a backslash as part of the file name,
    // so the path is turned round before the file is written.
    std::replace(path.begin(), path.end(), '\\', '/');
    write(path, "");
  }
  static std::vector<std::string> listNames() {
    std::vector<std::string> names;
    // Only the first count entries are in use. The index starts at 0 here.
    for (int i = 0; i < Picture_List.count; ++i)
      names.push_back(yv::usedText(Picture_List.entries[static_cast<std::size_t>(i)].name));
    return names;
  }
  // The whole path is raised, root and folder included, because the list holds it that way.
  std::string upper(const std::string& path) const { return yv::upperCase(path); }
};

TEST_F(FolderPictures, AFolderAddsItsJpgFilesSortedWithTheDelaysInForce) {
  const std::string f = folder("album");
  // Three of the six names count: the extension must be JPG in either case, so e.jpeg is left out
  // as well. They are written as c, A, b, so the sorted result is not simply the order of
  // creation.
  for (const char* n : {"c.jpg", "A.JPG", "b.Jpg", "notes.txt", "d.png", "e.jpeg"}) touch(f + n);
  Slideshow_State.subfolders = 0;
  Slideshow_State.stepDelay = 250;
  Slideshow_State.soundDelay = 30;
  // Without the final separator: it is added.
  Add_Folder_Pictures(root() + "\\album");
  EXPECT_EQ(listNames(),
            (std::vector<std::string>{upper(f + "A.JPG"), upper(f + "B.JPG"), upper(f + "C.JPG")}));
  // Each entry carries its own copy of the two delays, taken when it was added.
  for (int i = 0; i < Picture_List.count; ++i) {
    EXPECT_EQ(Picture_List.entries[static_cast<std::size_t>(i)].stepDelay, 250);
    EXPECT_EQ(Picture_List.entries[static_cast<std::size_t>(i)].soundDelay, 30);
  }
  // A second folder is appended after the first, sorted among itself.
  touch(folder("more") + "a.jpg");
  // The new delay reaches only the picture added after it: entry 3 gets 100 while entry 0 keeps
  // 250.
  Slideshow_State.stepDelay = 100;
  Add_Folder_Pictures(folder("more"));
  // This has to stop the test when it fails, since back() and entries[3] below need four names.
  ASSERT_EQ(Picture_List.count, 4);
  EXPECT_EQ(listNames().back(), upper(folder("more") + "A.JPG"));
  EXPECT_EQ(Picture_List.entries[3].stepDelay, 100);
  EXPECT_EQ(Picture_List.entries[0].stepDelay, 250);
}

TEST_F(FolderPictures, TwoHundredPicturesFillTheListWithOneHundredEighty) {
  const std::string f = folder("many");
  // The files are written from P200 down to P001, so a sorted list cannot come from the order of
  // writing.
  for (int i = 200; i >= 1; --i) {
    char name[16];
    // Three digits with leading zeros make text order agree with number order, P009 before P010. A
    // name takes 8 characters and its end mark, which fits in 16.
    std::snprintf(name, sizeof name, "P%03d.JPG", i);
    touch(f + name);
  }
  Add_Folder_Pictures(f);
  ASSERT_EQ(Picture_List.count, 180);
  const std::vector<std::string> names = listNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // In a sorted list equal names are neighbours, so this finds any repeat. Which 180 of the 200
  // were kept is not checked.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "no repeats";
  // A full list takes nothing more.
  touch(folder("late") + "late.jpg");
  Add_Folder_Pictures(folder("late"));
  // The inner function is also called directly, with the length of the folder name, to show that
  // it respects the limit when Add_Folder_Pictures is not in front of it.
  Add_Folder_JPG_Files(folder("late"), static_cast<int>(folder("late").size()));
  EXPECT_EQ(Picture_List.count, 180);
}

TEST_F(FolderPictures, SubfoldersTwoLevelsDeepCountOnlyWhileTheSettingIsOn) {
  const std::string f = folder("trip");
  touch(f + "top.jpg");
  touch(f + "day1\\one.jpg");
  touch(f + "day1\\morning\\two.jpg");
  touch(f + "day1\\morning\\early\\three.jpg");  // a third level is not looked into
  // The expected order is that of the full paths as text: DAY1\MORNING comes before DAY1\ONE
  // because M precedes O, and TOP follows both. A picture in a deeper folder can therefore come
  // first.
  const struct {
    int subfolders;
    std::vector<std::string> expected;
  } cases[] = {
      {0, {upper(f + "TOP.JPG")}},
      {1, {upper(f + "DAY1\\MORNING\\TWO.JPG"), upper(f + "DAY1\\ONE.JPG"), upper(f + "TOP.JPG")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subfolders);
    // Adding appends, so without an empty list the second case would still hold TOP.JPG from the
    // first.
    Picture_List = Picture_List_Record{};
    Slideshow_State.subfolders = c.subfolders;
    Add_Folder_Pictures(f);
    EXPECT_EQ(listNames(), c.expected);
  }
}

TEST_F(FolderPictures, OnlyPicturesWithATextAreTakenWhenAsked) {
  const std::string f = folder("texts");
  // Only a.jpg has a text of the same name beside it; b.jpg is there to be passed over.
  for (const char* n : {"a.jpg", "a.txt", "b.jpg"}) touch(f + n);
  Slideshow_State.subfolders = 0;
  Slideshow_State.onlyWithText = 1;
  Add_Folder_Pictures(f);
  EXPECT_EQ(listNames(), (std::vector<std::string>{upper(f + "A.JPG")}));
}

TEST_F(FolderPictures, APicturesTextIsItsNameWithTxt) {
  const std::string f = folder("t");
  for (const char* n : {"HOLIDAY.TXT", "SEA.TXT"}) touch(f + n);
  // The name and the finding are separate results. LAKE.JPG gets a text name although no such file
  // exists, so found is 0. With the association off, or for a PNG, no name is formed at all, even
  // though HOLIDAY.TXT is there.
  const struct {
    std::string picture;
    int association;
    std::string text;  // blank: no text name formed
    int found;
  } cases[] = {
      {f + "holiday.jpg", 1, upper(f + "HOLIDAY.TXT"), 1},
      {f + "SEA.JPEG", 1, upper(f + "SEA.TXT"), 1},
      {f + "LAKE.JPG", 1, upper(f + "LAKE.TXT"), 0},
      {f + "HOLIDAY.JPG", 0, "", 0},
      {f + "HOLIDAY.PNG", 1, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    std::string text;
    // Starting from -1 shows that the call sets found to 0 itself when there is no text.
    int found = -1;
    Picture_Has_Text(c.picture, text, c.association, found);
    EXPECT_EQ(yv::usedText(text), c.text);
    EXPECT_EQ(found, c.found);
  }
}

TEST_F(FolderPictures, APicturesSoundBeginsWithItsNameAndADotOrTwoHashes) {
  // HOLIDAY2.WAV is refused because a 2 follows the picture's name where a dot or ## must stand.
  // HOLIDAY.MP3 has the right name but is no WAV file.
  const struct {
    std::vector<const char*> sounds;
    const char* picture;
    int association;
    const char* found;  // "" none
  } cases[] = {
      {{"HOLIDAY2.WAV", "HOLIDAY##LOOP.WAV"}, "HOLIDAY.JPG", 1, "HOLIDAY##LOOP.WAV"},
      {{"HOLIDAY2.WAV"}, "HOLIDAY.JPG", 1, ""},
      {{"holiday.wav"}, "Holiday.jpg", 1, "holiday.wav"},
      {{"HOLIDAY.WAV"}, "HOLIDAY.JPG", 0, ""},
      {{"SEA.WAV", "HOLIDAY.MP3"}, "HOLIDAY.JPG", 1, ""},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture + std::string(" ") + c.found);
    // A folder for each case, s1, s2 and so on, keeps the sounds of earlier cases from being
    // found.
    const std::string f = folder("s" + std::to_string(++k));
    for (const char* s : c.sounds) touch(f + s);
    touch(f + c.picture);
    Slideshow_State.soundAssociation = c.association;
    std::string sound;
    int found = -1;
    Find_Picture_Sound(f + c.picture, sound, found);
    EXPECT_EQ(found, *c.found != 0 ? 1 : 0);
    if (*c.found != 0) {
      // Only the spelling is compared, not the case: the test does not fix the case in which the
      // path comes back.
      EXPECT_TRUE(yv::sameIgnoringCase(yv::usedText(sound), f + c.found)) << sound;
    } else {
      EXPECT_EQ(yv::usedText(sound), "");
    }
  }
}

}  // namespace
