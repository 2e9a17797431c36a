#include "platform/desktop_associations.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/system.h"

namespace pl {
namespace {

// Files beyond this size are no association files; they are not read.
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

std::optional<std::string> readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  char buffer[8192];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) return std::nullopt;
  }
  return text;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Calls take(line) for every line of the text.
template <typename Take>
void eachLine(std::string_view text, Take take) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    take(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> splitList(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    const std::string_view part = trimmed(text.substr(0, end));
    if (!part.empty()) parts.emplace_back(part);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

std::string home() { return getEnv("HOME").value_or(""); }

// A variable's value, or the fallback when it is unset or empty.
std::string envOr(const char* name, const std::string& fallback) {
  const std::optional<std::string> value = getEnv(name);
  return value && !value->empty() ? *value : fallback;
}

std::vector<std::string> dataDirs() {
  std::vector<std::string> dirs{envOr("XDG_DATA_HOME", home() + "/.local/share")};
  for (std::string& d : splitList(envOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ':'))
    dirs.push_back(std::move(d));
  return dirs;
}

std::vector<std::string> configDirs() {
  std::vector<std::string> dirs{envOr("XDG_CONFIG_HOME", home() + "/.config")};
  for (std::string& d : splitList(envOr("XDG_CONFIG_DIRS", "/etc/xdg"), ':'))
    dirs.push_back(std::move(d));
  return dirs;
}

// The file of a desktop id: applications/<id>, or with each "-" of the id
// read as a sub-folder ("kde-viewer.desktop" as kde/viewer.desktop).
std::optional<std::string> desktopFileText(std::string_view id) {
  if (id.empty() || id.find('/') != std::string_view::npos) return std::nullopt;
  std::string nested(id);
  std::replace(nested.begin(), nested.end(), '-', '/');
  for (const std::string& dir : dataDirs()) {
    for (const std::string& name : {std::string(id), nested}) {
      if (std::optional<std::string> text = readWhole(dir + "/applications/" + name)) return text;
    }
  }
  return std::nullopt;
}

// The value of a desktop-entry string: \s \n \t \r \\ unescaped.
std::string unescaped(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    switch (next) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      default: out += next; break;
    }
  }
  return out;
}

// An Exec line without its field codes: every "%x" but "%%" is left out (the
// document's name is added by the caller as an argument of its own).
std::string withoutFieldCodes(std::string_view exec) {
  std::string out;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    if (exec[i] != '%') {
      out += exec[i];
    } else if (i + 1 < exec.size()) {
      if (exec[++i] == '%') out += '%';
    }
  }
  std::string collapsed;
  for (char c : out) {
    if (c == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += c;
  }
  return std::string(trimmed(collapsed));
}

}  // namespace

std::optional<std::string> globs2Lookup(std::string_view text, std::string_view extension,
                                        int* weight) {
  if (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  if (extension.empty()) return std::nullopt;
  const std::string wanted = "*." + lower(extension);
  std::optional<std::string> best;
  int bestWeight = -1;
  eachLine(text, [&](std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() == '#') return;
    const std::vector<std::string> fields = [&] {
      std::vector<std::string> f;
      std::size_t start = 0;
      for (int k = 0; k < 3; ++k) {
        const std::size_t colon = line.find(':', start);
        f.emplace_back(line.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) return f;
        start = colon + 1;
      }
      return f;
    }();
    if (fields.size() < 3 || lower(fields[2]) != wanted || fields[1].empty()) return;
    int w = 0;
    for (char c : fields[0]) {
      if (!std::isdigit(static_cast<unsigned char>(c)) || w > 100000) return;
      w = w * 10 + (c - '0');
    }
    if (w > bestWeight) {
      bestWeight = w;
      best = fields[1];
    }
  });
  if (weight != nullptr) *weight = bestWeight;
  return best;
}

std::vector<std::string> associationsIn(std::string_view text, std::string_view section,
                                        std::string_view mimeType) {
  std::vector<std::string> ids;
  bool inSection = false;
  eachLine(text, [&](std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '[') {
      inSection =
          line.size() >= 2 && line.back() == ']' && line.substr(1, line.size() - 2) == section;
      return;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) return;
    if (trimmed(line.substr(0, equals)) != mimeType) return;
    for (std::string& id : splitList(line.substr(equals + 1), ';')) ids.push_back(std::move(id));
  });
  return ids;
}

std::optional<std::string> desktopExecIn(std::string_view text) {
  std::optional<std::string> exec;
  bool inEntry = false;
  eachLine(text, [&](std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '[') {
      inEntry = line == "[Desktop Entry]";
      return;
    }
    const std::size_t equals = line.find('=');
    if (!inEntry || exec || equals == std::string_view::npos) return;
    if (trimmed(line.substr(0, equals)) == "Exec")
      exec = withoutFieldCodes(unescaped(trimmed(line.substr(equals + 1))));
  });
  if (exec && exec->empty()) return std::nullopt;
  return exec;
}

std::optional<std::string> mimeTypeForExtension(std::string_view extension) {
  std::optional<std::string> best;
  int bestWeight = -1;
  for (const std::string& dir : dataDirs()) {
    const std::optional<std::string> text = readWhole(dir + "/mime/globs2");
    if (!text) continue;
    int weight = -1;
    std::optional<std::string> type = globs2Lookup(*text, extension, &weight);
    if (type && weight > bestWeight) {
      best = std::move(type);
      bestWeight = weight;
    }
  }
  return best;
}

std::optional<std::string> defaultApplication(std::string_view mimeType) {
  struct Source {
    std::string path;
    const char* section;
  };
  std::vector<Source> sources;
  for (const std::string& dir : configDirs())
    sources.push_back({dir + "/mimeapps.list", "Default Applications"});
  for (const std::string& dir : dataDirs())
    sources.push_back({dir + "/applications/mimeapps.list", "Default Applications"});
  for (const std::string& dir : configDirs())
    sources.push_back({dir + "/mimeapps.list", "Added Associations"});
  for (const std::string& dir : dataDirs()) {
    sources.push_back({dir + "/applications/defaults.list", "Default Applications"});
    sources.push_back({dir + "/applications/mimeinfo.cache", "MIME Cache"});
  }
  for (const Source& source : sources) {
    const std::optional<std::string> text = readWhole(source.path);
    if (!text) continue;
    for (const std::string& id : associationsIn(*text, source.section, mimeType))
      if (desktopFileText(id)) return id;
  }
  return std::nullopt;
}

std::optional<std::string> desktopCommand(std::string_view desktopId) {
  const std::optional<std::string> text = desktopFileText(desktopId);
  return text ? desktopExecIn(*text) : std::nullopt;
}

std::optional<std::string> programForExtension(std::string_view extension) {
  const std::optional<std::string> type = mimeTypeForExtension(extension);
  if (!type) return std::nullopt;
  const std::optional<std::string> id = defaultApplication(*type);
  return id ? desktopCommand(*id) : std::nullopt;
}

}  // namespace pl
