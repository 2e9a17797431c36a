#pragma once
// The engine trace ftrace.txt: labelled lines of texts, integers and reals
// written while that trace is on ([miscellaneous] ftrace above 0).
//
// Each writer takes its label with its length: the label's used part (an
// all-blank label counts as one blank) is cut to the writer's label limit;
// the values follow in the writer's Fortran format (see engine_trace.cpp).
#include <string_view>

#include "base/trace_switches.h"

// Clears the traces' flag word, reads the ftrace level and the print-trace
// switch of the main INI file and, when the level is not 0, opens the file.
void Start_Traces();
// Opens ftrace.txt on the trace unit in the directory for writable files
// (the work directory while none is set).
void Open_Ftrace_File();

// One line of text (its first length characters, at most 64 used); on the
// disk as soon as it is written.
void Trace_Text(std::string_view text, int length);
// A label (up to 38 characters) and a text wrapped over lines of 72
// columns, continuation lines beginning "$ ".
void Trace_Text_Text(std::string_view label, int labelLength, std::string_view text,
                     int textLength);
void Trace_Three_Texts(std::string_view label, int labelLength, std::string_view second,
                       int secondLength, std::string_view third, int thirdLength);
void Trace_Text_Int(std::string_view label, int labelLength, int i);
void Trace_Text_Text_Int(std::string_view label, int labelLength, std::string_view text,
                         int textLength, int i);
void Trace_Text_Two_Ints(std::string_view label, int labelLength, int i, int j);
void Trace_Text_Three_Ints(std::string_view label, int labelLength, int i, int j, int k);
void Trace_Text_Four_Ints(std::string_view label, int labelLength, int i, int j, int k, int l);
void Trace_Text_Five_Ints(std::string_view label, int labelLength, int i, int j, int k, int l,
                          int m);
void Trace_Text_Six_Ints(std::string_view label, int labelLength, int i, int j, int k, int l, int m,
                         int n);
void Trace_Text_Real(std::string_view label, int labelLength, double x);
void Trace_Text_Real_Precise(std::string_view label, int labelLength, double x);
void Trace_Text_Two_Reals(std::string_view label, int labelLength, double x, double y);
// 20 columns a value for labels of up to 20 characters, 13 for longer ones.
void Trace_Text_Three_Reals(std::string_view label, int labelLength, double x, double y, double z);
void Trace_Text_Four_Reals(std::string_view label, int labelLength, double a, double b, double c,
                           double d);
void Trace_Text_Five_Reals(std::string_view label, int labelLength, double a, double b, double c,
                           double d, double e);
void Trace_Text_Int_Real(std::string_view label, int labelLength, int i, double x);
void Trace_Text_Int_Two_Reals(std::string_view label, int labelLength, int i, double x, double y);
void Trace_Text_Int_Three_Reals(std::string_view label, int labelLength, int i, double x, double y,
                                double z);
// The whole text (its width, blanks kept) and a logical (0 false), written
// list-directed.
void Trace_Text_Flag(std::string_view text, int width, int flag);

// A busy delay: a real counted up from 2.0 by 1.0 a million times.
void Delay_Loop();
