#pragma once
// The backing store of the drawing window: when it is on, n = 0 copies its
// image to the window. Returns the backing-store flag (1 on).
int blit_backing_store(int n);
