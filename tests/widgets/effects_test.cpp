/*
 * Tries out the small effect components with real touches and a virtual clock. The first fixture
 * builds a screen with one button in its middle, and its tests look at the shrinking, the pressed
 * material and the guard that ignores a second tap within a second. The decoration tests each
 * build their own objects in the scene and cover bouncing, moving, following, parallax, canvas
 * matching, the choice of pictures and removal by a tap.
 */
#include "core/audio/audio_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "widgets/effects/button_effect.h"
#include "widgets/effects/canvas_dynamic_adjust.h"
#include "widgets/effects/movers.h"
#include "widgets/effects/sprite_pickers.h"
#include "widgets/effects/tap_to_destroy.h"
#include "widgets/effects/tween_scale.h"
#include "widgets/kit.h"
#include "widgets/widget_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In screen pixels. Both the fixture's button and an object at the scene's origin lie under this
// point.
constexpr Vec2 MIDDLE = {640, 360};

class ButtonEffectTest : public RuntimeTest {
protected:
    ButtonEffectTest() {
        Instantiate(BuildAudioController);
        button.onClick.Add(button, [this] { ++clicks; });
        driver.Step();
    }

    void Press() {
        Input::Instance().Press(MIDDLE);
        driver.Step();
    }
    std::pair<float, Material> Look() const { return {button.object().scale.x, button.object().visual->material}; }

    // The driver belongs to the base class, so the runtime is already up when these are built.
    // `screen` has to stay declared before `button`, which is placed under it.
    Object& screen = Instantiate(kit::Screen, "Screen", theme::SCREEN);
    Button& button = InstantiateUnder(screen, kit::BlankButton, "Go", kit::Primary, Vec2{100});
    int clicks = 0;
};

TEST_F(ButtonEffectTest, ItShrinksUnderTheFingerUntilThatSlidesOff) {
    Press();
    EXPECT_EQ(Look(), std::pair(0.9f, Material::Pressed));
    // The finger is still down, so it is the sliding off that restores the look, not a release.
    Input::Instance().Move({0, 0});
    driver.Step();
    EXPECT_EQ(Look(), std::pair(1.f, Material::Normal));
}

TEST_F(ButtonEffectTest, ItTakesOneTapASecondAlsoInAPausedGame) {
    // With game time stopped, the guard can only run out by the real clock: the tap at 0.9 s is
    // ignored, the one at 1 s counts.
    Time::SetScale(0);
    driver.Tap(MIDDLE);
    driver.Wait(0.9);
    driver.Tap(MIDDLE);
    EXPECT_EQ(clicks, 1);
    driver.Wait(0.1);
    driver.Tap(MIDDLE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonEffectTest, ALockedButtonKeepsItsLookAndHasNoGuard) {
    button.object().Need<ButtonEffect>().IsEnable = false;
    button.object().visual->material = Material::Grey;
    driver.Tap(MIDDLE);
    driver.Tap(MIDDLE);
    // A press without a release is no click, so the count stays at the two quick taps, which a
    // guard would have made one.
    Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Look(), std::pair(1.f, Material::Grey));
}

TEST_F(ButtonEffectTest, APanelClosedDuringTheGuardReopensWithAWorkingButton) {
    driver.Tap(MIDDLE);
    // Hiding the panel has to end the guard as well, or the button would come back unable to take
    // a tap.
    screen.SetActive(false);
    screen.SetActive(true);
    driver.Tap(MIDDLE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonEffectTest, TheGuardDoesNotReviveAButtonThatItsClickSwitchedOff) {
    Object& face = Box::Of(kit::Picture(button, "Face", "ui/white")).Fill();
    face.Add<ButtonEffect>();
    button.onClick.Add(button, [this] { button.interactable = false; });
    // Without a trigger of its own it adds one, even if it is hidden meanwhile.
    driver.Step();
    screen.SetActive(false);
    screen.SetActive(true);
    driver.Wait(0.2);

    Press();
    EXPECT_EQ(face.scale.x, 0.9f);
    Input::Instance().Release(MIDDLE);
    // Longer than the guard's second, so its end falls within the wait. It must not switch on a
    // button that the click itself switched off.
    driver.Wait(1.5);
    EXPECT_FALSE(button.interactable);
}

TEST_F(ButtonEffectTest, AWrongSetUpIsReportedByName) {
    button.object().AddChild("Bare").Add<ButtonEffect>();
    BuildWhole([this] { kit::Picture(button, "Short", "ui/white").object().Add<ButtonEffect>().effects.resize(1); });
    kit::Picture(screen, "Stray", "ui/white").object().Add<ButtonEffect>();
    // The matcher fixes the order too: one error for each of the three, as they were added. Taking
    // them also empties the list, which would otherwise fail the test at its end.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CUSTOM MATERIAL. \n Exception occurs in: Bare"),
                                          HasSubstr("CUSTOMATERIAL. \n Exception occurs in: Short"),
                                          HasSubstr("CHILD OF A BUTTON. \n Exception occurs in: Stray")));
}

using DecorationsTest = WidgetTest;

TEST_F(DecorationsTest, ABounceEndsOnTheRestingScaleHoweverOftenItIsTapped) {
    Object& vase = scene().AddChild("Vase").Add<Selectable>(Rect::Around(Vec2{0}, Vec2{2}));
    // The negative width mirrors the vase, and the bounce has to keep that sign.
    vase.scale = {-2, 2};
    vase.Add<TweenScale>().targets = {vase};
    driver.Step();
    driver.Tap(MIDDLE);
    driver.Step(8);
    EXPECT_NEAR(vase.scale.y, 2.3f, 0.01f);
    // This tap lands while the vase is enlarged to 2.3. If the bounce took that for the resting
    // scale, the vase would end up larger with each tap.
    driver.Tap(MIDDLE);
    driver.Wait(0.5);
    EXPECT_EQ(vase.scale, Vec2(-2, 2));
}

TEST_F(DecorationsTest, MoversSpinFlyAndFollow) {
    Object& wheel = scene().AddChild("Wheel").Add<MoveObject>(30.f);
    auto& bird = scene().AddChild("Bird").Add<BirdController>(Spline({{0, 0}, {0, 4}}));
    bird.flyTime = 1;
    bird.delay = 0.5f;
    const Object& shadow = scene().AddChild("Shadow").Add<FollowObject>(bird, Vec2{1, -1});
    driver.Wait(2);
    // 30 degrees a second for two seconds, turning in the negative direction.
    EXPECT_NEAR(wheel.rotation, -60, 1);
    // The delay applies once: 0.5 s of waiting and a first flight of 1 s leave 0.5 s for the
    // second, half of a path 4 long.
    EXPECT_NEAR(bird.object().position.y, 2, 0.25f) << "half way through its second flight";
    EXPECT_NEAR(bird.object().rotation, 90, 0.1f);
    EXPECT_EQ(shadow.position, bird.object().position + Vec2(1, -1));

    // The shadow has to get through its steps after the object that it follows is gone.
    Destroy(bird);
    driver.Step(2);
}

TEST_F(DecorationsTest, ParallaxStopsAHundredPixelsOut) {
    auto& clouds = scene().AddChild("Clouds").Add<IslandFollow>();
    clouds.island = scene().AddChild("Island");
    // The clouds move half as far as the island, which counts up to 100 either way: 60 gives 30,
    // but -400 counts as -100 and gives -50. The island's height of 7 has no effect.
    for (const auto& [island, expected] : {std::pair{60.f, 30.f}, {-400.f, -50.f}}) {
        clouds.island->position = {island, 7};
        clouds.OnScrollValueChanged({});
        EXPECT_EQ(clouds.object().position, Vec2(expected, 0));
    }
}

TEST_F(DecorationsTest, TheCanvasMatchFollowsTheWindow) {
    Object& screen = kit::Screen(scene(), "Screen", theme::SCREEN).Add<CanvasDynamicAdjust>();
    // The match rises evenly with the aspect ratio, from 0 at 4:3 to 1 at 19:9, and stays at 1
    // beyond. For 1500 by 1000 that is (1.5 - 1.333) / 0.778 = 0.214.
    for (const auto& [size, match] :
         {std::pair{Vec2{1024, 768}, 0.f}, {{1500, 1000}, 0.214f}, {{1920, 1080}, 0.571f}, {{1950, 900}, 1.f}}) {
        driver.runtime().SetScreenSize(size);
        driver.Step();
        EXPECT_NEAR(screen.Need<Canvas>().match.value_or(-1), match, 0.001f) << size.x;
    }
}

TEST_F(DecorationsTest, PicturesFollowTheHotelAndTheItemLevel) {
    const std::vector sprites{FindSprite("ui/icon_coin"), FindSprite("ui/icon_gem"), FindSprite("ui/icon_star")};
    Object& shelf = scene().AddChild("Shelf");
    const auto& image = shelf.AddChild("Flag").Add<Image>();
    image.object().Add<SpriteHotelController>().sprites = sprites;
    const auto& renderer = shelf.AddChild("Oven").Add<SpriteRenderer>();
    // Hidden while the level picker is set up, so that its pictures and id are there before it is
    // first shown. Each showing in the loop then makes both pick again.
    shelf.SetActive(false);
    auto& byLevel = renderer.object().Add<SpriteLevelController>();
    byLevel.sprites = sprites;
    byLevel.id = 42;

    // Numbers count from 1 and pictures from 0. Outside the range the nearest picture is used: 0
    // gives the first, 9 the last.
    for (const auto& [number, index] : {std::pair{1, 0U}, {3, 2U}, {0, 0U}, {9, 2U}}) {
        LobbyLink::Instance().worldIndex = number;
        record().items = {{.id = byLevel.id, .level = number}};
        shelf.SetActive(true);
        EXPECT_EQ(image.sprite, sprites[index]) << number;
        EXPECT_EQ(renderer.sprite(), sprites[index]) << number;
        shelf.SetActive(false);
    }
}

TEST_F(DecorationsTest, ATapDestroysOnlyAfterHalfASecond) {
    const Ref hint = scene().AddChild("Hint").Add<TapToDestroy>();
    driver.Wait(0.45);
    // Too early by a twentieth of a second. The long wait after it shows that the tap is dropped
    // and not kept for later.
    TapAnywhere();
    driver.Wait(1);
    EXPECT_TRUE(hint);
    TapAnywhere();
    EXPECT_FALSE(hint);
}

}  // namespace
}  // namespace corvessa
