#pragma once
// The program's DDE-style service on the user's bus, as the engine sees
// it: the service's calls arrive on the program's thread inside message
// dispatch and are answered at once.
#include <functional>
#include <optional>
#include <string>

namespace yv::dde {

enum class Transaction { connect, request, adviseStart, adviseRequest, poke, execute };
enum class Answer { processed, notProcessed, busy };

struct Call {
  Transaction type = Transaction::connect;
  std::string topic, item, format, data;
};

struct Result {
  Answer answer = Answer::notProcessed;
  std::optional<std::string> data;
};

using Handler = std::function<Result(const Call&)>;
using TraceLine = std::function<void(const std::string&)>;

// Registers the service; false when the user's bus cannot be used.
bool registerService(const std::string& name, Handler handler, TraceLine trace);
void unregisterService();
bool serviceRegistered();
// The advised links of (topic, item) are sent the item's value anew.
void postAdvise(const std::string& topic, const std::string& item);
// Conversations connected and advise links held.
int conversationCount();
int adviseLinkCount();

}  // namespace yv::dde
