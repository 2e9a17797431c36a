// File lists as other programs hand them over when they drag files onto a
// window ("text/uri-list": one URI a line, lines ending in CR LF).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pl::detail {

// The local file names of the list, in order. Only "file:" URIs of this
// machine are taken (no host, "localhost" or hostName); comment lines,
// other schemes and names that do not decode to an absolute path are left
// out, as is any name holding a NUL.
std::vector<std::string> filesOfUriList(std::string_view list, std::string_view hostName);

// This machine's host name, as file URIs name it.
std::string localHostName();

}  // namespace pl::detail
