#include "display/pen_substitution.h"

Pen_Substitution_Record Pen_Substitution{};
