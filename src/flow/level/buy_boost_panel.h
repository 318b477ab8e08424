#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/boost_type.h"
#include "core/config/pack.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

/// The boost's name in the code, which analytics and reward bundles go by: "MoveSpeed", ..., "Candy".
std::string_view BoostName(BoostType type);

/// Shows a pack's rewards and credits it when the player takes them, then runs `onClose`: the reward panel, as
/// `RewardPanel.Spawn(pack, false, onClose, true, false, "default", 2)` opens it.
using RewardPanelSpawn = std::function<void(const Pack& pack, std::function<void()> onClose)>;

/// Sells one kind of boost: a small or a large amount for gems, or one for a rewarded video. What is bought goes
/// through the reward panel. A copy is made for each use, and removes itself when it closes; opened from a level's
/// own button it holds the level still until then.
class BuyBoostPanel : public Component {
public:
    std::string adsName = "freeBoost";
    std::array<int, 2> prices{20, 55};
    /// By boost type / 1000000 - 1.
    std::vector<const Sprite*> boostsSprite;
    Ref<Image> boostIcon;
    Ref<Label> tittle, description;
    const AudioClip* openClip = nullptr;
    Ref<Object> adsBtn, gemBtn;
    /// Where the scene has no reward panel, the pack is credited at once.
    RewardPanelSpawn rewardPanelTemplate;
    BoostType boostType = BoostType::MoveSpeed;
    std::function<void()> onClose;

    void Init(BoostType type, std::function<void()> onCloseCallback);
    void OnClickBuyBoostLessAmount(int amount) { BuyForGems(prices[0], amount); }
    void OnClickBuyBoostMoreAmount(int amount) { BuyForGems(prices[1], amount); }
    void ClickAd();
    void OnEarnReward();
    void OnUserClosedAds() {}
    void OnClickClose();

    void OnEnable() override { barMode.Enter("GemState"); }
    void OnDestroy() override { barMode.Leave(); }

private:
    void BuyForGems(int price, int amount);
    void GrantThroughReward(int amount);
    Routine EarnReward();
    Routine Close();

    BarMode barMode;
    bool isClosing = false;
};

/// The panel, made as a copy at the popups' layer. The two gem buttons sell 1 and 3.
BuyBoostPanel& BuildBuyBoostPanel(Object& parent);
/// The same as a template.
Object& BuildBuyBoostPanelTemplate(Object& parent);

}  // namespace corvessa
