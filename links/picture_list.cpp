/*
 * Defines the one shared picture list, which starts with count 0.
 */
#include "links/picture_list.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Picture_List_Record, Picture_List);
