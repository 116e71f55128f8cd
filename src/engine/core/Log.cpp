/*
 * Sends each line to the listener, if one is set, after counting errors and printing them to
 * stderr. The listener and the count are shared by the whole process.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

std::function<void(LogLevel, std::string_view)> logListener;
int errorCount = 0;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (level == LogLevel::error) {
        ++errorCount;
        // A string_view need not end in a null, so the length is passed along.
        std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (logListener) logListener(level, line);
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    logListener = std::move(listener);
}

int ErrorCount() {
    return errorCount;
}

std::string ToString(Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

std::string ToString(Quat q) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", q.x, q.y, q.z, q.w);
}

}  // namespace engine
