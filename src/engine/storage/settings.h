#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/base/strings.h"
#include "engine/storage/files.h"

namespace corvessa {

/// What a build or a deployment sets, not a player: hosts, ids, tokens, links and keys. One flat JSON object.
class Settings {
public:
    using Value = std::variant<bool, double, std::string>;

    /// Reads the members of a file over those already here. Throws `FileError` for a file that cannot be read, is no
    /// flat object, or changes the type of a member.
    void Merge(const Path& file);
    void Set(std::string name, Value value) { values_.insert_or_assign(std::move(name), std::move(value)); }

    /// Each of these throws when there is no setting of that name and type.
    const std::string& Text(std::string_view name) const;
    double Number(std::string_view name) const;
    bool Flag(std::string_view name) const;

private:
    template <class T>
    const T& Get(std::string_view name) const;

    NameMap<Value> values_;
};

}  // namespace corvessa
