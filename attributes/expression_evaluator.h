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
// references; refuses what no statement may hold. Sets the name flag and
// the field count of Expression_State.
void Normalise_Line(std::string_view text, int length, std::string& normalised,
                    int& normalisedLength, int& status);
// A plain name of 1 to 6 characters that is no defined variable itself but
// names variables "NAME.k" (a point #12 with #12.1 to #12.3) becomes their
// slot references "##a,##b,##c"; references is their number, 0 when the
// field stays as it is.
void Expand_Point_Name(std::string_view field, std::string& expanded, int& references);
// The text up to the next ",", ";", "=", "<" or ">".
void Next_Field(std::string_view text, int remaining, std::string& field, int& fieldLength);
// Counts of "(" and ")", the opening of the innermost pair and the first ")".
void Find_Parentheses(std::string_view text, int length, int& opens, int& closes, int& openPosition,
                      int& closePosition);
// A flat expression (no parentheses; "&k" is temporary k).
void Evaluate_Expression(std::string_view text, int length, double& value, int& status);
void Scan_Expression(std::string_view text, int start, int length, int& status);
// A decimal real or degrees:minutes:seconds (degrees set to 1).
void Read_Number(std::string_view text, int start, int length, double& value, int& degrees,
                 int& status);
// The number 1-18 of a function name of the table (status 1 and message
// 1180 for any other name).
void Find_Function(std::string_view name, int& number, int& status);
// The function applied to the value; status 1 with a message when the value
// is outside the function's domain.
void Apply_Function(int number, double& value, int& status);
// A value with parentheses: the pairs worked out from the inside into the
// temporaries (counted from 1), then the flat rest. Status 0 or 1.
void Evaluate_Parenthesised(std::string_view text, int length, double& value, int& status);
