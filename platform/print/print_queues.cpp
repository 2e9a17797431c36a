/*
 * Answers questions about print queues by reading the configuration folder afresh on each call;
 * nothing is cached. Queue names come from printers.conf or, when that cannot be read, from the
 * file names in ppd/. A question about a queue's papers goes through queueDescription, which
 * checks the name, finds the file and loads it whole; pageSizesOfDescription then parses that text
 * for both the paper list and the default paper. Failures come back as empty strings or lists, so
 * a caller cannot tell an unreadable description from an absent one.
 */
#include "platform/print/print_queues.h"
#include "platform/reading_files.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>

namespace pl::print {
namespace {
namespace fs = std::filesystem;

constexpr std::size_t kMaxQueueName = 127;
constexpr std::string_view kDescriptionMagic = "*PPD-Adobe:";
constexpr std::string_view kPageSizeKeyword = "*PageSize";
constexpr std::string_view kDefaultPageSizeKeyword = "*DefaultPageSize:";
constexpr std::string_view kDescriptionExtension = ".ppd";

// On false, text may already hold the part read before the failure, so callers use it only on
// true.
bool readWhole(const fs::path& path, std::string& text) {
  ReadStream in(path.string());
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

// The casts matter: isspace is undefined for negative values, which a plain char above 0x7f can
// be. The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// Translation texts may hold bytes as hex pairs between angle brackets.
std::string translationText(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<') {
      out += s[i];
      continue;
    }
    // A '<' that is never closed ends the decoding, and the rest of the text is kept as written.
    const std::size_t end = s.find('>', i);
    if (end == std::string_view::npos) {
      out.append(s.substr(i));
      break;
    }
    std::string bytes;
    bool valid = true;
    // Holds the first digit of a pair, or -1 between pairs. In "JIS<20>B5" the 2 waits here, the 0
    // completes 2 * 16 + 0 = 32, a blank, and the result is "JIS B5".
    int high = -1;
    for (std::size_t k = i + 1; k < end && valid; ++k) {
      if (std::isspace(static_cast<unsigned char>(s[k]))) continue;
      const int d = hexDigit(s[k]);
      if (d < 0)
        valid = false;
      else if (high < 0)
        high = d;
      else {
        bytes += static_cast<char>(high * 16 + d);
        high = -1;
      }
    }
    // A digit still waiting means an odd count, so "<2>" stays whole with its brackets. The bytes
    // are collected apart from out so that a bad run adds none of them; an empty "<>" is valid and
    // vanishes.
    if (!valid || high >= 0) {
      out.append(s.substr(i, end - i + 1));  // not a hex run: kept as written
    } else {
      out += bytes;
    }
    i = end;
  }
  return out;
}

namespace {

// The description file of the queue in ppd/, matched without regard to case.
fs::path descriptionOf(std::string_view queue) {
  const fs::path folder = fs::path(serverRoot()) / "ppd";
  const std::string wanted = std::string(queue) + std::string(kDescriptionExtension);
  std::error_code ec;
  // The exact spelling wins. Otherwise the folder is scanned, and of several files that differ
  // only in case the first one in directory order is taken.
  const fs::path exact = folder / wanted;
  if (fs::is_regular_file(exact, ec)) return exact;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (equalNoCase(it->path().filename().string(), wanted) && it->is_regular_file(ec))
      return it->path();
  }
  return {};
}

std::vector<std::string> queuesOfConfiguration(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::string_view l = trimmed(line);
    // Keeps opening tags only; the length test comes first so that l[1] exists. "<Printer office>"
    // gives the section "Printer" and the name "office", while "</Printer>" is skipped.
    if (l.size() < 3 || l.front() != '<' || l.back() != '>' || l[1] == '/') continue;
    l = l.substr(1, l.size() - 2);
    const std::size_t blank = l.find_first_of(" \t");
    if (blank == std::string_view::npos) continue;
    const std::string_view section = l.substr(0, blank);
    if (section != "Printer" && section != "DefaultPrinter") continue;
    const std::string_view name = trimmed(l.substr(blank));
    if (isPlainQueueName(name)) names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> queuesWithDescriptions() {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(serverRoot()) / "ppd", ec), end; !ec && it != end;
       it.increment(ec)) {
    const fs::path& p = it->path();
    if (!equalNoCase(p.extension().string(), kDescriptionExtension) || !it->is_regular_file(ec))
      continue;
    // stem() removes just the last extension, so "lab.2.PPD" gives "lab.2".
    const std::string name = p.stem().string();
    if (isPlainQueueName(name)) names.push_back(name);
  }
  // Directory order is unspecified, so sorting makes the result repeatable. It goes by bytes:
  // capitals come before small letters.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string serverRoot() {
  // A variable that is set but empty counts as unset.
  const char* root = std::getenv("CUPS_SERVERROOT");
  return root != nullptr && *root != '\0' ? std::string(root) : std::string("/etc/cups");
}

bool isPlainQueueName(std::string_view name) {
  if (name.empty() || name.size() > kMaxQueueName || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > ' ' && u < 0x7f && c != '/' && c != '\\' && c != '#' && c != '"' && c != '\'';
  });
}

std::vector<std::string> queueNames() {
  std::string text;
  // Only a failed read leads to the descriptions: a readable printers.conf without queue sections
  // gives an empty list.
  if (readWhole(fs::path(serverRoot()) / "printers.conf", text)) return queuesOfConfiguration(text);
  return queuesWithDescriptions();
}

namespace {

struct PageSizeEntry {
  std::string keyword, shown;
};

// The *PageSize entries of a description in its order, each keyword once.
std::vector<PageSizeEntry> pageSizesOfDescription(std::string_view text,
                                                  std::string& defaultKeyword) {
  std::vector<PageSizeEntry> sizes;
  if (text.substr(0, kDescriptionMagic.size()) != kDescriptionMagic) return sizes;
  // Keywords are compared with case here, so "A4" and "a4" are two entries. std::less<> allows the
  // lookup by string_view.
  std::set<std::string, std::less<>> keywords;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    std::string_view l(line);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    if (l.substr(0, kDefaultPageSizeKeyword.size()) == kDefaultPageSizeKeyword) {
      // When the line occurs more than once, the last one counts.
      defaultKeyword = std::string(trimmed(l.substr(kDefaultPageSizeKeyword.size())));
      continue;
    }
    if (l.substr(0, kPageSizeKeyword.size()) != kPageSizeKeyword) continue;
    l.remove_prefix(kPageSizeKeyword.size());
    // "*PageSize A4/A4 210 x 297 mm: "...": a blank, the option, its text.
    if (l.empty() || (l.front() != ' ' && l.front() != '\t')) continue;
    const std::size_t colon = l.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view option = trimmed(l.substr(0, colon));
    const std::size_t slash = option.find('/');
    const std::string_view keyword = trimmed(option.substr(0, slash));
    if (keyword.empty() || keywords.count(keyword) != 0) continue;
    keywords.emplace(keyword);
    std::string shown;
    // "A4/A4 210 x 297 mm" gives the keyword "A4" and the shown text "A4 210 x 297 mm"; without a
    // slash, or with nothing after it, the keyword is shown.
    if (slash != std::string_view::npos) shown = translationText(trimmed(option.substr(slash + 1)));
    sizes.push_back({std::string(keyword), shown.empty() ? std::string(keyword) : shown});
  }
  return sizes;
}

}  // namespace

std::vector<std::string> paperNamesOfDescription(std::string_view text) {
  std::string defaultKeyword;
  std::vector<std::string> names;
  for (PageSizeEntry& e : pageSizesOfDescription(text, defaultKeyword))
    names.push_back(std::move(e.shown));
  return names;
}

std::string defaultPaperOfDescription(std::string_view text) {
  std::string defaultKeyword;
  // The default may stand after the entries in the text, so it is compared only once the whole
  // description has been parsed. Entries have no empty keywords, so a missing default matches
  // none.
  for (PageSizeEntry& e : pageSizesOfDescription(text, defaultKeyword))
    if (equalNoCase(e.keyword, defaultKeyword)) return std::move(e.shown);
  return {};
}

std::string queueDescription(std::string_view queue) {
  // This check comes before any path is built: without '/' or a leading dot the name cannot lead
  // out of ppd/.
  if (!isPlainQueueName(queue)) return {};
  const fs::path file = descriptionOf(queue);
  std::string text;
  if (file.empty() || !readWhole(file, text)) return {};
  return text;
}

std::vector<std::string> paperNames(std::string_view queue) {
  return paperNamesOfDescription(queueDescription(queue));
}

}  // namespace pl::print
