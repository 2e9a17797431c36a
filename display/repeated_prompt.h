#pragma once
// A value prompt that a cancel does not leave: a cancelled answer asks
// again. The prompt only stops when its input itself has ended, so it can
// never ask for ever: a playing macro ended during the prompt, the program
// is being closed, another menu command waits, or nobody is there to answer
// (the question went unanswered). Then the present value stays.

// The answer, or value when the input ended without one.
double Ask_Real_Until_Answered(int message, double value, double minimum, double maximum);
