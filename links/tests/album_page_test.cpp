// Album pages of a folder of small JPEGs: the grid for each picture count,
// the single picture, the fits, the labels, the document, sound and movie
// links, frames, title blocks and arrows, the options asked or taken from
// the words, the A4 question, the cap of 180 pictures, an empty folder and
// the one undo step.
#include <cmath>
#include <string>
#include <vector>

#include "base/directories.h"
#include "database/journal.h"
#include "gui/dlg_table.h"
#include "links/picture_list.h"
#include "links/tests/album_page_fixture.h"

namespace albumtest {
namespace {

constexpr int kNothing = 0;              // no labels, links or title
constexpr int kNamesAndTitle = 5;        // bits 0 and 2
constexpr int kLinksOnly = 8 + 16 + 32;  // document, sound, movie
constexpr int kFrames = 1, kVariant = 2, kA4 = 4, kBack = 8, kSecond = 16, kSlides = 32;

// Plain pages: columns and rows by picture count; the first picture in the
// top row's first cell, the last where the rows run out.
TEST_F(AlbumPage, ThePlainGridHasTheColumnsAndRowsOfItsCount) {
  const struct {
    int count, columns, rows;
  } cases[] = {{2, 2, 1},  {3, 2, 2},  {4, 2, 2},  {5, 3, 2},  {6, 3, 2},  {7, 4, 2},
               {8, 4, 2},  {9, 3, 3},  {10, 4, 3}, {12, 4, 3}, {13, 5, 3}, {16, 4, 4},
               {17, 5, 4}, {19, 6, 4}, {27, 6, 5}, {30, 7, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    nextPage();
    pictures(c.count);
    Photo_Album_Command(folder(), kNothing, 0);
    const std::vector<Placed> images = withKind("IMAGE");
    ASSERT_EQ(static_cast<int>(images.size()), c.count) << shownLines();
    for (int i = 0; i < c.count; ++i) {
      const int column = i % c.columns, fromTop = i / c.columns;
      const Placed& p = images[static_cast<std::size_t>(i)];
      EXPECT_DOUBLE_EQ(p.x, column * 160.0) << i;
      EXPECT_DOUBLE_EQ(p.y, (c.rows - 1 - fromTop) * 180.0 + 30.0) << i;
      EXPECT_EQ(p.attribute[2], std::to_string(cellCode(c.rows - fromTop, column + 1))) << i;
      EXPECT_EQ(p.attribute[3], std::to_string(c.count));
      EXPECT_EQ(p.attribute[1], "P" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + "##");
      EXPECT_EQ(p.action, "GO_ZOOM_SYM_BITMAP_ONLY");
      EXPECT_EQ(p.option, "5");
    }
    EXPECT_EQ(Picture_List.count, c.count);
    EXPECT_EQ(Bitmap_Display_Mode_Word.mode, yv::bitmap_symbols::kPicturesDrawn);
  }
}

// Framed pages: the layout of the page kind, its grid and where its first
// picture lies; the frame symbol and the state tag.
TEST_F(AlbumPage, FramedPagesTakeTheirLayoutGridAndFrame) {
  const struct {
    const char* what;
    int count, word;
    double cellHeight;
    int cellWidth, columns, rows;
    double rowStart;
    const char* frame;
    const char* tag;
  } cases[] = {
      {"few", 3, kFrames, 40, 50, 1, 4, 1.0, "PH_FRAME|FRAME", "#T"},
      {"many", 8, kFrames, 20, 25, 2, 8, 0.0, "PH_FRAME|FRAME", "#T"},
      {"variant", 8, kFrames | kVariant, 26.25, 35, 2, 6, 2.0, "PH_FRAME|FRAME", "#T"},
      {"many, three columns", 20, kFrames, 20, 25, 3, 8, 0.0, "PH_FRAME|FRAME", "#T"},
      {"A4 alone gives frames", 10, kA4, 34, 28, 5, 5, 0.0, "PH_FRAME|FR_A4_P", "#P"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nextPage();
    pictures(c.count, 40, 30);  // wide: the cell's width, centred in its height
    Photo_Album_Command(folder(), kNothing, c.word);
    EXPECT_DOUBLE_EQ(Album_Layout.cellHeight, c.cellHeight);
    EXPECT_EQ(Album_Layout.cellWidth, c.cellWidth);
    const std::vector<Placed> images = withKind("IMAGE");
    ASSERT_EQ(static_cast<int>(images.size()), c.count);
    const double rowGap = Album_Layout.rowGap, pitch = c.cellHeight + rowGap;
    const double topY = (c.rows - 1) * c.cellHeight + c.rows * rowGap;
    for (int i = 0; i < c.count; ++i) {
      const Placed& p = images[static_cast<std::size_t>(i)];
      const int column = i % c.columns, fromTop = i / c.columns;
      const double height = 30.0 * c.cellWidth / 40.0;
      EXPECT_NEAR(p.x, c.rowStart + column * (c.cellWidth + Album_Layout.columnGap), 1e-9) << i;
      EXPECT_NEAR(p.y, topY - fromTop * pitch + (c.cellHeight - height) / 2, 1e-9) << i;
      EXPECT_NEAR(p.height, c.cellWidth, 1e-9);
      EXPECT_EQ(p.attribute[1].substr(3), c.tag);
      EXPECT_EQ(p.action, "GO_DISPLAY_IN_VP");
    }
    const std::vector<Placed> frames = withText(c.frame);
    ASSERT_EQ(frames.size(), 1u) << placedText();
    EXPECT_EQ(frames[0].code, 998);
    EXPECT_DOUBLE_EQ(frames[0].x, 0.0);
    EXPECT_DOUBLE_EQ(frames[0].y, 0.0);
  }
}

// One picture: the plain cell at (0, 30), no zoom action, no page options.
TEST_F(AlbumPage, OnePictureFillsThePlainCellWithoutZoomOrQuestions) {
  picture(1, 300, 200);
  yv::test::clickInDialog(kDlgOkId);  // would answer a page question
  Photo_Album_Command(folder(), kNothing, -1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 1) << "no page options were asked";
  const std::vector<Placed> images = withKind("IMAGE");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_DOUBLE_EQ(images[0].x, 0.0);
  EXPECT_DOUBLE_EQ(images[0].y, 30.0 + 25.0);
  EXPECT_DOUBLE_EQ(images[0].height, 150.0);
  EXPECT_DOUBLE_EQ(images[0].widthRatio, 100.0);
  EXPECT_EQ(images[0].action, "");
  EXPECT_EQ(images[0].attribute[1], "P01##");
  EXPECT_EQ(images[0].attribute[2], std::to_string(cellCode(1, 1)));
  EXPECT_EQ(images[0].attribute[3], "1");
}

// Plain fits: a tall picture is centred across the cell, a wide one up it.
TEST_F(AlbumPage, PicturesAreFittedIntoTheirCellKeepingTheirShape) {
  const struct {
    int w, h;
    double dx, dy, width, height;
  } cases[] = {{300, 200, 0, 25, 150, 100},
               {200, 300, 25, 0, 100, 150},
               {100, 100, 0, 0, 150, 150},
               {400, 100, 0, 56.25, 150, 37.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    nextPage();
    picture(1, c.w, c.h);
    picture(2, 40, 40);
    Photo_Album_Command(folder(), kNothing, 0);
    const std::vector<Placed> images = withKind("IMAGE");
    ASSERT_EQ(images.size(), 2u) << placedText();
    EXPECT_DOUBLE_EQ(images[0].x, c.dx);
    EXPECT_DOUBLE_EQ(images[0].y, 30.0 + c.dy);
    EXPECT_DOUBLE_EQ(images[0].height, c.width);
    EXPECT_DOUBLE_EQ(images[0].widthRatio, c.height);
  }
}

// Name and time labels under each picture, one spacing apart, with the
// group tags and kinds.
TEST_F(AlbumPage, LabelsCarryTheNameAndTheFileTime) {
  pictures(2, 300, 200);
  constexpr std::int64_t kSeconds = 1700000000;
  setModified(folder() + "/P01.JPG", kSeconds);
  std::int64_t seconds = kSeconds;
  char expected[32] = {};
  timeText(expected, sizeof expected, seconds);
  Photo_Album_Command(folder(), 1 + 2, 0);
  const std::vector<Placed> names = withKind("IM_NAME"), times = withKind("IM_TIME");
  ASSERT_EQ(names.size(), 2u) << shownLines();
  ASSERT_EQ(times.size(), 2u);
  EXPECT_EQ(names[0].text, "P01");
  EXPECT_EQ(names[0].attribute[1], "P01_N");
  EXPECT_EQ(times[0].text, std::string(expected).substr(0, 24));
  EXPECT_EQ(times[0].attribute[1], "P01_T");
  // The picture's lower edge is at 30 + 25; labels 8 and 16 below it,
  // centred under the cell.
  EXPECT_DOUBLE_EQ(names[0].x, 75.0);
  EXPECT_DOUBLE_EQ(names[0].y, 55.0 - 8.0);
  EXPECT_DOUBLE_EQ(times[0].y, 55.0 - 16.0);
  EXPECT_DOUBLE_EQ(names[0].height, 5.0);
  EXPECT_EQ(names[1].text, "P02");
  EXPECT_DOUBLE_EQ(names[1].x, 160.0 + 75.0);
  EXPECT_TRUE(withKind("TITLE").empty());
}

// Option word 5: names and the title, no time label, no media links.
TEST_F(AlbumPage, OptionWordFiveGivesNamesAndTitleOnly) {
  pictures(4);
  companion("P01.TXT");
  companion("P01.WAV");
  companion("P01.AVI");
  Photo_Album_Command(folder(), kNamesAndTitle, 0);
  EXPECT_EQ(withKind("IM_NAME").size(), 4u);
  EXPECT_TRUE(withKind("IM_TIME").empty());
  EXPECT_EQ(withKind("IMAGE")[0].target, "") << "no document option, no target";
  for (const char* link : {"LINK_SYM|DOC", "LINK_SYM|SOUND", "LINK_SYM|MOVIE"})
    EXPECT_TRUE(withText(link).empty()) << link;
  const std::vector<Placed> titles = withKind("TITLE");
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0].text, "HOLIDAY");
  // Two columns of 150 and a gap: the title centred over 310 units, 10
  // above the two rows.
  EXPECT_DOUBLE_EQ(titles[0].x, 155.0);
  EXPECT_DOUBLE_EQ(titles[0].y, 2 * 180.0 + 10.0);
  EXPECT_DOUBLE_EQ(titles[0].height, 310.0 / 40.0);
  EXPECT_GT(titles[0].shadow, 999999) << "the title has its shadow";
}

// Companion files by name: a .TXT is preferred to a .DOC and the picture
// targets it; the sound link steps left of the document link; a movie
// sits under the picture's left edge.
TEST_F(AlbumPage, MediaLinksFollowTheCompanionFiles) {
  const struct {
    const char* what;
    std::vector<const char*> files;
    const char* pictureTarget;
    const char* document;
    const char* sound;
    double soundX;
    const char* movie;
  } cases[] = {
      {"text", {"P01.TXT"}, "P01.TXT", "P01.TXT", nullptr, 0, nullptr},
      {"document", {"P01.DOC"}, "", "P01.DOC", nullptr, 0, nullptr},
      {"text before document", {"P01.DOC", "P01.TXT"}, "P01.TXT", "P01.TXT", nullptr, 0, nullptr},
      {"sound beside text",
       {"P01.WAV", "P01.TXT"},
       "P01.TXT",
       "P01.TXT",
       "P01.WAV",
       150 - 25,
       nullptr},
      {"sound alone", {"P01.WAV"}, "", nullptr, "P01.WAV", 150 - 10, nullptr},
      {"movie", {"P01.AVI"}, "", nullptr, nullptr, 0, "P01.AVI"},
      {"first movie kind", {"P01.MOV", "P01.MPG"}, "", nullptr, nullptr, 0, "P01.MPG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nextPage();
    pictures(2, 300, 200);
    for (const char* f : c.files) companion(f);
    Photo_Album_Command(folder(), kLinksOnly, 0);
    const std::string in = folder() + "\\";
    const Placed picture = withKind("IMAGE")[0];
    EXPECT_EQ(picture.target, *c.pictureTarget ? in + c.pictureTarget : "");
    const double linkY = 55.0 - 13.0;
    const std::vector<Placed> documents = withText("LINK_SYM|DOC");
    ASSERT_EQ(documents.size(), c.document ? 1u : 0u);
    if (c.document) {
      EXPECT_EQ(documents[0].target, in + c.document);
      EXPECT_EQ(documents[0].attribute[1], "P01_D");
      EXPECT_EQ(documents[0].option, "5");
      EXPECT_DOUBLE_EQ(documents[0].x, 150.0 - 10.0);
      EXPECT_DOUBLE_EQ(documents[0].y, linkY);
      EXPECT_EQ(documents[0].code, 998);
      EXPECT_DOUBLE_EQ(documents[0].height, 1.0);
    }
    const std::vector<Placed> sounds = withText("LINK_SYM|SOUND");
    ASSERT_EQ(sounds.size(), c.sound ? 1u : 0u);
    if (c.sound) {
      EXPECT_EQ(sounds[0].target, in + c.sound);
      EXPECT_EQ(sounds[0].attribute[1], "P01_S");
      EXPECT_DOUBLE_EQ(sounds[0].x, c.soundX);
      EXPECT_DOUBLE_EQ(sounds[0].y, linkY);
    }
    const std::vector<Placed> movies = withText("LINK_SYM|MOVIE");
    ASSERT_EQ(movies.size(), c.movie ? 1u : 0u);
    if (c.movie) {
      EXPECT_EQ(movies[0].target, in + c.movie);
      EXPECT_EQ(movies[0].attribute[1], "P01_M");
      EXPECT_EQ(movies[0].option, "5");
      EXPECT_DOUBLE_EQ(movies[0].x, 0.0);
    }
  }
}

// Framed pages: the title block of the page, the title in it, the
// slide-show link and the arrows.
TEST_F(AlbumPage, TitleBlocksArrowsAndTheSlideShowLink) {
  constexpr double h = 5.8333335;
  const struct {
    const char* what;
    int count, word;
    const char* block;
    double blockY, titleX, titleY, arrowX, backX;
  } cases[] = {
      {"few", 3, kFrames | kBack | kSlides, "PH_FRAME|TBLOCK2", 186.5, -92, 189.5, 44, h - 235},
      {"many", 20, kFrames | kSecond | kSlides, "PH_FRAME|TBLOCK3", 186.5, -79.3333, 189.5, 70,
       h - 235},
      {"sixteen", 16, kFrames | kBack, "PH_FRAME|TBLOCK2", 186.5, -92, 189.5, 44, h - 235},
      {"variant, eight", 8, kFrames | kVariant | kSlides, "PH_FRAME|TBLOCK3", 186.5, -79.3333,
       189.5, 70, h - 235},
      {"variant, fourteen", 14, kFrames | kVariant | kBack | kSecond | kSlides, "PH_FRAME|TBLOCK2",
       186.5, -92, 189.5, 44, h - 235},
      {"A4", 10, kA4 | kBack | kSlides, "PH_FRAME|TB_A4P", 197.667, 75, 200.667, 142, h + 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nextPage();
    pictures(c.count);
    Photo_Album_Command(folder(), 4, c.word);
    const std::vector<Placed> blocks = withText(c.block);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_DOUBLE_EQ(blocks[0].x, 0.0);
    EXPECT_DOUBLE_EQ(blocks[0].y, c.blockY);
    const std::vector<Placed> titles = withKind("TITLE");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_DOUBLE_EQ(titles[0].x, c.titleX);
    EXPECT_DOUBLE_EQ(titles[0].y, c.titleY);
    EXPECT_NEAR(titles[0].height, h, 1e-6);
    const std::vector<Placed> slides = withText("LINK_SYM|SLIDESHOW");
    ASSERT_EQ(slides.size(), (c.word & kSlides) ? 1u : 0u);
    if (!slides.empty()) {
      EXPECT_NEAR(slides[0].x, c.arrowX - ((c.word & kSecond) ? 14 : 3), 1e-9);
      EXPECT_NEAR(slides[0].y, c.blockY + 1.45, 1e-9);
      EXPECT_EQ(slides[0].target, "YSH_CURDIR.TXT");
      EXPECT_EQ(slides[0].option, "5");
    }
    // Each arrow is a shadow glyph and the glyph over it.
    const std::vector<Placed> glyphs = withText("%");
    const std::size_t arrows = ((c.word & kBack) ? 1 : 0) + ((c.word & kSecond) ? 1 : 0);
    ASSERT_EQ(glyphs.size(), 2 * arrows);
    std::size_t back = 0, second = 0;
    for (const Placed& g : glyphs) {
      if (std::abs(g.x - c.backX) < 1e-9) {
        ++back;
        EXPECT_NEAR(g.y, c.titleY + 0.6 * h, 1e-9);
        EXPECT_EQ(g.action, "GO_BACK1");
        EXPECT_EQ(g.option, "5");
      } else if (std::abs(g.x - c.arrowX) < 1e-9) {
        ++second;
        EXPECT_NEAR(g.y, c.titleY + 0.575 * h, 1e-9);
      }
    }
    EXPECT_EQ(back, (c.word & kBack) ? 1u : 0u);
    EXPECT_EQ(second, (c.word & kSecond) ? 1u : 0u);
  }
}

// The options dialog: each check box the user clicks turns its flag over;
// the answers are where the next page's dialog starts. Cancel builds
// nothing.
TEST_F(AlbumPage, TheAskedOptionsAreTheUsersAnswersAndStartTheNextDialog) {
  pictures(2);
  const struct {
    const char* what;
    std::vector<int> clicks;
    int button;
    int flags[6];
    std::size_t images;
  } cases[] = {
      {"as preset", {}, kDlgOkId, {1, 0, 1, 1, 1, 1}, 2},
      {"time on, name off", {2, 1}, kDlgOkId, {0, 1, 1, 1, 1, 1}, 2},
      {"from the last answers", {}, kDlgOkId, {0, 1, 1, 1, 1, 1}, 2},
      {"cancelled", {3}, kDlgCancelId, {0, 1, 1, 1, 1, 1}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearPage();
    for (int id : c.clicks) yv::test::clickInDialog(id);
    yv::test::clickInDialog(c.button);
    Photo_Album_Command(folder(), -1, 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_EQ(withKind("IMAGE").size(), c.images);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Album_Options.answers[i], c.flags[i]) << i;
      if (c.images > 0) { EXPECT_EQ(Album_Options.flags[i], c.flags[i]) << i; }
    }
    if (c.images > 0) { EXPECT_EQ(withKind("IM_NAME").size(), c.flags[0] ? 2u : 0u); }
  }
  EXPECT_EQ(Album_Run_State.albumMade, 1);
}

// The page dialog: frames preset, each answer the start of the next
// dialog; a cancelled one leaves a plain page.
TEST_F(AlbumPage, ThePageOptionsAreAskedForANegativeWord) {
  pictures(3);
  const struct {
    const char* what;
    std::vector<int> clicks;
    int button;
    const char* tag;
    bool slides;
  } cases[] = {
      {"preset: frames, back arrow, slide show", {}, kDlgOkId, "#T", true},
      {"frames off", {1}, kDlgOkId, "##", false},
      {"A4, from the last answers", {3}, kDlgOkId, "#P", true},
      {"cancelled", {}, kDlgCancelId, "##", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearPage();
    for (int id : c.clicks) yv::test::clickInDialog(id);
    yv::test::clickInDialog(c.button);
    Photo_Album_Command(folder(), 4, -1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    const std::vector<Placed> images = withKind("IMAGE");
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].attribute[1].substr(3), c.tag);
    EXPECT_EQ(withText("LINK_SYM|SLIDESHOW").size(), c.slides ? 1u : 0u);
  }
}

// 25 pictures: the page options are asked only after an A4 page.
TEST_F(AlbumPage, TwentyFivePicturesAskThePageOptionsOnlyAfterAnA4Page) {
  const struct {
    const char* what;
    int before;
    bool asked;
  } cases[] = {{"after an A4 page", kA4, true}, {"after a framed page", kFrames, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nextPage();
    pictures(10);
    Photo_Album_Command(folder(), kNothing, c.before);
    nextPage();
    pictures(25);
    yv::test::clickInDialog(kDlgOkId);
    Photo_Album_Command(folder(), kNothing, -1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), c.asked ? 0 : 1);
    yv::test::clearDialogScript();
    // A framed page holds 24 pictures in its frame: the 25th goes on in a
    // row of its own rather than being left out.
    const std::vector<Placed> images = withKind("IMAGE");
    ASSERT_EQ(images.size(), 25u);
    // Asked: the page dialog's preset answers give frames.
    EXPECT_EQ(images[0].attribute[1].substr(3), c.asked ? "#T" : "##");
  }
}

// The page's title is the folder's last name, also when the folder is
// given with its closing separator; a leading "_" is left out.
TEST_F(AlbumPage, TheTitleIsTheFoldersLastName) {
  const struct {
    const char* folder;
    const char* title;
  } cases[] = {{"TRIP", "TRIP"}, {"TRIP/", "TRIP"}, {"_SUMMER", "SUMMER"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    clearPage();
    const std::string path = work() + "/" + c.folder;
    fs::create_directories(path);
    devicetest::writeJpeg(path + "/A.JPG", 20, 20);
    Photo_Album_Command(path, 4, 0);
    const std::vector<Placed> titles = withKind("TITLE");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].text, c.title);
    EXPECT_EQ(withKind("IMAGE").at(0).text,
              work() + "/" + std::string(c.folder).substr(0, std::string(c.folder).find('/')) +
                  "\\A.JPG");
  }
}

// A picture file that cannot be read is placed all the same, filling its
// cell, and names its file.
TEST_F(AlbumPage, APictureThatCannotBeReadFillsItsCell) {
  picture(1, 60, 30);
  std::ofstream(folder() + "/P02.JPG") << "not a picture";
  Photo_Album_Command(folder(), kNothing, 0);
  const std::vector<Placed> images = withKind("IMAGE");
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[1].text, folder() + "\\P02.JPG");
  EXPECT_DOUBLE_EQ(images[1].x, 160.0);
  EXPECT_DOUBLE_EQ(images[1].y, 30.0);
  EXPECT_DOUBLE_EQ(images[1].height, 150.0);
  EXPECT_DOUBLE_EQ(images[1].widthRatio, 150.0);
}

// A folder of 181 pictures: the first 180 by name are laid out.
TEST_F(AlbumPage, AtMost180PicturesAreTaken) {
  pictures(99, 8, 8);
  for (int i = 100; i <= 181; ++i)
    devicetest::writeJpeg(folder() + "/Q" + std::to_string(i) + ".JPG", 8, 8);
  Photo_Album_Command(folder(), kNothing, -1);
  EXPECT_EQ(Picture_List.count, 180);
  const std::vector<Placed> images = withKind("IMAGE");
  ASSERT_EQ(images.size(), 180u);
  EXPECT_EQ(images.back().attribute[1], "Q180##");
  EXPECT_EQ(images.back().attribute[3], "180");
  // 16 columns, 12 rows: the last picture in the bottom row's 4th cell.
  EXPECT_EQ(images.back().attribute[2], std::to_string(cellCode(1, 4)));
}

// An empty folder: message 3732 and nothing placed, no undo step.
TEST_F(AlbumPage, AnEmptyFolderSaysSoAndChangesNothing) {
  companion("NOTES.TXT");
  Photo_Album_Command(folder(), kNothing, 0);
  EXPECT_TRUE(placed().empty());
  EXPECT_NE(yv::messageUsed(3732), "");
  EXPECT_EQ(Picture_List.count, 0);
}

// The whole page is one undo step.
TEST_F(AlbumPage, OneUndoTakesTheWholePageBack) {
  pictures(5);
  companion("P02.WAV");
  Photo_Album_Command(folder(), 1 + 4 + 16, kFrames | kBack | kSlides);
  ASSERT_FALSE(placed().empty());
  Undo_Steps(1);
  EXPECT_TRUE(placed().empty());
}

}  // namespace
}  // namespace albumtest
