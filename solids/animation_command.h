#pragma once
// The moving-parts animation's files and closing steps, and its keyframe
// editor.
#include <string>

// Writes the animation list (.KYM) of `frames` frame files named after the
// base path's first `length` characters; timeTenths is 10 x the frame
// time's tenths. Nothing when the file cannot be opened.
void Write_Animation_List(const std::string& base, int length, int frames, int timeTenths);
// Starts the 3D viewer on the list when it exists.
void Start_Viewer_On_List(const std::string& list);
// The closing redraw of every animation: pen state reset, the end message,
// the picture redrawn unless the 3D output ran in every frame.
void Animation_End_Redraw();
// The keyframe editor: rows, trails and motion records of picked symbols.
void Edit_Keyframes(int framesPerUnit);

// Set by the animation, walk-through and fly-over while their 3D output
// runs in every frame or view: the closing redraw then leaves the picture.
struct Animation_Closing {
  bool modelEveryFrame = false;
};
extern Animation_Closing Animation_Close;
