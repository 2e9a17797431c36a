// yvdde: talks to the DDE-style service of a running program of this user.
//   yvdde [-s SERVICE] [-n] TOPIC request ITEM | poke ITEM TEXT | execute TEXT | advise ITEM
// A request prints the value; advise prints each new value of the item, a
// line each, until interrupted. Exit status: 0 processed, 1 not processed,
// 2 busy, 3 no connection, 4 wrong use.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ipc/dde_client.h"
#include "tools/yvdde_arguments.h"

namespace {

int statusOf(const pl::ipc::DdeReply& r) {
  if (!r.answered) return yvdde::kNoConnection;
  switch (r.status) {
    case pl::ipc::DdeStatus::processed: return yvdde::kProcessed;
    case pl::ipc::DdeStatus::busy: return yvdde::kBusy;
    case pl::ipc::DdeStatus::notProcessed: break;
  }
  return yvdde::kNotProcessed;
}

void printValue(const std::string& value) {
  std::fwrite(value.data(), 1, value.size(), stdout);
  if (value.empty() || value.back() != '\n') std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto args = yvdde::parseArguments(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!args) {
    std::fprintf(stderr,
                 "yvdde: %s\nusage: yvdde [-s SERVICE] [-n] TOPIC request ITEM | poke ITEM TEXT |"
                 " execute TEXT | advise ITEM\n",
                 error.c_str());
    return yvdde::kWrongUse;
  }
  pl::ipc::DdeClient client;
  if (!client.connect(args->service, args->topic)) {
    std::fprintf(stderr, "yvdde: no server of %s takes the topic %s\n", args->service.c_str(),
                 args->topic.c_str());
    return yvdde::kNoConnection;
  }
  switch (args->action) {
    case yvdde::Action::request: {
      const pl::ipc::DdeReply r = client.request(args->item);
      if (r.data) printValue(*r.data);
      return statusOf(r);
    }
    case yvdde::Action::poke: return statusOf(client.poke(args->item, args->text));
    case yvdde::Action::execute: return statusOf(client.execute(args->text));
    case yvdde::Action::advise: {
      const pl::ipc::DdeReply r = client.adviseStart(args->item);
      if (statusOf(r) != yvdde::kProcessed) return statusOf(r);
      for (;;) {
        const auto f = client.nextAdvise(-1);
        if (!f) return yvdde::kNoConnection;
        printValue(f->data);
      }
    }
  }
  return yvdde::kWrongUse;
}
