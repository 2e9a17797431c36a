// Until the picture containers are in: their state alone, read by the
// picture painters.
#include "base/engine_reset.h"
#include "output/picture_containers.h"

YV_ENGINE_RECORD(Picture_Container_State, Picture_Container);
