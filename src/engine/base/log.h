#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace corvessa {

enum class LogLevel { Debug, Info, Warning, Error };

/// The log: plain lines on standard error, from any thread. Debug lines reach only the listeners.
namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Inside a catch block: writes the exception being handled as an error, with the name of where it came from.
void CurrentException(std::string_view where);

}  // namespace Log

/// Hears every line of the log for as long as it lives. Lines come one at a time, on the thread that wrote them.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback callback_;
};

}  // namespace corvessa
