/*
 * Builds the boost controls in code and connects them to their scripts: toggles for the play and
 * pause panels, and buttons for the level itself. Each builder adds the script to the button's own
 * object, hands it the sprites, labels and template it works with, and binds the tap. The scripts
 * then decide what is visible, so parts that belong together are grouped under one object that can
 * be switched as a whole.
 */
#include <fmt/format.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/rig.h"
#include "engine/ui/box.h"
#include "flow/level/boost_controls.h"
#include "flow/level/buy_boost_panel.h"
#include "flow/level/play_state.h"
#include "flow/level_screens.h"
#include "widgets/effects/button_effect.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr Vec2 TOGGLE_SIZE{112, 112};
constexpr float IN_LEVEL_SIZE = 96;

// The picture is chosen by the enum's number: a type of value 2 gives "SpriteItems/boost_2".
// Renumbering `BoostType` would therefore swap the pictures.
std::string BoostSprite(BoostType type) {
    return fmt::format("SpriteItems/boost_{}", int(type));
}

/// A prop that rises over what a boost has just touched, in front of the people.
Template Prop(BoostType type) {
    // Returns a builder that runs at each instantiation, long after this call, so it captures the
    // type by value.
    return [type](Object& parent) -> Object& {
        Object& prop = parent.AddChild("BoostProp");
        prop.Add<SortingGroup>(theme::MARKERS, false);
        prop.Add<SpriteRenderer>(FindSprite(BoostSprite(type)));
        return prop;
    };
}

}  // namespace

BoostScript& BuildBoostToggle(Object& parent, BoostType type, Object* pauseScreen) {
    Button& button = kit::BlankButton(parent, fmt::format("Boost{}", int(type)), kit::Secondary, TOGGLE_SIZE);
    auto& toggle = button.object().Add<BoostScript>();
    toggle.type = type;
    // Null on the play panel. This alone decides whether a boost that was already picked can be
    // dropped there.
    toggle.boostState = pauseScreen;
    toggle.boostDisableSprite = FindSprite("ui/button_cream");
    toggle.boostSelectSprite = FindSprite("ui/button_green");
    toggle.boostDefaultSprite = FindSprite("ui/button_blue");
    toggle.buyBoostPanelTemplate = BuildBuyBoostPanelTemplate;
    button.onClick.Add(toggle, &BoostScript::OnClick);

    // Child 0: the look of a boost still locked by progress.
    Stack& locked = kit::Column(button, 0, "Locked");
    Box::Of(locked).Fill({6, 6, 6, 12});
    kit::Icon(locked, "Lock", "ui/icon_lock", 44);
    Label& unlock = kit::Text(locked, "UnlockText", "", theme::HEADING.Sized(18).Wrapping());
    Box::Of(unlock).Sized(100, 46);
    toggle.unlockText = unlock;

    // Child 1: the look of an unlocked one.
    Object& unlocked = kit::Group(button, "Unlocked");
    Image& glow = kit::Picture(unlocked, "Effect", "ui/glow");
    // Negative insets let the glow reach 26 past each edge of its parent.
    Box::Of(glow).Fill({-26, -26, -26, -26});
    toggle.effect = glow.object();
    Object& animation = Box::Of(unlocked.AddChild("Animation")).Fill().object();
    AddUiRig(animation, "boost_toggle");
    toggle.toggleAnimator = animation.Add<UiSkeletonAnimationController>();
    // The icon is a child of the animated object, so switching that object off for a locked boost
    // hides the icon with it.
    Box::Of(kit::Icon(animation, "Icon", BoostSprite(type), 84)).CenteredOn(Anchor::CENTER, {0, 3});
    Label& amount = kit::Badge(unlocked, "Amount", "", kit::Secondary);
    toggle.txtAmount = amount;
    // The label's parent rather than the label, so that hiding the amount takes the badge around
    // it away too.
    toggle.amountItem = amount.object().parent();
    Image& tick = kit::Icon(unlocked, "Tick", "ui/icon_check", 46);
    Box::Of(tick).CenteredOn(Anchor::TOP_RIGHT, {-6, -6});
    toggle.tickItem = tick.object();
    return toggle;
}

std::vector<Ref<BoostScript>> BuildBoostToggles(Object& parent, Object* pauseScreen) {
    Stack& row = kit::Row(parent, 22, "Boosts");
    std::vector<Ref<BoostScript>> toggles;
    for (const BoostType type : {BoostType::MoveSpeed, BoostType::WorkSpeed, BoostType::DoubleCoin}) {
        toggles.emplace_back(&BuildBoostToggle(row, type, pauseScreen));
    }
    return toggles;
}

std::vector<Ref<BoostInGameScript>> BuildInLevelBoosts(Object& playScreen, PlayState& play) {
    // The effects live in `PlayState`, so the props and the sound they use must be handed over
    // before a button can be tapped.
    play.candyProp = Prop(BoostType::Candy);
    play.hatProp = Prop(BoostType::Magic);
    play.useItemClip = FindSound("sfx/boost_use");

    Stack& row = kit::Row(playScreen, 20, "InLevelBoosts");
    // Anchored to the corner, 24 in from the right and 20 up from the bottom.
    Box::Of(row).At({1, 0}, {-24, 20});
    std::vector<Ref<BoostInGameScript>> buttons;
    for (const BoostType type : {BoostType::Magic, BoostType::Candy}) {
        Button& button = kit::BlankButton(row, fmt::format("Boost{}", int(type)), kit::Buy, {IN_LEVEL_SIZE, 99});
        Box::Of(kit::Icon(button, "Icon", BoostSprite(type), 78)).CenteredOn(Anchor::CENTER, {0, 3});
        // The effect comes first, while the stock still holds the boost that this tap uses.
        const Ref<PlayState> screen = &play;
        if (type == BoostType::Magic) {
            // The handler is tied to `play`, whose effect it runs, while the one added below is
            // tied to the button's own script.
            button.onClick.Add(play, [screen] { screen->OnClickMagicBtn(0); });
        } else {
            button.onClick.Add(play, [screen] { screen->OnClickCandyBtn(0); });
        }
        auto& script = button.object().Add<BoostInGameScript>();
        script.type = type;
        script.audioClip = FindSound("sfx/pop");
        script.buyBoostPanelTemplate = BuildBuyBoostPanelTemplate;
        // Replaces the script's default of 30, which makes the count 20 and the "+" of an empty
        // stock 40.
        script.size = 20;
        script.count = kit::Badge(button, "Count", "", kit::Secondary);
        // Has to stay the last handler, since it lowers the stock. With 1 left, the effect still
        // finds 1, and only then does this take it to 0. On an empty stock the effect's handler is
        // called as well, before this one opens the buy panel.
        button.onClick.Add(script, &BoostInGameScript::OnClick);
        buttons.emplace_back(&script);
    }
    return buttons;
}

}  // namespace corvessa
