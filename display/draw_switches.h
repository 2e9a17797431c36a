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
  int entityVisible;         // the entity lies wholly inside the view: no clipping
  int nestedDepth;           // non-zero while a reference symbol draws its picture
  int measuringExtents;      // set while the extents of the drawing are computed
  int entityVisibleDefault;  // what the range drawers reset entity-visible to
};
extern Draw_Switches_Record Draw_Switches;

// Sets the entity-visible switch and its default (a), the pen-step switch
// (b) and draw-all (c); all 0 while the first view override word of
// View_Mode or a nested picture turns culling off, all 1 under the
// no-culling override.
void Set_Culling_Mode(int entityVisible, int penStep, int drawAll);
