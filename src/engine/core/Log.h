#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

enum class LogLevel { debug, error };

/// Errors go to stderr. Debug lines go nowhere unless a listener is set.
void WriteLog(LogLevel level, std::string_view line);
/// Hears every line; pass nothing to remove it.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);
/// Error lines written since the process started.
int ErrorCount();

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
}

std::string ToString(Vec3 v);
std::string ToString(Quat q);

}  // namespace engine
