/*
 * Runs lpstat and turns its text into queue names. serviceQueues asks for the list first and for
 * the default only once the list has a name in it. Both parsers work on text alone and start no
 * program, so they can be tried with any listing. A run that gives no output object or a failing
 * exit code ends in an empty result, not an error.
 */
#include "platform/print/service_queues.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/print/print_queues.h"
#include "platform/program_output.h"

namespace pl::print {
namespace {

// This holds for one run; serviceQueues makes up to three, so a caller may wait about 9 seconds.
constexpr int kTimeoutMillis = 3000;
constexpr std::size_t kMaxListing = 256 * 1024;
constexpr std::string_view kDefaultLabel = "system default destination:";

std::optional<ProgramOutput> lpstat(const char* option) {
  ProgramLimits limits;
  limits.timeoutMillis = kTimeoutMillis;
  limits.maxBytes = kMaxListing;
  // The messages parsed here are the untranslated ones.
  limits.environment = {{"LC_ALL", "C"}, {"LANG", "C"}};
  return runForOutput({"lpstat", option}, limits);
}

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<std::string> queuesOfListing(std::string_view text) {
  std::vector<std::string> names;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    // Indented lines go on the line before (a queue's reason for its state).
    if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) continue;
    const std::string_view l = trimmed(line);
    // A line without a blank gives npos here, and substr then keeps all of it, so "office" and
    // "office accepting requests" both yield "office".
    const std::string_view name = l.substr(0, l.find_first_of(" \t"));
    if (!isPlainQueueName(name)) continue;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  }
  return names;
}

std::string defaultOfListing(std::string_view text) {
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    const std::string_view l = trimmed(line);
    if (l.substr(0, kDefaultLabel.size()) != kDefaultLabel) continue;
    const std::string_view name = trimmed(l.substr(kDefaultLabel.size()));
    // The first labelled line decides: if its name is not plain, the search ends with an empty
    // result.
    return isPlainQueueName(name) ? std::string(name) : std::string();
  }
  return {};
}

ServiceQueues serviceQueues() {
  ServiceQueues q;
  std::optional<ProgramOutput> listing = lpstat("-e");
  if (!listing) return q;  // no lpstat, or it hangs
  // An older lpstat without -e: the accepting states name every queue.
  if (listing->exitCode != 0) listing = lpstat("-a");
  if (!listing || listing->exitCode != 0) return q;
  q.names = queuesOfListing(listing->text);
  if (q.names.empty()) return q;
  if (const std::optional<ProgramOutput> d = lpstat("-d"); d && d->exitCode == 0) {
    const std::string name = defaultOfListing(d->text);
    // A default that the list lacks is dropped, which keeps defaultName either empty or one of
    // names.
    if (std::find(q.names.begin(), q.names.end(), name) != q.names.end()) q.defaultName = name;
  }
  return q;
}

}  // namespace pl::print
