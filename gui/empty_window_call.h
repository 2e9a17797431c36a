#pragma once
// An entry point the engine calls at a fixed moment; the window layer has
// nothing to do there.
void yvEmptyWindowCall();
