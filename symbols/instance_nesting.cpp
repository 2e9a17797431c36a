// The sources being drawn, outermost first: a nested instance whose source
// is already among them would draw itself without end, and one nested
// deeper than the cap is not entered either.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "symbols/instance_sources.h"

namespace yv::instance {
namespace {

struct Nesting_State {
  std::vector<std::string> open;
  std::set<std::string> named;  // refused sources already said
  bool refused = false;
};
Nesting_State g_nesting;
YV_ENGINE_RESET_HOOK([] { g_nesting = Nesting_State{}; });

void sayOnce(int message, const std::string& key) {
  g_nesting.refused = true;
  if (!g_nesting.named.insert(key).second) return;
  Show_Message_Text(message, key, static_cast<int>(key.size()));
}

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

}  // namespace

std::string sourceKey(Reference_Form form, std::string_view file, std::string_view entry) {
  switch (form) {
    case Reference_Form::block: return "??" + upper(entry);
    case Reference_Form::storeEntry: return upper(file) + "|" + upper(entry);
    case Reference_Form::partFile: return upper(file) + "|";
    case Reference_Form::none: break;
  }
  return {};
}

bool mayEnter(const std::string& key) {
  const auto& open = g_nesting.open;
  if (std::find(open.begin(), open.end(), key) != open.end()) {
    sayOnce(kShowsItselfMessage, key);
    return false;
  }
  if (static_cast<int>(open.size()) >= kDepthCap) {
    sayOnce(kTooDeepMessage, key);
    return false;
  }
  return true;
}

void enter(const std::string& key) { g_nesting.open.push_back(key); }

void leave() {
  if (!g_nesting.open.empty()) g_nesting.open.pop_back();
}

int openSources() { return static_cast<int>(g_nesting.open.size()); }

bool takeRefused() {
  const bool r = g_nesting.refused;
  g_nesting.refused = false;
  return r;
}

}  // namespace yv::instance
