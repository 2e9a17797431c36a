/*
 * Names the sockets of the servers in the bus folder, finds them again for a client and tells
 * whether the other end of a connection runs as this user. The name holds service and process id,
 * so several processes can serve the same service side by side.
 */
#include "platform/ipc/dde_sockets.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

#include "platform/ipc/bus.h"

namespace pl::ipc {

std::string ddeSocketPath(std::string_view service, int pid) {
  const std::string folder = busFolder();
  if (folder.empty()) return {};
  return folder + "/dde." + std::string(service) + "." + std::to_string(pid);
}

std::vector<std::string> ddeServerSockets(std::string_view service) {
  const std::string folder = busFolder();
  if (folder.empty()) return {};
  const std::string prefix = "dde." + std::string(service) + ".";
  std::vector<std::pair<long, std::string>> found;
  std::error_code ec;
  // A folder that cannot be opened sets ec and gives an empty walk, so the result is simply no
  // servers.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    long pid = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, pid);
    // The digits must reach the end of the name, which leaves out "dde.calc.120.new", a socket not
    // yet ready.
    if (error != std::errc() || end != last || pid <= 0) continue;
    struct stat st {};
    // lstat does not follow links, so a link to a socket is passed over.
    if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::getuid())
      continue;
    found.emplace_back(pid, entry.path().string());
  }
  // Sorted by number, so process 9 is tried before 10.
  std::sort(found.begin(), found.end());
  std::vector<std::string> paths;
  for (auto& [pid, path] : found) paths.push_back(std::move(path));
  return paths;
}

bool ddePeerIsThisUser(int fd, int& pid, int& uid) {
  ucred cred{};
  socklen_t len = sizeof cred;
  pid = 0;
  uid = -1;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  // Filled in before the verdict, so that a refusal can name the process and user.
  pid = cred.pid;
  uid = static_cast<int>(cred.uid);
  return cred.uid == ::getuid();
}

}  // namespace pl::ipc
