#pragma once
// The slide show of a link target: its definition read, the show and its
// second list run.
#include <string>
#include <vector>

// Reads the slide-show definition |name| (256 characters); namesSecondList
// is 1 when it names a second list, whose name then comes back in
// secondList (256 characters).
void Read_Slide_Definition(const std::string& name, int& namesSecondList, std::string& secondList);
// Runs the slide show of the definition |name|.
void Run_Slide_Show(const std::string& name);
// Runs the second list with the second list's active setting word.
void Run_Slide_Second_List();

// The slide show's own transition effects (speed class x 64 + motion), from
// which a random transition is drawn while it is not empty.
std::vector<int> Slide_Transition_List();
