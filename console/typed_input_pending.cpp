#include "base/pending.h"
#include "console/typed_input.h"

// Until the prompts exist every question takes its default answer.
int Ask_Yes_No(int /*n*/, int defaultAnswer) {
  YV_PENDING();
  return defaultAnswer;
}
