/*
 * Reads the campaigns in two passes of different strictness. A file that cannot be parsed, or that
 * holds a missing id or a wrong kind, throws `FileError`; a creative whose file is absent is
 * logged and left out. A campaign without any creative left goes too, so callers find at least one
 * ad or image in each campaign they get.
 */
#include "backend/campaigns.h"

#include <nlohmann/json.hpp>

#include "backend/creatives.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace corvessa {
namespace {

constexpr const char* FILE_NAME = "campaigns.json";

bool IsAdKind(int kind) {
    return kind >= FIRST_AD_KIND && kind <= LAST_AD_KIND;
}

// Throws `JsonError` so that the handler in `Read`, which also catches parsing errors, can add the
// file's name.
void Check(bool fits, std::string_view why) {
    if (!fits) throw JsonError(std::string(why));
}

/// Whether the creative can be served; logs it when not.
bool IsThere(const Path& creatives, const std::string& campaign, const std::string& name) {
    // The ad routes read the campaigns on each request, so the warning comes back with each one
    // until the file is there.
    if (FindCreative(creatives, name)) return true;
    Log::Warning("The campaign \"{}\" leaves out \"{}\": there is no such file in {}", campaign, name,
                 creatives.string());
    return false;
}

void Validate(const Campaigns& campaigns) {
    if (campaigns.inHouse) {
        Check(!campaigns.inHouse->id.empty(), "the in-house campaign has no \"id\"");
        for (const InHouseAd& ad : campaigns.inHouse->ads) {
            Check(IsAdKind(ad.type), fmt::format("the in-house ad \"{}\" has the kind {}", ad.name, ad.type));
        }
    }
    for (const PromotedCampaign& campaign : campaigns.crossPromotion) {
        Check(!campaign.id.empty(), "a cross-promotion campaign has no \"id\"");
        for (const PromotedImage& image : campaign.arrImages) {
            // A cross-promotion image gives its kind as text, unlike an in-house ad. Text such as
            // "banner" gives no number, and the test of `kind` has to come before it is
            // dereferenced.
            const std::optional<int> kind = ParseInt(image.type);
            Check(kind && IsAdKind(*kind), fmt::format("the creative \"{}\" of \"{}\" has the kind \"{}\"", image.name,
                                                       campaign.id, image.type));
        }
    }
}

}  // namespace

Campaigns Campaigns::Read(const Path& creatives) {
    const Path file = creatives / FILE_NAME;
    const std::optional<std::string> text = ReadFile(file);
    // No file means no campaigns, which is an empty result and not an error.
    if (!text) {
        Log::Warning("The local backend has no campaigns: there is no {}", file.string());
        return {};
    }
    Campaigns campaigns;
    try {
        campaigns = FromJson<Campaigns>(*text);
        // Runs before anything is left out, so a wrong kind is refused even on an ad whose
        // creative is missing.
        Validate(campaigns);
    } catch (const JsonError& error) {
        throw FileError("read", file, error.what());
    }

    // Points into the optional itself, so the erasing below changes the campaign that is returned.
    if (InHouseCampaign* house = campaigns.inHouse ? &*campaigns.inHouse : nullptr) {
        std::erase_if(house->ads, [&](const InHouseAd& ad) { return !IsThere(creatives, house->id, ad.name); });
        if (house->ads.empty()) {
            // Logged before the reset, which destroys the campaign that `house` points to.
            Log::Warning("The in-house campaign \"{}\" has no creative left, and is left out", house->id);
            campaigns.inHouse.reset();
        }
    }
    std::erase_if(campaigns.crossPromotion, [&](PromotedCampaign& campaign) {
        std::erase_if(campaign.arrImages,
                      [&](const PromotedImage& image) { return !IsThere(creatives, campaign.id, image.name); });
        // The images that are left decide: with one of two missing the campaign stays with the
        // other, and with both missing it goes.
        if (!campaign.arrImages.empty()) return false;
        Log::Warning("The cross-promotion campaign \"{}\" has no creative left, and is left out", campaign.id);
        return true;
    });
    return campaigns;
}

}  // namespace corvessa
