#pragma once
// Plain log lines on standard error. Tests may install a sink to read them back.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Plain, Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void log(std::string_view line);
void logInfo(std::string_view line);
void logError(std::string_view line);

// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
LogSink setLogSink(LogSink sink);

}  // namespace engine
