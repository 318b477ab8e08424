/*
 * Builds the objects of the bar and fills in the references that CurrencyState works with.
 * BuildCurrencyBar creates the root, the component and the row; BuildHearts and BuildMoney then
 * hang their pills in that row, so topPanel has to be set before they run. Both get their pills
 * from BuildPill and connect the plus buttons and counting labels. The flight layer, prop
 * templates, burst and sounds set at the end are what the reward effects draw on.
 */
#include "core/save/data_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "widgets/currency/currency_state.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr Vec2 PILL_SIZE{188, 42};
constexpr float ICON_SIZE = 58, PROP_SIZE = 54;

/// One currency: its icon on the left end of a pill, a text, and a plus on the right end.
struct Pill {
    // References into the object tree, used while the bar is being wired; a Pill owns none of
    // them.
    Object& panel;
    Object& icon;
    Label& text;
    Button& plus;
};

Pill BuildPill(Object& row, const std::string& currency, std::string_view sprite) {
    Object& panel = kit::Picture(row, currency + "Panel", "ui/pill");
    panel.box->size = PILL_SIZE;
    Label& text = kit::Text(panel, currency + "Text", {}, theme::ON_COLOR.Sized(28));
    Box::Of(text).Fill({34, 2, 38, 2});
    Object& icon = Box::Of(kit::Icon(panel, currency + "Icon", sprite, ICON_SIZE)).CenteredOn(Anchor::LEFT, {6, 0});
    Button& plus = kit::IconButton(panel, currency + "Plus", kit::Primary, "ui/icon_plus", 36);
    Box::Of(plus).CenteredOn(Anchor::RIGHT, {-19, 0});
    return {panel, icon, text, plus};
}

CountingLabel& Counting(Label& label, int (DataController::*balance)() const) {
    // The controller is looked up at each reading and only the member pointer is captured, so the
    // label holds no reference to a controller.
    return label.object().Add<CountingLabel>([balance] { return (*DataController::Instance().*balance)(); });
}

/// Shows one object whenever another is switched on, even if that one's panel is hidden.
class Twin : public Component {
public:
    Twin(Object& leading, Object& following) : leader(leading), follower(following) {}

    // Copies the leader's own switch in every late update, so code that hides or shows the leader
    // need not know about the follower.
    void OnLateUpdate() override { follower->SetActive(leader->activeSelf()); }

private:
    Ref<Object> leader, follower;
};

// The common base of trail and burst. Each caller gets its own copy to adjust, and the real-time
// clock keeps the sparkles moving while game time is stopped.
ParticleStyle Sparkles() {
    return {.sprite = FindSprite("fx/sparkle"),
            .seconds = {0.3f, 0.55f},
            .scale = {0.45f, 0.95f},
            .growth = 0.2f,
            .spin = {-180, 180},
            .colors = {WHITE, theme::GOLD},
            .clock = TimeBase::Real};
}

Template Prop(std::string sprite) {
    // The sprite name is captured by value because the template outlives this call; the sprite
    // itself is looked up each time a prop is made.
    return [sprite = std::move(sprite)](Object& parent) -> Object& {
        ParticleStyle trail = Sparkles();
        trail.perSecond = 22;
        trail.area = Vec2{PROP_SIZE / 2};
        trail.trails = true;
        Object& prop = parent.AddChild("Prop").Add<ParticleEmitter>(std::move(trail), 1.f);
        Object& picture = prop.AddChild("Picture").Add<SpriteRenderer>(FindSprite(sprite), 1.f);
        // Brings any sprite to PROP_SIZE: bounds of 108 give a scale of 54 / 108 = 0.5.
        picture.scale = PROP_SIZE / picture.visual->Bounds().Size();
        return prop;
    };
}

Object& BuildBurst(Object& parent) {
    ParticleStyle burst = Sparkles();
    burst.burst = 9;
    burst.speed = {120, 260};
    burst.drag = 3;
    return parent.AddChild("Burst").Add<ParticleEmitter>(std::move(burst), 1.f);
}

void BuildHearts(CurrencyState& bar) {
    const Pill pill = BuildPill(*bar.topPanel, "Heart", "ui/icon_heart");
    bar.energyPanel = pill.panel;
    bar.heartIcon = pill.icon;
    // Here the text of the pill is the countdown, unlike in the money pills, where it is the
    // balance. The number of hearts goes on the icon instead.
    bar.heartCountDown = pill.text;
    bar.buyEnergyBtn = pill.plus.object();
    pill.plus.onClick.Add(bar, &CurrencyState::OnClickBuyEnergy);

    Label& count = kit::Text(pill.icon, "HeartCount", {}, theme::ON_COLOR.Sized(28));
    Box::Of(count).Fill({4, 4, 4, 8});
    bar.heartCount = Counting(count, &DataController::Heart);
    // It covers the plain heart and its count.
    bar.unlimitedHeartIcon = kit::Icon(pill.icon, "UnlimitedHeart", "ui/icon_heart_unlimited", ICON_SIZE + 4).object();
    // Stays hidden until TickHearts finds unlimited time left.
    bar.unlimitedHeartIcon->SetActive(false);
}

void BuildMoney(CurrencyState& bar) {
    const Pill coins = BuildPill(*bar.topPanel, "Coin", "ui/icon_coin");
    bar.coinPanel = coins.panel;
    bar.coinIcon = coins.icon;
    bar.coinCount = Counting(coins.text, &DataController::Coin);

    const Pill gems = BuildPill(*bar.topPanel, "Gem", "ui/icon_gem");
    bar.gemPanel = gems.panel;
    bar.gemIcon = gems.icon;
    bar.gemCount = Counting(gems.text, &DataController::Gem);

    for (Button* plus : {&coins.plus, &gems.plus}) plus->onClick.Add(bar, &CurrencyState::OnClickShop);
    // Only the gem plus is handed out as plusIcon. The Twin below passes its state on to the coin
    // plus, so switching this one object controls both.
    bar.plusIcon = gems.plus.object();
    coins.panel.Add<Twin>(gems.plus, coins.plus);
    bar.shopNoti = kit::Badge(gems.plus, "ShopBadge", "!").object().parent();
    bar.shopNoti->position = {4, -2};
}

}  // namespace

CurrencyState& BuildCurrencyBar(Object& parent) {
    Object& root = kit::Screen(parent, "CurrencyBar", theme::CURRENCY_BAR);
    auto& bar = root.Add<CurrencyState>();
    bar.topPanel = Box::Of(kit::Row(root, 48, "TopPanel")).At(Anchor::TOP, {10, -19}).object();
    // DropIn restarts this Animator and needs it on the same object as the row. In real time the
    // drop also plays over a paused game.
    bar.topPanel->Add<Animator>("currency_bar", TimeBase::Real);
    BuildHearts(bar);
    BuildMoney(bar);

    bar.flightLayer = kit::Screen(root, "Flights", theme::FLIGHTS);
    bar.coinProp = Prop("ui/icon_coin");
    bar.gemProp = Prop("ui/icon_gem");
    bar.heartProp = Prop("ui/icon_heart");
    bar.heartUnlimitedProp = Prop("ui/icon_heart_unlimited");
    bar.coinAddEffect = BuildBurst;
    bar.increaseResourceClip = FindSound("sfx/coin");
    bar.rewardClip = FindSound("sfx/reward");
    return bar;
}

}  // namespace corvessa
