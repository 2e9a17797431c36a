// The main window's resources built from the menu catalogue: the menu
// "yorvane", the accelerator table 100 and the string-table texts (status
// texts 100 to 707 and step texts 2000 up).
#pragma once

// Registers them with the window system; loading the menu or the table
// afterwards builds them. Safe to call more than once.
void gxRegisterMenuCatalogue();
