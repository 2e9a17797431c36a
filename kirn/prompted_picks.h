#pragma once
// The prompted picks that leave an OK flag, shared by the prompt opcodes
// (whose prompt is a string of the program) and the message prompts (whose
// prompt is a program message). Each pops the address of its result
// variable, asks with the prompt made of the cell now on top, stores the
// number of what was given and ends the prompt in that cell.
#include <string>
#include <string_view>

namespace yv::kirn {

using Prompt_Text = std::string (*)();

// The value the variable holds before the pick: the one it has, or 0.
enum class Pick_Start { kKeep, kZero };

void pickEntityInto(Prompt_Text prompt, void (*pick)(std::string_view, int&, int&),
                    Pick_Start start);
void pickPointInto(Prompt_Text prompt);
void pickCircleInto(Prompt_Text prompt);
void pickSymbolInto(Prompt_Text prompt, int category);

}  // namespace yv::kirn
