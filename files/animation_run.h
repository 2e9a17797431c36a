#pragma once
// One run of the moving-parts animation: the symbols taking part, their
// frames, and the files the frames are written to.
#include <string>
#include <vector>

#include "solids/animation_frames.h"
#include "solids/motion_records.h"

namespace yv::animation {

// The options of the animation dialog that a run uses.
struct Run_Options {
  bool oneFewer = false;         // item 3
  int framesPerUnit = 3;         // item 6
  int frameTenths = 0;           // item 7, in tenths
  bool modelEveryFrame = false;  // item 5
  bool repeat = false;           // item 2
  bool waitForKey = false;       // item 10
  bool putBack = true;           // item 11
  bool trails = false;           // item 12
};

// How the frames are kept: 0 only shown, else written as files.
enum class Frame_Output { Shown, Models, Pictures };

// A keyframed symbol and its frames.
struct Keyframed_Symbol {
  int symbol = 0;
  std::vector<Frame_Values> frames;
};

struct Run_Symbols {
  std::vector<Keyframed_Symbol> keyframed;
  int motionCount = 0;
};

// The placement words of symbol n as they stand, and put back into it.
Placement_Words placementOf(int n);
void setPlacement(int n, const Placement_Words& p);

// The visible symbols that carry keyframes (a row along a hidden path
// drops its symbol) and those with motion records, at most 100 in all,
// with their placement words saved; status 0 or kTooManyPoints.
int collectRun(int framesPerUnit, Run_Symbols& run);

// The work folder's ANIRFS folder made when missing; the base path of the
// frame files (drive form, no extension) for the output; empty when the
// .SHA file cannot be written.
std::string openFrameBase(Frame_Output output);
// The frame file of frame f: the base, f in three digits, ".Y3B" or ".TIF".
std::string frameFileName(const std::string& base, int frame, Frame_Output output);
// Copies the model the output has just written (y3bfile.y3b in any case)
// to the frame's file; false when there is none or it cannot be copied.
bool copyFrameModel(const std::string& frameFile);

// The frame loop over the run's frames; returns the number of frames run.
int runFrames(Run_Symbols& run, const Run_Options& options, Frame_Output output,
              const std::string& base);
// Every symbol of the run back at its start.
void restoreRun();

}  // namespace yv::animation
