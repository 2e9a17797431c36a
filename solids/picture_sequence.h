#pragma once
// The order in which the picture player shows the saved pictures: the next
// number (simply the next, or a number to go on with after the first),
// existing pictures passed over between two shown ones, a run of missing
// numbers that ends the sequence, repeat from picture 1, and a step back.
#include <functional>

// The player dialog's answers.
struct Picture_Sequence_Options {
  int repeat = 0;
  int waitKey = 0;
  int goOnWith = 2;     // the number after the first (2: simply the next)
  int passOver = 0;     // existing pictures passed over between two shown
  int missingEnd = 10;  // missing numbers in a row that end the sequence
  int pauseTenths = 0;
};

// What the sequence asks of the player around it.
struct Picture_Sequence_Steps {
  // Shows picture n (first: the first of a run); false ends the player.
  std::function<bool(int n, bool first)> show;
  std::function<bool(int n)> exists;
  // 0 go on, -1 one step back, 1 stop (asked only with waitKey).
  std::function<int()> waitStep;
  // True when the user stops the player.
  std::function<bool()> interrupted;
  // Waits the pause between pictures; true when the user stopped it.
  std::function<bool(int tenths)> pause;
};

// Runs the sequence from picture 1 until it is over or stopped.
void Run_Picture_Sequence(const Picture_Sequence_Options& o, const Picture_Sequence_Steps& s);
