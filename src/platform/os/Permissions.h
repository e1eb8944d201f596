#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the stand-in answers permission requests, in place of the user tapping the system dialog.
enum class PermissionPolicy {
    GrantAll,   // every requested permission is granted (the default)
    RefuseAll,  // every request is refused; nothing becomes granted
    PerName,    // granted exactly when SetAnswer said so for that name
};

// Android-style runtime permissions ("android.permission.CAMERA" ...). Request does not block:
// it records the request and the policy answers it at once, so a Check after the call already
// sees the answer. Thread-safe.
class Permissions {
  public:
    // True when the permission has been granted; false for an empty or unknown name.
    static bool Check(std::string_view name);

    // One request for several permissions, recorded in the log as given (empty names are
    // dropped; a request with no names left is not recorded). Granted ones stay granted;
    // refused ones stay ungranted and may be requested again.
    static void Request(const std::vector<std::string>& names);

    static void SetPolicy(PermissionPolicy policy);
    // The answer for name under PermissionPolicy::PerName; names never set are refused.
    static void SetAnswer(std::string_view name, bool grant);
    // Grants without a request, as a permission granted at install time.
    static void Grant(std::string_view name);

    // Granted names, sorted.
    static std::vector<std::string> GrantedList();
    // Every request in the order made, each with its names in the order given.
    static std::vector<std::vector<std::string>> RequestLog();

    // The platform's API level (Android SDK_INT); 33 unless set.
    static int ApiLevel();
    static void SetApiLevel(int level);

    // Nothing granted, empty log, GrantAll, API level 33 (tests).
    static void Reset();
};
