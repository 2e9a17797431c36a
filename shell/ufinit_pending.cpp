#include "base/pending.h"
#include "shell/path_services.h"

// The standard drawing-store names are the database's own defaults until
// they are set here.
void ufinit(const std::string& /*code*/) { YV_PENDING(); }
