#pragma once
// Stops the sound a link started; a background sound plays on.
void Stop_Link_Sound();
