/*
 * Sends every log line through emit(), which gives it to the installed sink or, when there is
 * none, to standard error with a prefix for its level.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

LogSink& sink() {
    static LogSink s;
    return s;
}

void emit(LogLevel level, std::string_view line) {
    if (sink()) {
        sink()(level, line);
        return;
    }
    const char* prefix = level == LogLevel::Info ? "[INFO] " : level == LogLevel::Error ? "[ERROR] " : "";
    // The explicit length matters: a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void log(std::string_view line) {
    emit(LogLevel::Plain, line);
}
void logInfo(std::string_view line) {
    emit(LogLevel::Info, line);
}
void logError(std::string_view line) {
    emit(LogLevel::Error, line);
}

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

}  // namespace engine
