#pragma once
// The toolkit's seventeen window classes, registered in a fixed order.

inline constexpr int kToolkitClassCount = 17;
// Class names in registration order.
extern const char* const gxClassNames[kToolkitClassCount];

// Registers the system's control classes when they are not yet there, then
// the toolkit's classes in their order, and loads the cursors and the main
// accelerator table.
void gxRegisterClasses();
// Unregisters the classes (close-down order) and releases what registration
// loaded.
void gxFreeClasses();
