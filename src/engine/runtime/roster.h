#pragma once

#include <vector>

#include "engine/runtime/runtime.h"

namespace corvessa {

/// The running components of one class, in the order in which they were enabled. Each joins in `OnEnable` and leaves
/// in `OnDisable`.
template <class T>
class Roster {
public:
    static void Join(T& member) { ClassWide<Roster>().members_.push_back(&member); }
    static void Leave(T& member) { std::erase(ClassWide<Roster>().members_, &member); }
    /// Copy this before a loop that may switch anything on or off.
    static const std::vector<T*>& Members() { return ClassWide<Roster>().members_; }
    /// The one that joined last, or null.
    static T* Latest() { return Members().empty() ? nullptr : Members().back(); }

private:
    std::vector<T*> members_;
};

}  // namespace corvessa
