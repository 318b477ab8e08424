#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace corvessa {

/// The kinds of creative, 1 to 7: icon, banner, square, full-screen portrait and landscape, rewarded video portrait
/// and landscape.
inline constexpr int FIRST_AD_KIND = 1, LAST_AD_KIND = 7;

/// An ad of the backend SDK's in-house campaign. Without an install link of its own it takes its campaign's.
struct InHouseAd {
    int type = 0;
    std::string name;
    std::string installLink;
    JSON_FIELDS(type, name, installLink)
};

/// A campaign of in-house ads, as the backend hands it out: its ads, and the install link they share.
struct InHouseCampaign {
    std::string id;
    std::string installLink;
    std::vector<InHouseAd> ads;
    JSON_FIELDS(id, installLink, ads)
};

/// A creative of a cross-promotion campaign; its kind is a decimal text. What it leaves empty of the rest it takes
/// from its campaign.
struct PromotedImage {
    std::string type;
    std::string name;
    std::string targetUrl;
    std::string pknId;
    std::string id;
    JSON_FIELDS(type, name, targetUrl, pknId, id)
};

/// A cross-promotion campaign: the promoted app, where a tap leads, and its creatives.
struct PromotedCampaign {
    std::string id;
    std::string pknId;
    std::string targetUrl;
    std::int64_t time = 0;
    std::vector<PromotedImage> arrImages;
    JSON_FIELDS(id, pknId, targetUrl, time, arrImages)
};

/// What the local backend advertises: "campaigns.json" of the creatives folder.
struct Campaigns {
    std::optional<InHouseCampaign> inHouse;
    std::vector<PromotedCampaign> crossPromotion;
    JSON_FIELDS(inHouse, crossPromotion)

    /// The file as it is now, less each creative whose file is not in the folder, and less a campaign left with none;
    /// each of those is logged as a warning. A missing file gives no campaigns, also with a warning. Throws
    /// `FileError` for a file that is not of this form, or names a kind outside 1 to 7.
    static Campaigns Read(const Path& creatives);
};

}  // namespace corvessa
