#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace corvessa {

/// A value that a service delivers later, on the main thread. Copies share it: the service keeps one and resolves it,
/// and a routine takes it with `co_await`. As nothing is called back, nothing can be called after its owner has gone.
template <class T>
class Future {
public:
    static Future Resolved(T value) {
        Future future;
        future.Resolve(std::move(value));
        return future;
    }

    void Resolve(T value) const { *value_ = std::move(value); }
    bool Ready() const { return value_->has_value(); }
    /// Throws unless it is ready.
    T& Value() const { return value_->value(); }

private:
    std::shared_ptr<std::optional<T>> value_ = std::make_shared<std::optional<T>>();
};

}  // namespace corvessa
