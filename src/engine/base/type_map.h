/*
 * Gives each type a number on first use and keeps a table of plain pointers by that number, next
 * to a list of shared owners in order of arrival. Put fills both, Find reads only the table, and
 * Clear empties them from the newest value back.
 */
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace corvessa {

/// Holds at most one value of each type, found in constant time. Values are released in reverse order of arrival.
class TypeMap {
public:
    TypeMap() = default;
    TypeMap(const TypeMap&) = default;
    TypeMap& operator=(const TypeMap&) = delete;
    ~TypeMap() { Clear(); }

    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < byType_.size() ? static_cast<T*>(byType_[index]) : nullptr;
    }

    template <class T>
    T& Put(std::shared_ptr<T> value) {
        const std::size_t index = IndexOf<T>();
        if (index >= byType_.size()) byType_.resize(index + 1);
        T& kept = *value;
        byType_[index] = &kept;
        owned_.push_back(std::move(value));
        return kept;
    }

    void Clear() {
        while (!owned_.empty()) {
            // Keeps the value alive until its entry is null, so its destructor can still find what
            // arrived earlier, but not itself.
            const std::shared_ptr<void> last = std::move(owned_.back());
            owned_.pop_back();
            for (void*& entry : byType_) {
                if (entry == last.get()) entry = nullptr;
            }
        }
    }

private:
    template <class T>
    static std::size_t IndexOf() {
        // The numbers are common to all maps, so a table can have null gaps.
        static const std::size_t index = typeCount++;
        return index;
    }

    static inline std::atomic<std::size_t> typeCount = 0;

    std::vector<void*> byType_;
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace corvessa
