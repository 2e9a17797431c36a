#include "tools/yvdde_arguments.h"

#include <array>

namespace yvdde {
namespace {

struct Form {
  const char* word;
  Action action;
  int operands;  // after the word
};

constexpr std::array<Form, 4> kForms{{
    {"request", Action::request, 1},
    {"poke", Action::poke, 2},
    {"execute", Action::execute, 1},
    {"advise", Action::advise, 1},
}};

}  // namespace

std::optional<Arguments> parseArguments(const std::vector<std::string>& args, std::string& error) {
  Arguments a;
  bool lineEnd = true;
  std::size_t k = 0;
  for (; k < args.size() && args[k].size() > 1 && args[k][0] == '-'; ++k) {
    if (args[k] == "-n") {
      lineEnd = false;
    } else if (args[k] == "-s" && k + 1 < args.size()) {
      a.service = args[++k];
    } else if (args[k] == "--") {
      ++k;
      break;
    } else {
      error = "unknown option " + args[k];
      return std::nullopt;
    }
  }
  if (args.size() - k < 2) {
    error = "a topic and what to do are needed";
    return std::nullopt;
  }
  a.topic = args[k];
  const std::string& word = args[k + 1];
  const std::size_t operands = args.size() - k - 2;
  for (const Form& f : kForms) {
    if (word != f.word) continue;
    if (operands != static_cast<std::size_t>(f.operands)) {
      error =
          word + " takes " + std::to_string(f.operands) + " operand" + (f.operands == 1 ? "" : "s");
      return std::nullopt;
    }
    a.action = f.action;
    const std::string& first = args[k + 2];
    if (f.action == Action::execute) {
      a.text = first;
    } else {
      a.item = first;
    }
    if (f.action == Action::poke) a.text = args[k + 3] + (lineEnd ? "\r\n" : "");
    return a;
  }
  error = "unknown action " + word;
  return std::nullopt;
}

}  // namespace yvdde
