#pragma once
// The system the program runs on.

// The platform id the version query reports for the current family of
// systems (callers that tell systems apart take the modern path).
inline constexpr int kPlatformNtFamily = 2;

// Major and minor number of the system's release; returns the platform id.
int Get_System_Version(int& major, int& minor);
