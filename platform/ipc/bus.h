// The user's message bus: programs of one user post window messages to each
// other's top-level windows. Every process that opens its endpoint listens
// on a socket of its own in the user's bus folder; a post names the process
// and the class of the windows it is for. Message names registered while
// the endpoint is open get ids that every process of the user shares.
// Only processes of the same user are heard, and a message's sender is the
// process the socket's peer credentials name, never what the message says.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window/types.h"

namespace pl::ipc {

// The bus folder: $YV_BUS_DIR when set (tests), else "yorvane-bus" in
// $XDG_RUNTIME_DIR (or /tmp/yorvane-bus-<uid> without it). It is made with
// mode 0700 and used only when it is a real folder of this user that no
// one else may enter; empty when it cannot be.
std::string busFolder();

// Opens this process's endpoint (idempotent); false when the bus folder or
// the socket cannot be made. While it is open registerWindowMessage gives
// the ids of the bus's shared name table.
bool openEndpoint();
void closeEndpoint();
bool endpointOpen();

// The shared id of a name (letter case ignored), added to the table when
// new; 0 when the table cannot be used or is full.
std::uint32_t sharedMessageId(std::string_view name);

// Posts the message to every top-level window of the class in the process
// (the class empty: every top-level window). False when the process has no
// endpoint on the bus, the message could not be handed over, or no window
// of the class took it (the process may not have made it yet).
bool postToProcess(int pid, std::string_view windowClass, std::uint32_t message, WParam wp,
                   LParam lp);
// Whether a process has an endpoint on the bus.
bool processOnBus(int pid);
// Whether a process on the bus has a top-level window of the class (the
// class empty: any top-level window) that a post would reach.
bool windowOnBus(int pid, std::string_view windowClass);

// The process that posted a message now being handled: the poster's id for
// a message that came over the bus (taken once, in the order they came),
// this process's own id for any other message.
int takeSender(Window w, std::uint32_t message, WParam wp, LParam lp);

}  // namespace pl::ipc
