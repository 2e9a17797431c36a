// Draws the picture of every built-in toolbox command into a folder, one
// 16 x 16 BMP per command:
//   draw_button_pictures FOLDER [--sheet FILE.png]
// --sheet also writes all pictures side by side, four times enlarged, to
// look them over. Fails (exit 1) on a recipe word that names no glyph and
// on two commands whose pictures come out the same, so that every button
// can be told from every other.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "gui/button_picture_names.h"
#include "platform/gdi/dib.h"
#include "platform/window/test.h"
#include "tools/button_glyphs.h"
#include "tools/button_recipes.h"

namespace {
namespace fs = std::filesystem;

constexpr int kSheetColumns = 20;
constexpr int kSheetScale = 4;
constexpr int kSheetCell = glyphs::kSide + 2;

bool writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool writeSheet(const std::vector<pl::Surface>& pictures, const std::string& path) {
  const int count = static_cast<int>(pictures.size());
  const int rows = (count + kSheetColumns - 1) / kSheetColumns;
  pl::Surface sheet(kSheetColumns * kSheetCell * kSheetScale, rows * kSheetCell * kSheetScale,
                    0xFFFFFFu);
  for (int i = 0; i < count; ++i) {
    const int ox = (i % kSheetColumns) * kSheetCell + 1, oy = (i / kSheetColumns) * kSheetCell + 1;
    for (int y = 0; y < glyphs::kSide * kSheetScale; ++y)
      for (int x = 0; x < glyphs::kSide * kSheetScale; ++x)
        sheet.setPixel(
            ox * kSheetScale + x, oy * kSheetScale + y,
            pictures[static_cast<std::size_t>(i)].pixel(x / kSheetScale, y / kSheetScale));
  }
  return pl::test::writePng(sheet, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--sheet")) {
    std::fprintf(stderr, "usage: draw_button_pictures FOLDER [--sheet FILE.png]\n");
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::map<std::vector<pl::Pixel>, std::string> seen;
  std::map<std::string, std::string> files;
  std::vector<pl::Surface> pictures;
  int faults = 0;
  for (const Button_Recipe& r : buttonRecipes()) {
    pl::Surface picture;
    std::string word;
    if (!glyphs::drawRecipe(r.recipe, picture, word)) {
      std::fprintf(stderr, "%s: no glyph \"%s\"\n", r.command.c_str(), word.c_str());
      ++faults;
      continue;
    }
    const auto [same, fresh] = seen.emplace(picture.pixels(), r.command);
    if (!fresh) {
      std::fprintf(stderr, "%s: the same picture as %s\n", r.command.c_str(), same->second.c_str());
      ++faults;
    }
    const std::string file = yv::buttonPictureFileName(r.command);
    const auto [other, newName] = files.emplace(file, r.command);
    if (!newName) {
      std::fprintf(stderr, "%s: the same file as %s\n", r.command.c_str(), other->second.c_str());
      ++faults;
    }
    if (!writeFile(folder / file, pl::bmpFileBytes(picture, 24))) {
      std::fprintf(stderr, "%s: cannot write %s\n", r.command.c_str(), (folder / file).c_str());
      ++faults;
    }
    pictures.push_back(std::move(picture));
  }
  if (argc == 4 && !writeSheet(pictures, argv[3])) {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    ++faults;
  }
  return faults == 0 ? 0 : 1;
}
