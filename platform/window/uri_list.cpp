// Decoding dragged file lists into local file names.
#include "platform/window/uri_list.h"

#include <unistd.h>

#include <cctype>
#include <climits>
#include <optional>

namespace pl::detail {

namespace {

// Turns a dragged URI list into local paths. filesOfUriList cuts the list into lines, localFileOf
// checks the scheme and host of each, and percentDecoded undoes the escapes of the path that
// remains. A line that fails a step is left out and the others still count.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes %XX escapes; nothing when an escape is broken or yields NUL.
std::optional<std::string> percentDecoded(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // An escape cut short by the end of the text, as in "%4", counts as broken.
    const int hi = i + 1 < s.size() ? hexValue(s[i + 1]) : -1;
    const int lo = i + 2 < s.size() ? hexValue(s[i + 2]) : -1;
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

// Compares without regard to case; localFileOf uses it for the scheme too, so "FILE:" is accepted.
bool sameHost(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<std::string> localFileOf(std::string_view uri, std::string_view hostName) {
  constexpr std::string_view scheme = "file:";
  if (uri.size() < scheme.size() || !sameHost(uri.substr(0, scheme.size()), scheme))
    return std::nullopt;
  std::string_view rest = uri.substr(scheme.size());
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !sameHost(host, "localhost") && !sameHost(host, hostName))
      return std::nullopt;
    // The slash stays, as it begins the absolute path.
    rest.remove_prefix(slash);
  }
  // Tested before decoding, so an escaped leading slash does not make a path absolute.
  if (!rest.starts_with('/')) return std::nullopt;
  return percentDecoded(rest);
}

}  // namespace

std::vector<std::string> filesOfUriList(std::string_view list, std::string_view hostName) {
  std::vector<std::string> files;
  while (!list.empty()) {
    const std::size_t end = list.find('\n');
    std::string_view line = list.substr(0, end);
    // The list moves on before the line is looked at, so the continue below cannot stall the loop.
    list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (auto f = localFileOf(line, hostName)) files.push_back(std::move(*f));
  }
  return files;
}

std::string localHostName() {
  char name[HOST_NAME_MAX + 1] = {};
  // The last byte is held back and stays zero, so the name is terminated even if it was cut. On
  // failure the name is empty, and URIs naming a host other than localhost are then left out.
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace pl::detail
