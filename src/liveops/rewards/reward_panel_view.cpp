/*
 * Builds the object tree of the reward panel and hands `RewardPanel` the references it works with
 * later: slots, rows, buttons, loot box, sounds and flying icons. `BuildRewardPanel` adds the
 * component first, because `BuildReveal` and `BuildRewards` both write into it. The two screens
 * then go under one column, the reveal before the rewards, and the state machine that switches
 * them is added to that column last.
 */
#include <fmt/format.h>

#include "engine/graphics/draw_order.h"
#include "engine/graphics/sprite_renderer.h"
#include "liveops/rewards/reward_panel.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr float ICON_SIZE = 76, PROP_UNITS = 0.8f;

/// A flying icon, in the world and over every panel.
Template Prop(std::string_view sprite) {
    // The lambda holds a view of the name, not a copy, so the text behind it must outlive every
    // use of the template.
    return [sprite](Object& parent) -> Object& {
        Object& prop = parent.AddChild("RewardProp").Add<SortingGroup>(theme::FLIGHTS);
        auto& picture = prop.Add<SpriteRenderer>(FindSprite(sprite));
        const Vec2 size = picture.Bounds().Size();
        // Dividing by the longer side keeps the proportions: for a picture of 200 by 100, the 200
        // becomes 0.8 * PIXELS_PER_UNIT and the 100 half of that.
        prop.scale = Vec2{PROP_UNITS * PIXELS_PER_UNIT / std::max(size.x, size.y)};
        return prop;
    };
}

RewardElement& Slot(Object& row, int index) {
    Stack& card = kit::Card(row, fmt::format("Slot{}", index));
    Box::Of(card).Sized(128, 138);
    card.gap = 2;
    auto& element = card.object().Add<RewardElement>();
    Image& glow = kit::Picture(card, "Glow", "ui/glow");
    Box& behind = Box::Of(glow).Sized(120, 120).CenteredOn(Anchor::CENTER, {0, 16});
    behind.floating = true;
    kit::Icon(card, "Icon", REWARD_ICON_SPRITES[std::size_t(index)], ICON_SIZE);
    element.rewardAmount = kit::Text(card, "Amount", "", theme::HEADING.Sized(28));
    Box::Of(*element.rewardAmount).Sized(116, 34);
    // Has to stay the fourth child added, after glow, icon and amount, since
    // `RewardElement::PLUS_SIGN` is 3.
    Box& plus = Box::Of(kit::Icon(card, "Plus", "ui/icon_plus", 34)).CenteredOn(Anchor::LEFT, {-18, 8});
    plus.floating = true;
    card.object().SetActive(false);
    return element;
}

void BuildReveal(Object& states, RewardPanel& panel) {
    Object& reveal = states.AddChild("Reveal");
    Box::Of(reveal).Sized(480, 300);
    panel.fadeGroup = reveal;
    Image& rays = kit::Picture(reveal, "Rays", "ui/rays");
    Box::Of(rays).Sized(360, 360);
    rays.color = Color::Hex(0xffffff, 0.5f);
    // A full turn ends where it began, so the restart shows no jump. Real time keeps the rays
    // turning while game time stands still.
    tween::Rotate(rays.object(), -360, {.seconds = 18, .clock = TimeBase::Real, .loop = Loop::Restart});
    Object& box = reveal.AddChild("LootBox");
    Box::Of(box).Sized(0, 0).CenteredOn(Anchor::CENTER, {0, -70});
    box.scale = Vec2{1.6f};
    panel.lootBox = AddUiRig(box, "loot_box");
}

void BuildRewards(Object& states, RewardPanel& panel) {
    Stack& rewards = kit::Column(states, 18, "Rewards");
    for (int row = 0; row < 2; ++row) {
        panel.rewardContainers[std::size_t(row)] = kit::Row(rewards, 34, fmt::format("Row{}", row)).object();
    }
    // Slot and flying icon share the index of `RewardIcon`, so what flies up is the picture the
    // slot shows. Every slot starts in row 0, and row 1 stays empty until `ShowRewards` lays them
    // out.
    for (int index = 0; index < REWARD_ICON_COUNT; ++index) {
        panel.rewardElements[std::size_t(index)] = Slot(*panel.rewardContainers[0], index);
        panel.props[std::size_t(index)] = Prop(REWARD_ICON_SPRITES[std::size_t(index)]);
    }
    Stack& buttons = kit::Row(rewards, 24, "Buttons");
    Button& watch = kit::WithIcon(kit::Button(buttons, "WatchAd", kit::Buy, Tr("reward_double")), "ui/icon_video");
    watch.onClick.Add(panel, &RewardPanel::OnClickWatchAd);
    panel.watchAdRewardBtn = watch.object();
    panel.claimBtn =
        kit::Button(buttons, "Continue", kit::Primary, Tr("reward_claim"), panel, &RewardPanel::OnClickReceiveReward)
            .object();
}

}  // namespace

RewardPanel& BuildRewardPanel(Object& parent) {
    Object& root = kit::Screen(parent, "RewardPanel", theme::POPUP);
    Stack& body = kit::Dialog(root, Tr("reward_title"), 700, kit::Buy);
    auto& panel = root.Add<RewardPanel>();
    panel.boxOpenClip = FindSound("sfx/box_open");
    panel.rewardClip = FindSound("sfx/pop");

    Object& states = kit::Column(body, 0, "States").object();
    BuildReveal(states, panel);
    BuildRewards(states, panel);
    panel.panelStates = states.Add<StateMachine>();
    return panel;
}

}  // namespace corvessa
