#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace corvessa {

/// The base of everything that a `Ref` can point to. Each instance holds a slot of one table for as long as it lives;
/// the slot's generation moves on when it goes, which is how every handle to it learns of that. Main thread only.
class Tracked {
public:
    /// Names one instance for ever: no later instance has the same id.
    struct Id {
        std::uint32_t slot = 0, generation = 0;

        bool Alive() const { return generation != 0 && generations[slot] == generation; }
        bool operator==(const Id&) const = default;
    };

    Tracked();
    virtual ~Tracked() { Retire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Id trackingId() const { return id_; }

protected:
    /// Makes every handle test false ahead of the destructor.
    void Retire();

private:
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    Id id_;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A weak handle: tests false once its target is gone. Going through an empty handle throws, which ends the running
/// hook or routine with a line in the log. `T` may be an interface, provided the target is also `Tracked`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target_(target), id_(IdOf(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target_(other.get()), id_(other.id_) {}

    /// The target, or null.
    T* get() const { return id_.Alive() ? target_ : nullptr; }
    explicit operator bool() const { return id_.Alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id_.Alive()) ThrowEmptyRef(typeid(T*));
        return *target_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Ref;

    template <class U>
    static Tracked::Id IdOf(U* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return target->trackingId();
        } else {
            return dynamic_cast<const Tracked&>(*target).trackingId();
        }
    }

    T* target_ = nullptr;
    Tracked::Id id_;
};

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace corvessa
