/*
 * Defines the single multi-line definition record that other code shares.
 */
#include "commands/multi_line_definition.h"

Multi_Line_Definition_Record Multi_Line_Definition;
