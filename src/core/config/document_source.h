#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/base/strings.h"

namespace corvessa {

/// Where the configuration controllers get their texts. Each getter gives the remote value of its key when that is
/// usable, else the built-in document, else nothing. As it stands here it knows no remote values.
class DocumentSource {
public:
    using Text = std::optional<std::string>;

    /// The source given to `Use` for as long as that lives, else one that has only the built-in documents.
    static const DocumentSource& Current();
    static void Use(Ref<DocumentSource> source);

    virtual ~DocumentSource() = default;

    virtual Text GetHotelData(std::string_view key) const { return Get(key, "HotelsData/" + std::string(key)); }
    virtual Text GetBoostsData(std::string_view key) const { return Get(key, key); }
    virtual Text GetPassHelperData(std::string_view key) const { return Get(key, key); }
    virtual Text GetSkinData() const { return Get("skin_data", "skin_data"); }
    virtual Text GetGiftBoxData() const { return Get("gift_box_data", "gift_box_data"); }
    virtual Text GetPlayerClassifyData() const { return Get("player_classify_data", "player_classify_data"); }
    virtual Text GetMissionTargetConfigs() const { return Get("mission_targets", "mission_targets"); }

    /// Every active remote value by its key, whether or not this run's fetch has completed.
    virtual NameMap<std::string> RemoteValues() const { return {}; }
    /// No remote document is to be used.
    virtual bool IsTestMode() const { return false; }

protected:
    /// The rule behind the getters. The remote value of `key` if it may be used now; empty otherwise.
    virtual std::string UsableRemoteText(std::string_view /*key*/) const { return {}; }

    /// `UsableRemoteText`, or when that is empty the built-in document of that name.
    Text Get(std::string_view key, std::string_view builtInName) const;
};

}  // namespace corvessa
