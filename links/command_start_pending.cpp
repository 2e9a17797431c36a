#include "base/pending.h"
#include "links/command_start.h"

namespace {
int g_code = 0;
}

void Begin_Command(int& code) {
    YV_PENDING();
    if (code >= 0) g_code = code;
}

int yv::lastCommandCode() { return g_code; }
