#include "base/dde_service.h"

#include "platform/ipc/dde_server.h"

namespace yv::dde {
namespace {

// The platform's and the engine's words are kept in the same order.
Transaction transactionOf(pl::ipc::DdeTransaction t) {
  switch (t) {
    case pl::ipc::DdeTransaction::connect: return Transaction::connect;
    case pl::ipc::DdeTransaction::request: return Transaction::request;
    case pl::ipc::DdeTransaction::adviseStart: return Transaction::adviseStart;
    case pl::ipc::DdeTransaction::adviseRequest: return Transaction::adviseRequest;
    case pl::ipc::DdeTransaction::poke: return Transaction::poke;
    case pl::ipc::DdeTransaction::execute: return Transaction::execute;
  }
  return Transaction::connect;
}

pl::ipc::DdeStatus statusOf(Answer a) {
  switch (a) {
    case Answer::processed: return pl::ipc::DdeStatus::processed;
    case Answer::busy: return pl::ipc::DdeStatus::busy;
    case Answer::notProcessed: break;
  }
  return pl::ipc::DdeStatus::notProcessed;
}

}  // namespace

bool registerService(const std::string& name, Handler handler, TraceLine trace) {
  return pl::ipc::ddeRegister(
      name,
      [handler = std::move(handler)](const pl::ipc::DdeCall& c) {
        Call call{transactionOf(c.type), c.topic, c.item, c.format, c.data};
        const Result r = handler ? handler(call) : Result{};
        return pl::ipc::DdeResult{statusOf(r.answer), r.data};
      },
      std::move(trace));
}

void unregisterService() { pl::ipc::ddeUnregister(); }
bool serviceRegistered() { return pl::ipc::ddeRegistered(); }
void postAdvise(const std::string& topic, const std::string& item) {
  pl::ipc::ddePostAdvise(topic, item);
}
int conversationCount() { return pl::ipc::ddeConversationCount(); }
int adviseLinkCount() { return pl::ipc::ddeAdviseLinkCount(); }

}  // namespace yv::dde
