/*
 * Writes log lines to standard error and passes them to the registered listeners, all under one
 * lock.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

namespace corvessa {
namespace {

// Recursive, so that a listener which itself writes to the log does not deadlock on its own
// thread.
std::recursive_mutex logMutex;
// Points into living LogListener objects, so each must take its entry out before it goes.
std::vector<const LogListener::Callback*> listeners;

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    if (level != LogLevel::Debug) {
        const std::string text = fmt::format("{}{}\n", Prefix(level), line);
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    for (const auto* listener : listeners) (*listener)(level, line);
}

void Log::CurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled to recover its type. With none in flight, this ends
        // the program.
        throw;
    } catch (const std::exception& exception) {
        Error("Exception in {}: {}", where, exception.what());
    } catch (...) {
        Error("Exception in {}", where);
    }
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
    const std::scoped_lock lock(logMutex);
    listeners.push_back(&callback_);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(logMutex);
    std::erase(listeners, &callback_);
}

}  // namespace corvessa
