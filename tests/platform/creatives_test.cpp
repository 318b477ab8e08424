/*
 * Compares the folder of baked creatives with campaigns.json in both directions. NamedCreatives
 * flattens the two kinds of campaign into one list, the loop checks each entry by its kind, and
 * the names gathered on the way must equal the folder's listing.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/storage/assets.h"
#include "platform/sdl_image_codec.h"

namespace corvessa {
namespace {

using nlohmann::json;

struct Named {
    int kind;
    std::string name;
};

/// The creatives that the campaigns name: in-house kinds are numbers, cross-promotion ones decimal texts.
std::vector<Named> NamedCreatives(const json& campaigns) {
    std::vector<Named> named;
    for (const json& ad : campaigns.at("inHouse").at("ads")) named.push_back({ad.at("type").get<int>(), ad.at("name")});
    for (const json& campaign : campaigns.at("crossPromotion")) {
        for (const json& ad : campaign.at("arrImages")) {
            // A cross-promotion type is a text, so "4" becomes the number 4 and can be looked up
            // like an in-house kind.
            named.push_back({std::stoi(ad.at("type").get<std::string>()), ad.at("name")});
        }
    }
    return named;
}

TEST(BakedCreatives, EachThatTheCampaignsNameIsBakedAtTheSizeOfItsKindAndNoneElse) {
    const Path folder = Assets::DefaultFolder() / "creatives";
    const std::vector<Named> named = NamedCreatives(json::parse(ReadFile(folder / "campaigns.json").value()));
    // Guards against a list that came out short, with which the loop below would pass while
    // checking little: 7 + 6 + 3 = 16 entries.
    ASSERT_EQ(named.size(), 7u + 6 + 3);

    // Kind: width, height and the format's first bytes.
    const std::map<int, std::tuple<int, int, std::string>> pictures{
        {1, {256, 256, "\x89PNG"}},   {2, {640, 100, "\x89PNG"}},   {3, {512, 512, "\x89PNG"}},
        {4, {720, 1280, "\xFF\xD8"}}, {5, {1280, 720, "\xFF\xD8"}},
    };
    const SdlImageCodec codec;
    std::set<std::string> names{"campaigns.json"};
    for (const auto& [kind, name] : named) {
        names.insert(name);
        // An absent file reads as empty, so a missing picture already fails at its first bytes.
        const std::string bytes = ReadFile(folder / name).value_or("");
        // Videos are judged here by their names alone, and must leave the loop before
        // pictures.at(kind), which throws for a kind that is not in the map.
        if (kind >= 6) {
            EXPECT_TRUE(name.ends_with(kind == 6 ? "_video_portrait.mp4" : "_video_landscape.mp4")) << name;
            continue;
        }
        const auto& [width, height, start] = pictures.at(kind);
        EXPECT_TRUE(bytes.starts_with(start)) << name;
        const std::optional<Bitmap> picture = codec.Decode(bytes);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->width, width) << name;
        EXPECT_EQ(picture->height, height) << name;
    }
    std::set<std::string> baked;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) baked.insert(entry.path().filename());
    // Equal sets rule out both a named file that is absent, videos included, and a stray file that
    // no campaign names.
    EXPECT_EQ(baked, names);
}

}  // namespace
}  // namespace corvessa
