// The small built-ins of KIRN programs: program message numbers, the
// stack pop, the typed-text prompt, the wait, today's date and the bit test.
#include <chrono>
#include <string>
#include <thread>

#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "kirn/cells.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/pool_texts.h"

namespace {
constexpr int kFirstProgramMessage = 20001;
constexpr int kLastProgramMessage = 25000;
constexpr int kMessageWidth = 72;
constexpr int kAnswerWidth = 512;
constexpr auto kWaitPause = std::chrono::milliseconds(20);
}  // namespace

// Messages 1 to 5000 map to 20001 to 25000: 5 gives 20005, while 0 or 5001 falls back to 20001.
// The sum is a long long so that a huge m cannot overflow before the range check.
int Kirn_Message_Number(int m) {
  const long long n = 20000LL + m;
  return n >= kFirstProgramMessage && n <= kLastProgramMessage ? static_cast<int>(n)
                                                               : kFirstProgramMessage;
}

int Kirn_Pop_Int() { return yv::kirn::popInt(); }

// The stack holds, from the top, the result cell and the default string, then the prompt. Only two
// are popped; the prompt's cell stays and later takes the outcome, so the pop order must not
// change.
void Kirn_Ask_Text(int mode, int fromMessage) {
  const int result = Kirn_Pop_Int();
  const int defaultString = Kirn_Pop_Int();
  const int top = yv::kirn::getInt(Kirn_Machine.sp);
  std::string prompt;
  if (fromMessage != 0) {
    prompt = yv::fixedField(yv::messageText(Kirn_Message_Number(top)), kMessageWidth);
  } else {
    prompt = yv::fixedField(yv::kirn::poolText(top), yv::kirn::kAnswerTextWidth);
  }
  const std::string defaultText =
      yv::fixedField(yv::kirn::poolText(defaultString), yv::kirn::kAnswerTextWidth);
  std::string answer = yv::fixedField(defaultText, kAnswerWidth);
  // The mode goes in through the word that brings the outcome back: 1 is stored as 0, anything
  // else as 1.
  int status = mode;
  Prompt_Read_Answer(prompt, defaultText, ' ', answer, kAnswerWidth, 0, status);
  yv::kirn::putInt(Kirn_Machine.sp, status == 1 ? 0 : 1);
  yv::kirn::putInt(result, yv::kirn::newPoolString(std::string(yv::trimmedRight(answer))));
}

void Kirn_Wait() {
  const std::string text = "Wait";
  Put_Message_Line(text, static_cast<int>(text.size()));
  std::this_thread::sleep_for(kWaitPause);
}

void Kirn_Today(int& day, int& month, int& year) { Today_Date(day, month, year); }

// One shared bit is enough: 6 and 3 give 1, 4 and 3 give 0.
int Bit_Test(int a, int b) { return (a & b) != 0 ? 1 : 0; }
