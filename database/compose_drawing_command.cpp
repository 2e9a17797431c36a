// File > Compose Drawing (menu group 13): the compose command on the drawing
// in memory.
#include "database/composition_command.h"
#include "database/selection_commands.h"

void Compose_Drawing_Command() { Compose_Drawing(); }
