// Where the servers of a DDE-style service listen: one socket per process
// in the bus folder, named "dde.<service>.<pid>".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pl::ipc {

// The socket of the service in this process; empty without a bus folder.
std::string ddeSocketPath(std::string_view service, int pid);
// The sockets of every process that registered the service, oldest
// process id first.
std::vector<std::string> ddeServerSockets(std::string_view service);
// Whether the connected socket's peer is a process of this user; its
// process id in pid.
bool ddePeerIsThisUser(int fd, int& pid, int& uid);

}  // namespace pl::ipc
