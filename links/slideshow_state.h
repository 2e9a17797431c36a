#pragma once
// Slide-show player state read by the prompt line.

// True while the slide-show player runs.
int Slideshow_Player_Active();
// Non-zero: a text page shown during the slide show is framed.
extern int Slide_Frame_Setting;

namespace yv {
// Until the slide-show player exists: marks it running or stopped.
void setSlideshowPlayerActive(int active);
}  // namespace yv
