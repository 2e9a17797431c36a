#pragma once
// Switches of the entity drawing that the extents and the display share.

struct Draw_Switches_Record {
  int frozen;                 // while set, nothing changes the model extents
  int outOfLimits;            // a point beyond the model limit was met
  int noCulling;              // override: never skip the window tests
  int drawWithoutWindowTest;  // the whole drawing lies inside the view
  int penStep;
  int penStepCopy;
  int directTrueType;
};
extern Draw_Switches_Record Draw_Switches;
