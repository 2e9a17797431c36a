// A DDE-style server on the user's bus: a service registers its name in the
// bus folder, programs of the same user connect to one of its topics and
// request, poke, execute and advise items. A reading thread takes the
// connections and their frames; the callback runs on the thread that
// registered, inside message dispatch (a hidden window of that thread is
// woken), so the program's own code never runs on another thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ipc/dde_frames.h"

namespace pl::ipc {

enum class DdeTransaction {
  connect,        // topic: whether the topic is served
  request,        // topic, item, format: the data
  adviseStart,    // topic, item, format: whether the item may be advised
  adviseRequest,  // topic, item, format: the value of an advised item, anew
  poke,           // topic, item, format, data
  execute,        // topic, data
};

struct DdeCall {
  DdeTransaction type = DdeTransaction::connect;
  int conversation = 0;
  std::string topic, item, format, data;
};

struct DdeResult {
  DdeStatus status = DdeStatus::notProcessed;
  std::optional<std::string> data;  // the answer of a request
};

using DdeCallback = std::function<DdeResult(const DdeCall&)>;
// A line about a connection refused or dropped, on the registering thread.
using DdeTraceLine = std::function<void(const std::string&)>;

// Whether a service name can be registered: 1 to 64 letters, digits, "_"
// and "-".
bool ddeServiceNameValid(std::string_view service);

// Registers the service (one per process); false when the name is not
// valid, the bus folder cannot be used or the socket cannot be made.
bool ddeRegister(std::string_view service, DdeCallback callback, DdeTraceLine trace);
// Unregisters: the socket goes, every conversation is closed.
void ddeUnregister();
bool ddeRegistered();

// Each conversation on the topic with an advise link for the item is sent
// the item's value, asked anew of the callback once the current dispatch
// has returned.
void ddePostAdvise(std::string_view topic, std::string_view item);

// Conversations connected to a topic, and advise links they hold.
int ddeConversationCount();
int ddeAdviseLinkCount();

// A client silent for this long before its connect, or in the middle of a
// frame, is dropped.
inline constexpr int kDdeSilenceMillis = 2000;
// Conversations served at once; a connection beyond them is dropped.
inline constexpr int kDdeMostConversations = 32;

}  // namespace pl::ipc
