#pragma once
// The curve drawer while crossings are collected (display/curve_crossings.h):
// instead of drawing curve |n| it generates its chords, in the curve's plane
// (or in the view for the kinds drawn without one), and hands each crossing
// with the collection's line or circle to the collection.
void Draw_Curve_Crossings(int n);
