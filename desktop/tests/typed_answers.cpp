#include "desktop/tests/typed_answers.h"

#include <cstdlib>
#include <sstream>

namespace desktop {

namespace {

// The typed steps that run by default (their names as the roads give them).
constexpr const char* kOnByDefault[] = {""};

bool named(const std::string& list, const std::string& step) {
  std::istringstream words(list);
  for (std::string word; std::getline(words, word, ',');)
    if (word == "all" || word == step) return true;
  return false;
}

}  // namespace

bool typedAnswerStepOn(const std::string& step) {
  for (const char* on : kOnByDefault)
    if (step == on) return true;
  const char* chosen = std::getenv("YV_DESKTOP_TYPED");
  return chosen != nullptr && named(chosen, step);
}

}  // namespace desktop
