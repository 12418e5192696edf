#pragma once
// Every callback the engine hands out runs inside guarded(): an exception becomes a call of the
// global error handler (message and stack trace) and the loop goes on with the next callback.
#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

using ErrorHandler = std::function<void(const std::string& message, const std::string& traceback)>;

// Replaces the global error handler; returns the previous one. The default prints both lines.
ErrorHandler setErrorHandler(ErrorHandler handler);
const ErrorHandler& errorHandler();

// The stack of the calling thread, one frame a line, demangled where possible.
std::string currentStackTrace(int skipFrames = 1);

// An error that remembers where it was raised.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message);
    [[nodiscard]] const std::string& traceback() const { return traceback_; }

private:
    std::string traceback_;
};

void reportUncaught(const std::string& message, const std::string& traceback);

template <class F>
void guarded(F&& f) {
    try {
        f();
    } catch (const ScriptError& e) {
        reportUncaught(e.what(), e.traceback());
    } catch (const std::exception& e) {
        reportUncaught(e.what(), currentStackTrace());
    } catch (...) {
        reportUncaught("unknown error", currentStackTrace());
    }
}

}  // namespace engine
