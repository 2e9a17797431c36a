#pragma once
// Start and end of one import on the conversion side: the kit, the settings,
// the maps and the readers' per-file state.

// Starts the read of the drawing open for import (see the import's entry).
void rdwg_session_start(double& tolerance, int& double_points, int& attribute_records,
                        int& option_bits, int nested, int& mode_status, int caller_value);
// Releases the import's tables; writes the settings back when due.
void rdwg_session_end();
// Releases the layer table, the layer sets and the line-type tables.
void rdwg_import_end();
// Clears the readers' per-file state (called by the session start).
void rdwg_items_reset(int acis_seen);
