/*
 * Builds the objects of the continue offer, its pointing hand and the overlay for the shop, and
 * connects them to the logic. BuildSecondChance makes the offer twice under one machine, with and
 * without the video. Each builder stores the parts it makes in the state's fields and binds the
 * buttons to the state's handlers. Texts and visibility that depend on the failure are left for
 * OnEnable to fill in.
 */
#include <fmt/format.h>

#include "engine/motion/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "flow/level/level_views.h"
#include "flow/level/second_chance_state.h"
#include "liveops/shop/shop_views.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// What a continue gives, as pictures with plus signs between them.
Object& Gift(Object& parent, std::string name, std::initializer_list<std::string_view> sprites) {
    Stack& row = kit::Row(parent, 18, std::move(name));
    int index = 0;
    for (const std::string_view sprite : sprites) {
        // A plus goes before each picture but the first. Three sprites give Gift0, Plus1, Gift1,
        // Plus2, Gift2.
        if (index > 0) kit::Icon(row, fmt::format("Plus{}", index), "ui/icon_plus", 40);
        kit::Icon(row, fmt::format("Gift{}", index++), sprite, 84);
    }
    return row;
}

/// The gold button with the price, and the free sign that takes its place the first time.
Label& PriceButton(Object& parent, SecondChanceState& offer) {
    Button& button = kit::BlankButton(parent, "Buy", kit::Buy, {250, 84});
    button.onClick.Add(offer, &SecondChanceState::OnClickBuy);
    button.object().Add<Stack>(Stack::Flow::Row, 10, Insets{18, 0, 18, 6});
    // The order of these three children matters: ShowPriceDisplay switches the first two off and
    // the third on for a free continue. Anything added before or between them would shift those
    // positions. The price text stays empty until OnEnable sets it.
    Label& price = kit::Text(button, "Price", "", theme::BUTTON.Sized(30));
    kit::Icon(button, "Gem", "SpriteItems/gem", 46);
    kit::Text(button, "Free", Tr("sc_free", "Free!"), theme::BUTTON);
    return price;
}

}  // namespace

SecondChanceState& BuildSecondChanceState(Object& machine, bool withVideo) {
    Object& root = kit::Screen(machine, withVideo ? "AdsSecondChanceState" : "SecondChanceState", theme::PANEL);
    auto& offer = root.Add<SecondChanceState>();
    offer.openClip = FindSound("sfx/second_chance");
    // The builder function itself serves as the template, so the hand is made only when the free
    // offer instantiates it.
    offer.secondChanceTutorialTemplate = BuildSecondChanceTutorial;

    // The wide dialog has room for two columns of 330 with a gap of 28, which take 688 of its 800.
    Stack& body = kit::Dialog(root, Tr("sc_title", "Keep Going?"), withVideo ? 800 : 560, kit::Primary);
    body.gap = 18;
    Stack& well = kit::Well(body);
    // OnEnable picks by position: the first row shows for the limit, the second for a broken
    // condition.
    offer.items = {
        Gift(well, "Limit", {"level/guest_plus", "level/clock_plus"}),
        Gift(well, "Condition", {"level/condition_cleared", "SpriteItems/boost_4000000", "SpriteItems/boost_5000000"})};

    Stack& choices = kit::Row(body, 28, "Choices");
    Stack& gems = kit::Column(choices, 12, "Gems");
    offer.description = kit::Paragraph(gems, "", "Description");
    Box::Of(*offer.description).Sized(withVideo ? 330 : 420, 76);
    offer.gemCostText = PriceButton(gems, offer);
    // Without the video these fields stay empty, which is why the state tests them before each
    // use.
    if (withVideo) {
        Stack& video = kit::Column(choices, 12, "Video");
        offer.adsDescription = kit::Paragraph(video, "", "AdsDescription");
        Box::Of(*offer.adsDescription).Sized(330, 76);
        Button& watch =
            kit::WithIcon(kit::Button(video, "Watch", kit::Primary, Tr("sc_watch", "Watch")), "ui/icon_video");
        watch.onClick.Add(offer, &SecondChanceState::OnClickWatchAds);
        offer.videoRewardBtn = watch.object();
    }
    kit::CloseButton(body).onClick.Add(offer, &SecondChanceState::OnClickClose);
    return offer;
}

void BuildSecondChance(Object& machine) {
    BuildSecondChanceState(machine, false);
    BuildSecondChanceState(machine, true);
}

Object& BuildSecondChanceTutorial(Object& parent) {
    Object& root = kit::Screen(parent, "SecondChanceTutorial", theme::TUTORIAL);
    auto& tutorial = root.Add<SecondChanceTutorial>();
    // The pointer follows the button; below it, the finger points up at it from its right and nods.
    Object& pointer = Box::Of(root.AddChild("Pointer")).Sized(0, 0).object();
    tutorial.pointer = pointer.Add<FollowObject>();
    Object& finger = Box::Of(pointer.AddChild("Finger", {110, -62})).Sized(112, 112).object();
    finger.Add<Image>(FindSprite("level/hand_point"));
    finger.rotation = 20;
    finger.Add<Button>().onClick.Add(tutorial, &SecondChanceTutorial::OnClickSecondChance);
    // Moves 14 to the left and 18 up, then back, in 0.45 seconds each way, and on the real clock
    // because play is paused meanwhile.
    tween::MoveLocal(finger, {96, -44},
                     {.seconds = 0.45f, .ease = Ease::InOut, .clock = TimeBase::Real, .loop = Loop::PingPong});
    return root;
}

StateMachine& BuildShopOverlay(Object& scene) {
    Object& root = kit::Screen(scene, "Sub2Canvas", theme::OVERLAY);
    // The idle state comes first and the shop second. OpenShop finds the shop among these children
    // by its name.
    kit::Group(root, "Empty");
    BuildShopPanel(root);
    return root.Add<StateMachine>();
}

}  // namespace corvessa
