#pragma once
// Releases of the DWG kit and the DWG import at close-down.

// Shuts the DWG kit down when it was started and frees the conversion buffers.
void dwg_kit_stop();
// Free the import's buffers when allocated.
void dwg_free_style_buffers();
void dwg_free_import_buffers();
