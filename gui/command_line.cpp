// Splitting of the program's command line.
#include "gui/command_line.h"

#include <vector>

#include "base/tracing.h"

namespace {
std::vector<std::string> g_arguments;
std::vector<char*> g_pointers;
int g_problems = 0;
}  // namespace

void gxFreeCommandLine() {
  g_arguments.clear();
  g_pointers.clear();
}

void gxFreeArguments() { gxFreeCommandLine(); }

int gxArgumentCount() { return static_cast<int>(g_arguments.size()); }

int gxCommandLineProblems() { return g_problems; }

std::string gxCommandLineProblemText() {
  std::string s;
  auto add = [&s](const char* part) {
    if (!s.empty()) s += "; ";
    s += part;
  };
  if (g_problems & kCommandLineUnclosedQuote) add("a double quote is not closed");
  if (g_problems & kCommandLineTooLong) add("the command line is too long");
  if (g_problems & kCommandLineTooManyWords) add("more than 20 arguments");
  return s;
}

int gxSplitCommandLine(const std::string& text, char**& list) {
  gxFreeCommandLine();
  g_problems = 0;
  std::string line = std::string(kProgramArgument) + " " + text;
  if (line.size() > kCommandLineBuffer - 1) {
    line.resize(kCommandLineBuffer - 1);
    g_problems |= kCommandLineTooLong;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();

  const std::size_t n = line.size();
  std::size_t p = 0;
  while (p < n) {
    if (line[p] == ' ') {
      ++p;
      continue;
    }
    if (static_cast<int>(g_arguments.size()) == kMaxArguments) {
      g_problems |= kCommandLineTooManyWords;
      break;
    }
    if (line[p] == '"') {
      std::size_t close = line.find('"', p + 1);
      if (close == std::string::npos) {
        g_problems |= kCommandLineUnclosedQuote;
        break;
      }
      if (close > p + 1) g_arguments.push_back(line.substr(p + 1, close - p - 1));
      p = close + 1;
      continue;
    }
    std::size_t end = line.find(' ', p);
    if (end == std::string::npos) end = n;
    g_arguments.push_back(line.substr(p, end - p));
    p = end;
  }

  for (std::string& a : g_arguments) g_pointers.push_back(a.data());
  g_pointers.push_back(nullptr);
  list = g_pointers.data();
  if (g_problems) trcPrintf("gxSplitCommandLine> %s\n", gxCommandLineProblemText().c_str());
  return static_cast<int>(g_arguments.size());
}
