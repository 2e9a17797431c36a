#pragma once
// The queues the system's print service offers right now and its default
// one, as its lpstat program reports them (run from an argument list, in
// the C locale, with a time limit). Without lpstat, or when the service
// does not answer, there are none.
#include <string>
#include <string_view>
#include <vector>

namespace pl::print {

struct ServiceQueues {
  std::vector<std::string> names;  // in the service's order
  std::string defaultName;         // one of names, or empty
};

// `lpstat -e` (destinations, one a line), else `lpstat -a` (the first word
// of each line), and `lpstat -d` for the default.
ServiceQueues serviceQueues();

// The queue names of either listing: the first word of each line that is
// not indented (those go on the line before), plain names only (see
// isPlainQueueName), each once.
std::vector<std::string> queuesOfListing(std::string_view text);
// The default of `lpstat -d` ("system default destination: NAME"); empty
// for "no system default destination" or a name that is not plain.
std::string defaultOfListing(std::string_view text);

}  // namespace pl::print
