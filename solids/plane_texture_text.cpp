// The texts of a plane texture's attributes: the picture's name, the tile
// size read from the typed answer and numbers joined by commas.
#include <algorithm>
#include <cctype>
#include <sstream>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/host_path.h"
#include "console/conversions.h"
#include "console/text_utils.h"
#include "solids/plane_texture.h"

YV_ENGINE_RECORD(Texture_Tile_Record, Texture_Tile);

namespace {

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The installation folder as the file dialog names files (a host path),
// upper case with its closing "/".
std::string installPrefix() {
  std::string dir = upper(yv::hostFileName(yv::installDir()));
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

std::string yv::plane_texture::textureName(const std::string& chosen) {
  std::string name = upper(chosen);
  const std::string prefix = installPrefix();
  const std::string host = upper(yv::hostFileName(name));
  if (prefix.size() > 1 && host.size() > prefix.size() &&
      host.compare(0, prefix.size(), prefix) == 0) {
    // The rest in the engine's own form, as files under the folder are named.
    name = host.substr(prefix.size());
    std::replace(name.begin(), name.end(), '/', '\\');
  }
  name.resize(static_cast<std::size_t>(Len_Trim_Caret(name, static_cast<int>(name.size()))));
  return name;
}

std::vector<double> yv::plane_texture::leadingNumbers(const std::string& answer) {
  std::string spaced = answer;
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream in(spaced);
  std::vector<double> numbers;
  for (std::string item; in >> item;) {
    double value = 0.0;
    int status = -1;  // a word that is no number ends the list quietly
    Text_To_Real(item, value, status);
    if (status != 0) break;
    numbers.push_back(value);
  }
  return numbers;
}

std::string yv::plane_texture::joinedNumbers(const std::vector<double>& numbers) {
  std::string joined;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    std::string text;
    int length = 0;
    Real_To_Text(numbers[i], text, length);
    if (i > 0) joined += ',';
    joined += text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
  }
  return joined;
}
