/*
 * Simulates runtime permissions in memory. Request answers each name through the current policy,
 * adds the accepted ones to the granted set and logs the batch; Check and GrantedList read that
 * set, which Grant can also fill directly. One mutex guards the policy, answers, granted set and
 * log, while the API level is a separate atomic. Changing the policy or an answer affects later
 * requests only, since nothing but Reset takes a grant back.
 */
#include "platform/os/Permissions.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>

namespace {

constexpr int kDefaultApiLevel = 33;

std::mutex g_Mutex;
PermissionPolicy g_Policy = PermissionPolicy::GrantAll;
std::set<std::string, std::less<>> g_Granted;
std::map<std::string, bool, std::less<>> g_Answers;
std::vector<std::vector<std::string>> g_Log;
std::atomic<int> g_ApiLevel{kDefaultApiLevel};

// Call with g_Mutex held: it reads g_Policy and g_Answers and takes no lock itself.
bool Answer(const std::string& name) {
    switch (g_Policy) {
        case PermissionPolicy::GrantAll:
            return true;
        case PermissionPolicy::RefuseAll:
            return false;
        case PermissionPolicy::PerName: {
            const auto it = g_Answers.find(name);
            return it != g_Answers.end() && it->second;
        }
    }
    return false;
}

}  // namespace

bool Permissions::Check(std::string_view name) {
    const std::lock_guard lock(g_Mutex);
    return !name.empty() && g_Granted.contains(name);
}

void Permissions::Request(const std::vector<std::string>& names) {
    std::vector<std::string> request;
    for (const std::string& name : names) {
        if (!name.empty()) {
            request.push_back(name);
        }
    }
    if (request.empty()) {
        return;
    }
    const std::lock_guard lock(g_Mutex);
    // The whole batch is answered under one lock, so the policy cannot change halfway and another
    // thread sees none or all of its grants.
    for (const std::string& name : request) {
        if (Answer(name)) {
            g_Granted.insert(name);
        }
    }
    // Comes last because the move empties request, which the loop above still reads.
    g_Log.push_back(std::move(request));
}

void Permissions::SetPolicy(PermissionPolicy policy) {
    const std::lock_guard lock(g_Mutex);
    g_Policy = policy;
}

void Permissions::SetAnswer(std::string_view name, bool grant) {
    if (name.empty()) {
        return;
    }
    const std::lock_guard lock(g_Mutex);
    g_Answers.insert_or_assign(std::string(name), grant);
}

void Permissions::Grant(std::string_view name) {
    if (name.empty()) {
        return;
    }
    const std::lock_guard lock(g_Mutex);
    g_Granted.emplace(name);
}

std::vector<std::string> Permissions::GrantedList() {
    const std::lock_guard lock(g_Mutex);
    return {g_Granted.begin(), g_Granted.end()};
}

std::vector<std::vector<std::string>> Permissions::RequestLog() {
    const std::lock_guard lock(g_Mutex);
    return g_Log;
}

int Permissions::ApiLevel() {
    return g_ApiLevel.load();
}

void Permissions::SetApiLevel(int level) {
    g_ApiLevel.store(level);
}

void Permissions::Reset() {
    const std::lock_guard lock(g_Mutex);
    g_Policy = PermissionPolicy::GrantAll;
    g_Granted.clear();
    g_Answers.clear();
    g_Log.clear();
    g_ApiLevel.store(kDefaultApiLevel);
}
