#include "flow/tutorial/lobby_tutorials.h"

#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/base/log.h"
#include "engine/motion/tween.h"
#include "engine/runtime/time.h"
#include "engine/ui/box.h"
#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_views.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

/// The one instance in the open scenes, or null.
template <class Target>
Target* One() {
    return FindOfType<Target>();
}

TutorialStepData TapOn(std::string key, std::string path) {
    TutorialStepData step{.kind = "tap", .key = std::move(key)};
    step.tap = {.at = "object", .name = std::move(path)};
    return step;
}

/// The button of the tutorial that lies over what `step` waits for a tap on, in the real one's place.
corvessa::Button& CoverOf(Object& step, std::string name) {
    TutorialTapArea& area = *step.Need<TapTutorialState>().tapArea;
    Object& cover = area.object().AddChild(std::move(name));
    Box::Of(cover).floating = true;
    auto& button = cover.Add<corvessa::Button>();
    area.cover = button;
    return button;
}

}  // namespace

void FreeBoosterTutorial::OnFirstFrame() {
    const auto data = DataController::Find();
    if (!data) return;
    data->AddBoost(int(type), 1);
    // The toggle that the tutorial points at counts the gift at once.
    Announce(YarroMessageType::OnDataChange);
}

Object& BuildBoosterTutorial(Object& parent, BoostType type, std::string toggle, std::string play) {
    TutorialData tutorial;
    tutorial.steps.push_back(TapOn("tutorial_boost_pick", std::move(toggle)));
    tutorial.steps.push_back(TapOn("tutorial_boost_play", std::move(play)));
    Object& root = BuildTutorial(parent, tutorial);
    root.Add<FreeBoosterTutorial>().type = type;
    auto& guide = root.Add<BoosterTutorial>();
    // A cover is shown only while its step waits, and the tap that it forwards closes the step at once: a second tap
    // finds the cover gone and the real toggle still under the shade.
    Object& steps = root.Need<TutorialRoot>().steps->object();
    CoverOf(steps.Child(0), "TutorialBoost").onClick.Add(guide, &BoosterTutorial::OnClickBooster);
    CoverOf(steps.Child(1), "TutorialPlay").onClick.Add(guide, &BoosterTutorial::OnClickPlay);
    return root;
}

void BoosterTutorial::OnClickBooster() {
    if (booster) booster->OnClick();
}

void BoosterTutorial::OnClickPlay() {
    if (Time::Now() - timeStamp < 1) return;
    timeStamp = Time::Now();
    if (auto* panel = One<ITutorialPlayPanel>()) panel->OnClickPlay();
}

void BoosterTutorial::OnUpdate() {
    if (booster && booster->object().active()) return;
    if (auto* root = object().Get<TutorialRoot>(); root && root->steps) root->steps->Exit();
}

void TutorialClickButton::OnReturnMain() {
    if (auto* lobby = One<ITutorialLobby>()) lobby->OnCloseAllSubState();
}

void TutorialClickButton::OnClickMission() {
    if (auto* lobby = One<ITutorialLobby>()) lobby->OnClickDailyMission();
}

void TutorialClickButton::OnClickMarket() {
    if (auto* lobby = One<ITutorialLobby>()) lobby->OnClickMarket();
}

void TutorialClickButton::OnClickMap() {
    if (auto* lobby = One<ITutorialLobby>()) lobby->OnClickChangeWorld();
}

void TutorialClickButton::OnClickClaimGoldWorldMap() {
    if (auto* map = One<ITutorialHotelMap>()) map->btnBonusCoin_Onclick(1);
}

void TutorialClickButton::OnClickShop() {
    if (const auto bar = CurrencyState::Find()) bar->OnClickShop();
}

void TutorialClickButton::OnClickLuckyWheel() {
    if (auto* spin = One<ITutorialSpinItem>()) spin->btnFreeSpin_Onclick();
}

void TutorialClickButton::OnClickSpinWheel() {
    if (auto* wheel = One<ITutorialLuckyWheel>()) wheel->btnFreeSpin_Onclick();
}

void TutorialClickButton::OnClaimReward() {
    try {
        auto* panel = One<ITutorialRewardPanel>();
        if (!panel) throw std::runtime_error("no reward panel is open");
        panel->OnClickReceiveReward();
    } catch (const std::exception& failure) {
        Log::Error("the tutorial could not claim the reward: {}", failure.what());
    }
}

Vec2 TutorialClickButton::Destination() const {
    Object* target = nullptr;
    if (featureType == FeatureType::LuckyWheel) {
        if (const auto bar = CurrencyState::Find()) target = bar->gemIcon.get();
    } else if (auto* lobby = One<ITutorialLobby>()) {
        target = lobby->FeatureIcon(featureType);
    }
    return target ? target->WorldPosition() : Vec2{0};
}

void TutorialClickButton::SpawnPropAndMove() {
    if (std::exchange(hasClicked, true) || !_prop) return;
    // A screen canvas hangs in the world where the camera looks, so the point on the screen is already in the world.
    const Vec2 from = spawnPosTransform ? spawnPosTransform->WorldPosition() : object().WorldPosition();
    Object& prop = InstantiateAt(from, _prop);
    Fly(prop, from, Destination());
}

Async TutorialClickButton::Fly(Ref<Object> prop, Vec2 from, Vec2 to) {
    if (!prop) co_return;
    prop->SetWorldPosition(from);
    tween::Move(*prop, to, {.seconds = 1, .ease = Ease::InStrong, .clock = TimeBase::Real});
    co_await RealSeconds{1};
    if (clickParticle) DestroyAfter(InstantiateAt(to, clickParticle), 2, TimeBase::Real);
    if (prop) Destroy(*prop);
}

Async TutorialClickButton::SwipeMap(bool leftToRight) {
    co_await Milliseconds{800};
    while (!One<ITutorialHotelMap>()) co_await Milliseconds{100};
    One<ITutorialHotelMap>()->SwipeMap(leftToRight);
}

}  // namespace corvessa
