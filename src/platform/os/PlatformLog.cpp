/*
 * Writes log lines to stderr and keeps the latest in a bounded queue. One mutex covers the echo
 * switch, the output and the queue, so both receive the lines in the same order.
 */
#include "platform/os/PlatformLog.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace {

std::mutex g_Mutex;
std::deque<std::string> g_Tail;
bool g_Echo = true;

}  // namespace

void PlatformLog::Write(std::string_view line) {
    if (line.ends_with('\n')) {
        line.remove_suffix(1);
    }
    const std::lock_guard lock(g_Mutex);
    if (g_Echo) {
        // Prefix, text and line feed go out in a single fwrite.
        std::string out;
        out.reserve(kPrefix.size() + line.size() + 1);
        out.append(kPrefix).append(line).push_back('\n');
        std::fwrite(out.data(), 1, out.size(), stderr);
    }
    g_Tail.emplace_back(line);
    // Each call adds one line, so dropping one is enough to hold the limit.
    if (g_Tail.size() > kTailLines) {
        g_Tail.pop_front();
    }
}

std::vector<std::string> PlatformLog::Tail() {
    const std::lock_guard lock(g_Mutex);
    return {g_Tail.begin(), g_Tail.end()};
}

void PlatformLog::ClearTail() {
    const std::lock_guard lock(g_Mutex);
    g_Tail.clear();
}

void PlatformLog::SetEcho(bool toStderr) {
    const std::lock_guard lock(g_Mutex);
    g_Echo = toStderr;
}
