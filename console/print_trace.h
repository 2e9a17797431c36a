#pragma once
// The print-trace lines: labelled values shown on the message line, each
// followed by a wait for a mouse click, so that a developer can step
// through a computation. Nothing while [miscellaneous] ptrace is 0; while
// the diversion is set (Set_Print_Trace_To_File) each writes its ftrace
// line instead and does not wait.
//
// A label's used length L is taken from its first n characters (n the
// writer's label start: 71, 63, 43, 31 or 512); values follow in fixed
// fields from column L + 2. The line is composed in Text_Work_Buffer.
#include <string>
#include <string_view>

void Print_Trace_Text(std::string_view text);
// Label cut to 60; the text wrapped over lines of 220 columns, continuation
// lines "$ " and up to 200 characters.
void Print_Trace_Text_Text(std::string_view label, std::string_view text);
void Print_Trace_Int(std::string_view label, int i);
void Print_Trace_Two_Ints(std::string_view label, int i, int j);
void Print_Trace_Three_Ints(std::string_view label, int i, int j, int k);
void Print_Trace_Four_Ints(std::string_view label, int i, int j, int k, int l);
void Print_Trace_Int_Text(std::string_view label, int i, std::string_view text);
void Print_Trace_Int_Real(std::string_view label, int i, double x);
void Print_Trace_Int_Two_Reals(std::string_view label, int i, double x, double y);
void Print_Trace_Int_Three_Reals(std::string_view label, int i, double x, double y, double z);
void Print_Trace_Real(std::string_view label, double x);
void Print_Trace_Two_Reals(std::string_view label, double x, double y);
void Print_Trace_Three_Reals(std::string_view label, double x, double y, double z);
void Print_Trace_Four_Reals(std::string_view label, double a, double b, double c, double d);

// The real lines shown without the diversion test and without the wait.
void Show_Trace_Real(std::string_view label, double x);
void Show_Trace_Two_Reals(std::string_view label, double x, double y);
void Show_Trace_Three_Reals(std::string_view label, double x, double y, double z);
void Show_Trace_Four_Reals(std::string_view label, double a, double b, double c, double d);

// A real in 16 (14) columns by its magnitude: above 1000000 "(g16.6)",
// above 100 "(f16.2)", above 1 "(f16.4)", else "(f16.6)".
void Format_Trace_Real_16(double x, std::string& text);
void Format_Trace_Real_14(double x, std::string& text);
