#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/services/services.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace corvessa {

/// A file of what the game would tell outside services, one JSON object a line. It never grows beyond its cap: when it
/// is full, the older half goes.
class Journal final : public ServiceBase {
public:
    static constexpr std::string_view FILE_NAME = "journal.jsonl";
    static constexpr std::size_t DEFAULT_CAP = std::size_t{1} << 20;

    /// Hears each entry, whether or not it could be written.
    std::function<void(const std::string& entry)> onEntry;

    explicit Journal(Path file, std::size_t capBytes = DEFAULT_CAP) : file_(std::move(file)), cap_(capBytes) {}

    /// Adds an entry of `time`, `kind` and the members of `details`. A failure loses that entry, and is logged unless
    /// the one before failed too.
    void Write(std::string_view kind, const Json& details);

private:
    void Append(const std::string& entry) const;
    void DropOlderHalf() const;

    Path file_;
    std::size_t cap_;
    bool failing_ = false;
};

}  // namespace corvessa
