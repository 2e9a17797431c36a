#pragma once
// The release texts ($ACADVER) by release code (adReleaseCode).
namespace pl::dwgkit {

inline constexpr const char* kReleaseNames[] = {"AC1002", "AC1003", "AC1004", "AC1006", "AC1009",
                                                "AC1012", "AC1014", "AC1015", "AC1018", "AC1021",
                                                "AC1024", "AC1027", "AC1032"};
inline constexpr int kReleaseCount = 13;

}  // namespace pl::dwgkit
