#pragma once
// The command line of yvdde:
//   yvdde [-s SERVICE] [-n] TOPIC request ITEM | poke ITEM TEXT | execute TEXT | advise ITEM
#include <optional>
#include <string>
#include <vector>

namespace yvdde {

enum class Action { request, poke, execute, advise };

struct Arguments {
  std::string service = "Yorvane";
  std::string topic;
  Action action = Action::request;
  std::string item;
  std::string text;  // poked or executed; a poke's ends with CR LF unless -n
};

// The arguments after the program's name; none (and the reason in error)
// when they are not one of the forms above.
std::optional<Arguments> parseArguments(const std::vector<std::string>& args, std::string& error);

// The exit statuses.
inline constexpr int kProcessed = 0, kNotProcessed = 1, kBusy = 2, kNoConnection = 3, kWrongUse = 4;

}  // namespace yvdde
