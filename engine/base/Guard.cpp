/*
 * Turns an exception that reaches the engine's edge into one call of a replaceable handler.
 * guarded() catches it and hands its message, with the exception's own trace or a fresh one, to
 * reportUncaught(), which calls whatever the shared handler slot holds. The default handler writes
 * both texts through the log.
 */
#include "engine/base/Guard.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

namespace engine {
namespace {

void defaultHandler(const std::string& message, const std::string& traceback) {
    logError(message);
    log(traceback);
}

ErrorHandler& handlerSlot() {
    static ErrorHandler h = defaultHandler;
    return h;
}

// "app(_ZN3foo3barEv+0x1f) [0x1]" becomes "app(foo::bar()+0x1f) [0x1]". A frame with no name, such
// as "app(+0x1f)", comes back unchanged.
std::string demangleFrame(const char* frame) {
    // glibc frames look like "binary(mangled+0x1f) [0xaddr]".
    std::string s(frame);
    auto open = s.find('(');
    auto plus = s.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1)
        return s;
    std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name)
        return s;
    return s.substr(0, open + 1) + name.get() + s.substr(plus);
}

}  // namespace

ErrorHandler setErrorHandler(ErrorHandler handler) {
    ErrorHandler old = std::move(handlerSlot());
    // An empty handler puts the default back, so the slot always holds something callable.
    handlerSlot() = handler ? std::move(handler) : ErrorHandler(defaultHandler);
    return old;
}

const ErrorHandler& errorHandler() {
    return handlerSlot();
}

std::string currentStackTrace(int skipFrames) {
    void* frames[64];
    int n = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
    std::string out = "stack traceback:";
    // Frame 0 is this function, so a skip of 1 starts at its caller. Without symbols only the
    // heading is returned.
    for (int i = skipFrames; i < n && symbols; ++i) {
        out += "\n\t";
        out += demangleFrame(symbols.get()[i]);
    }
    return out;
}

ScriptError::ScriptError(const std::string& message)
    : std::runtime_error(message), traceback_(currentStackTrace(2)) {}

void reportUncaught(const std::string& message, const std::string& traceback) {
    const ErrorHandler handler = handlerSlot();  // a copy: the handler may replace itself
    try {
        handler(message, traceback);
    } catch (...) {
        // A handler that throws must not lose the error it was given.
        defaultHandler(message, traceback);
    }
}

}  // namespace engine
