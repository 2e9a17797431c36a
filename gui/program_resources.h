#pragma once
// The program's own resources, registered at start through the window
// system: the main menu "yorvane" and the accelerator table 100.

void gxRegisterProgramResources();
