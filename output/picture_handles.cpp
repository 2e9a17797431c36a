/*
 * Passes the slot on by reference, so the deletion can clear it.
 */
#include "output/picture_handles.h"

#include "graphics/picture_cache.h"

void imgDeleteHandle(int& slot) { yv::deletePictureHandle(slot); }
