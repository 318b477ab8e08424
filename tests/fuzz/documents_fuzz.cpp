// Remote configuration: one remote value for one of the documents that it may replace, then the game's start on it,
// as far as the lobby, and the readers that look the document up later.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/config/document.h"
#include "fuzz_game.h"
#include "liveops/free_gems/free_gem_ad_panel.h"
#include "liveops/wheel/lucky_wheel.h"
#include "liveops/wheel/spin_data_controller.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa::fuzz {
namespace {

/// Every key whose remote value takes the place of a built-in document. The first byte of an input picks one.
constexpr std::array KEYS = {
    "hotel_1",
    "hotel_2",
    "hotel_4",
    "level_1_01",
    "level_2_05",
    "level_4_30",
    "boost_data",
    "guarantee_pass_data",
    "skin_data",
    "gift_box_data",
    "player_classify_data",
    "mission_targets",
    "spin_packs",
    "lucky_wheel_ratio",
    "market_data",
    "ad_rewards",
};

std::shared_ptr<FuzzRemoteConfig> remote = std::make_shared<FuzzRemoteConfig>();

void UseLater() {
    const Packs ladder = FreeGemAdPanel::ReadLadder();
    Expect(AdRewardElement::EarnedCount(ladder) <= int(ladder.packs.size()), "no more steps are earned than there are");
    const auto firebase = FirebaseServiceController::Find();
    const auto odds = ReadDocument<LuckyWheelRatio>(SpinDataController::RATIO_DOCUMENT, firebase->GetLuckyWheelRatios(),
                                                    CheckLuckyWheelRatio);
    Expect(odds.has_value(), "the wheel always has odds");
    for (int draw = 0; draw < 1000; draw += 7) {
        const int sector = LuckyWheel::PickSector(odds->ratio, draw);
        Expect(sector >= 0 && sector < LuckyWheel::SECTORS, "the wheel stops on one of its sectors");
    }
}

}  // namespace
}  // namespace corvessa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvessa;
    static fuzz::FuzzGame game(
        {.adjustSetup = [](RuntimeSetup& setup) { setup.services.Provide<RemoteConfig>(fuzz::remote); }});
    const auto choice = fuzz::Split(data, size, fuzz::KEYS.size());
    if (!choice) return 0;
    fuzz::remote->values = {{fuzz::KEYS[choice->index], choice->text}};
    game.Restart();
    fuzz::UseLater();
    game.ShowLobby();
    return 0;
}
