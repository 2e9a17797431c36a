#pragma once
// Viewports of the drawing window: numbered rectangles (client pixels) with
// their own clip regions and drawing attributes, the layouts of up to four
// viewports, the temporary clip, clearing to the background and frames.
//
// Device point (x, y) of a viewport is client point
// (left + x, top + height - y - 1).

// Ignored outside 0..25. Resets the entry's attributes and clip region.
void set_viewport(int number, int left, int top, int width, int height);
void select_output_viewport(int number);
// Does nothing while a temporary clip region is active.
void select_output_viewport_unless_clipped(int number);
// A nonzero mode becomes the layout mode (1 to 8); viewports 12 to 15 are
// laid out for it.
void set_viewport_layout(int mode);
// The rectangle relative to viewport 1, y counted from the bottom.
void viewport_rect(int number, int& x, int& y, int& width, int& height);
void get_viewport_rect(int number, int& x, int& y, int& width, int& height);
void set_window_margins(int mx, int my);
void get_window_margins(int& mx, int& my);
void get_window_size_less_margins(int& width, int& height);
void get_screen_size(int& width, int& height);
void get_display_mode(int& mode);
// The first layout viewport under the pointer (12 when none) and the pointer
// relative to it.
void pick_viewport(int& x, int& y, int& number);
// The frame of a viewport above 11.
void draw_viewport_frame(int number);
void draw_frame_dev(int number);
// The temporary clip region: a rectangle of two device corners, a polygon of
// output points (x, y pairs; the first n - 1 are used), or none.
void set_clip_rect(int x1, int y1, int x2, int y2);
void set_clip_polygon(const int* points, int n);
void clear_clip();
// Clears viewport n to the background; 10 the backing store, 100 the backing
// store to black; 2, 3 and 9 are never cleared.
void clear_viewport(int number);
// The background gradient of a style, drawn into the backing store.
void fill_gradient(int x, int y, int width, int height, int style);
// The clip region of a viewport symbol: a rectangle of two device corners
// (device y mirrored on the screen), a polygon of points already mirrored
// into the output area (the first n - 1 are used, winding fill), none.
// Failures are traced and drawing goes on unclipped.
void Set_Clip_Rectangle(int x1, int y1, int x2, int y2);
void Set_Clip_Polygon(const int* points, int n);
void Clear_Clip_Region();
