// The button-picture writer: one 16 x 16 picture per built-in command, named
// by the command, from recipes of glyphs; a recipe word that names no glyph
// is refused.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gui/button_picture_names.h"
#include "platform/gdi/dib.h"
#include "tools/button_glyphs.h"
#include "tools/button_recipes.h"

namespace {

namespace fs = std::filesystem;

// Runs the picture writer through the shell with its error stream discarded. Gives the exit
// status, or -1 when the process did not exit normally, for example after a signal. The arguments
// are not quoted, so a space in a path would split it.
int run(const std::string& arguments) {
  const int status = std::system(
      (std::string(YV_DRAW_BUTTON_PICTURES) + " " + arguments + " 2>/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DrawButtonPictures, WritesOnePictureForEveryCommandNamedByIt) {
  // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
  std::string pattern = (fs::temp_directory_path() / "yvbuttonsXXXXXX").string();
  const fs::path dir = ::mkdtemp(pattern.data());
  // The sheet goes beside folder B, not into it, so that the count below covers pictures only.
  ASSERT_EQ(run((dir / "B").string() + " --sheet " + (dir / "sheet.png").string()), 0);
  const std::vector<Button_Recipe> recipes = buttonRecipes();
  // The count rules out extra files, and the loop below then opens the picture of each recipe by
  // name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "B"), fs::directory_iterator()),
            static_cast<long>(recipes.size()));
  for (const Button_Recipe& r : recipes) {
    std::ifstream in(dir / "B" / yv::buttonPictureFileName(r.command), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    pl::Surface picture;
    ASSERT_TRUE(pl::readBmpFileBytes(bytes, picture)) << r.command;
    EXPECT_EQ(picture.width(), glyphs::kSide) << r.command;
    EXPECT_EQ(picture.height(), glyphs::kSide) << r.command;
  }
  EXPECT_TRUE(fs::exists(dir / "sheet.png"));
  EXPECT_EQ(run(""), 2) << "no folder given";
  fs::remove_all(dir);
}

TEST(DrawButtonPictures, ARecipeDrawsItsGlyphsAndRefusesAnUnknownWord) {
  // The plain background, for comparison with what a recipe draws.
  const pl::Surface face(glyphs::kSide, glyphs::kSide, glyphs::kFace);
  struct Case {
    const char* recipe;
    bool drawn;
    const char* error;
  } const cases[] = {
      {"", true, ""},
      {"line", true, ""},
      {"circle t:12", true, ""},
      {"u:X", true, ""},
      {"line nosuch", false, "nosuch"},
  };
  for (const Case& c : cases) {
    pl::Surface picture;
    std::string error;
    EXPECT_EQ(glyphs::drawRecipe(c.recipe, picture, error), c.drawn) << c.recipe;
    // On refusal the error is exactly the unknown word; on success it stays empty.
    EXPECT_EQ(error, c.error) << c.recipe;
    if (!c.drawn) continue;
    EXPECT_EQ(picture.width(), glyphs::kSide);
    // The two sides must agree: the empty recipe leaves the background untouched, and every other
    // accepted one changes at least one pixel.
    EXPECT_EQ(picture.pixels() == face.pixels(), std::string(c.recipe).empty()) << c.recipe;
  }
  // A corner text sits on a white patch: bottom right for t:, top right for u:.
  pl::Surface low, high;
  std::string error;
  ASSERT_TRUE(glyphs::drawRecipe("t:1", low, error));
  ASSERT_TRUE(glyphs::drawRecipe("u:1", high, error));
  EXPECT_EQ(low.pixel(glyphs::kSide - 1, glyphs::kSide - 1), 0xFFFFFFu);
  // The opposite corner keeps the background colour, so the patch does not run up the whole right
  // edge.
  EXPECT_EQ(low.pixel(glyphs::kSide - 1, 0), glyphs::kFace);
  EXPECT_EQ(high.pixel(glyphs::kSide - 1, 0), 0xFFFFFFu);
}

}  // namespace
