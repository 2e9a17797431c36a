#pragma once
// Statements of the macro language ("W=5", "_=0,0,10,0", "%IF;A<B;%%L") and
// the arithmetic expressions in them; typed values use the same normaliser,
// parenthesis finder and flat-expression evaluator. Positions are 1-based.
#include <array>
#include <string>
#include <string_view>

#include "attributes/expression_state.h"

using Macro_Value_List = std::array<double, yv::expression::kValueListSize>;

// Evaluates Expression_State.statement into the value list (n values; empty
// fields keep what the list held), defines the head's variables, and for a
// "%IF" whose comparison holds returns the label. Status 0 done, 1 failed.
void Evaluate_Line(int& n, Macro_Value_List& values, std::string& head, std::string& label,
                   int& status);
// Blanks dropped, letters upper-cased, plain point names expanded into slot
// references; refuses what no statement may hold.
void Normalise_Line(std::string_view text, int length, std::string& normalised,
                    int& normalisedLength, int& status);
// The text up to the next ",", ";", "=", "<" or ">".
void Next_Field(std::string_view text, int remaining, std::string& field, int& fieldLength);
// Counts of "(" and ")", the opening of the innermost pair and the first ")".
void Find_Parentheses(std::string_view text, int length, int& opens, int& closes,
                      int& openPosition, int& closePosition);
// A flat expression (no parentheses; "&k" is temporary k).
void Evaluate_Expression(std::string_view text, int length, double& value, int& status);
void Scan_Expression(std::string_view text, int start, int length, int& status);
// A decimal real or degrees:minutes:seconds (degrees set to 1).
void Read_Number(std::string_view text, int start, int length, double& value, int& degrees,
                 int& status);
void Find_Function(std::string_view name, int& number, int& status);
void Apply_Function(int number, double& value, int& status);
