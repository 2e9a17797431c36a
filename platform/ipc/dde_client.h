// The client side of the DDE-style conversations: connects to the first
// server of a service, of this user, that accepts the topic, and sends it
// requests, pokes, executes and advise links.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ipc/dde_frames.h"

namespace pl::ipc {

struct DdeReply {
  bool answered = false;  // false: no answer came (the server went or was too slow)
  DdeStatus status = DdeStatus::notProcessed;
  std::optional<std::string> data;
};

class DdeClient {
 public:
  DdeClient() = default;
  DdeClient(const DdeClient&) = delete;
  DdeClient& operator=(const DdeClient&) = delete;
  ~DdeClient();

  // Tries the service's servers in turn; true once one accepted the topic.
  bool connect(std::string_view service, std::string_view topic);
  bool connected() const { return fd_ >= 0; }
  void disconnect();

  DdeReply request(std::string_view item, std::string_view format = "TEXT");
  DdeReply poke(std::string_view item, std::string_view data, std::string_view format = "TEXT");
  DdeReply execute(std::string_view command);
  DdeReply adviseStart(std::string_view item, std::string_view format = "TEXT");
  DdeReply adviseStop(std::string_view item, std::string_view format = "TEXT");
  // The next value sent for an advised item; none when the server went or
  // nothing came within the time (a negative time waits for ever).
  std::optional<DdeFrame> nextAdvise(int millis);

  // How long an answer is waited for.
  void setAnswerMillis(int millis) { answerMillis_ = millis; }

 private:
  bool sendFrame(const DdeFrame& f);
  // The next frame that arrives within the time.
  std::optional<DdeFrame> readFrame(int millis);
  DdeReply transact(const DdeFrame& f);

  int fd_ = -1;
  int answerMillis_ = 10000;
  std::string input_;
  std::deque<DdeFrame> keptAdvises_;
};

}  // namespace pl::ipc
