#pragma once
// The curve drawer while crossings are collected (display/curve_crossings.h):
// instead of drawing curve |n| it hands each piece, in the curve's plane as
// set by Set_Curve_Transform, to the collection.
void Draw_Curve_Crossings(int n);
