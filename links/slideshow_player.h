#pragma once
// The slide-show player's services besides its entry (Run_Slide_Show,
// links/slide_show.h): showing the picture list, the step waits and time
// marks, the speed keys, the slide sounds and the key poll.
#include <cstdint>
#include <string>

// Shows Picture_List with its delays, titles, sounds and transitions; sets
// the stop flag when the user stops.
void Play_Picture_List();
// While the player runs: waits the step delay times the speed factor and
// answers 1; otherwise answers 0 at once.
int Slideshow_Step_Wait();
// pending = 0; flag 0: time = now (the start of a sound delay).
void Mark_Slide_Time(int flag, std::int64_t& time, int& pending);
// time = now; flag 0: it becomes the step mark; flag not 0: pending = 1
// while less than the step delay times the speed factor has passed since
// the step mark. Times in hundredths of a second.
void Slide_Time_Pending(int flag, std::int64_t& time, int& pending);
// Applies a new "+", "-", ">" or "<" key to the speed factor or the
// transition speed step and consumes it; other keys are left.
void Slideshow_Speed_Keys();
// Plays a sound after the sound delay.
void Play_Slide_Sound(const std::string& name, int mode, int period);
// Finds and plays the sound of a shown entry.
void Start_Slide_Sound(const std::string& entry);
// Reads the newest typed key into Slideshow_State.currentKey; stop = 1 for
// Escape or a set stop flag.
void Poll_Slide_Key(int& stop);
