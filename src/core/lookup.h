#pragma once

#include <algorithm>
#include <memory>
#include <ranges>

namespace corvessa {

/// The first record that passes the test, or null.
auto* FindIf(std::ranges::range auto& records, auto test) {
    const auto found = std::ranges::find_if(records, test);
    return found == std::ranges::end(records) ? nullptr : std::addressof(*found);
}

/// The first record with that `id`, or null.
auto* FindById(std::ranges::range auto& records, int id) {
    return FindIf(records, [id](const auto& record) { return record.id == id; });
}

bool Holds(const std::ranges::range auto& values, const auto& value) {
    return std::find(std::ranges::begin(values), std::ranges::end(values), value) != std::ranges::end(values);
}

}  // namespace corvessa
