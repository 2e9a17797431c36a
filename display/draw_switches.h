#pragma once
// Switches of the entity drawing that the extents and the display share.

struct Draw_Switches_Record {
  int frozen;                 // while set, nothing changes the model extents
  int outOfLimits;            // a point beyond the model limit was met
  int noCulling;              // override: never skip the window tests
  int drawWithoutWindowTest;  // draw-all: the whole drawing lies inside the view
  int penStep;
  int penStepCopy;
  int directTrueType;
  int entityVisible;     // the entity lies wholly inside the view: no clipping
  int nestedDepth;       // non-zero while a reference symbol draws its picture
  int measuringExtents;  // set while the extents of the drawing are computed
};
extern Draw_Switches_Record Draw_Switches;

// Sets the entity-visible, pen-step and draw-all switches (all 0 while a
// nested picture draws).
void Set_Culling_Mode(int entityVisible, int penStep, int drawAll);
