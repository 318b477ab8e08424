/*
 * Drives the interface as a player would: boxes are laid out on a canvas, pointer and key events
 * go in through Input or the driver, and the outcome is read from pixel positions, values and a
 * list of tapped names. A frame has to run after boxes are added or the screen changes, since
 * layout happens there. Buttons made by the fixture append their name to the shared taps list, so
 * its order and length show which thing received a tap and that nothing else did.
 */
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Left, top, width and height, in screen pixels.
std::array<int, 4> OnScreen(const Object& object) {
    // The box's own rectangle goes through the world to the screen, where y runs downwards.
    // Rounding lets the tests compare whole pixels.
    const Rect rect = (View::Current().WorldToScreen() * object.WorldTransform()).Bounds(object.box->rect());
    const glm::ivec2 corner = glm::round(rect.min), size = glm::round(rect.Size());
    return {corner.x, corner.y, size.x, size.y};
}

/// Notes how large its box is in its first frame.
struct Gauge : Component {
    void OnFirstFrame() override { size = object().box->rect().Size(); }

    Vec2 size{0};
};

class Interface : public RuntimeTest {
protected:
    static Box& AddBox(Object& parent, const std::string& name, float width = AUTO, float height = AUTO) {
        return Box::Of(parent.AddChild(name)).Sized(width, height);
    }

    Button& AddButton(Object& parent, const std::string& name, float width = 200, float height = 100) {
        auto& button = AddBox(parent, name, width, height).object().Add<Button>();
        button.onClick.Add(button, [this, name] { taps.push_back(name); });
        return button;
    }

    /// Two of its five buttons show at a time.
    ScrollView& AddList() {
        auto& view = AddBox(canvas, "view", 200, 200).object().Add<ScrollView>();
        view.content = AddBox(view, "content").At(Anchor::TOP);
        // Five rows of 100 in a view of 200 leave 300 to scroll.
        view.content->object().Add<Stack>(Stack::Flow::Column);
        for (const char* name : {"1", "2", "3", "4", "5"}) AddButton(*view.content, name);
        return view;
    }

    // The centre of the 1280 by 720 screen. A box that is given no anchor lies here too.
    static constexpr Vec2 MIDDLE{640, 360};
    Object& canvas = scene().AddChild("Canvas").Add<Canvas>(100);
    std::vector<std::string> taps;
};

TEST_F(Interface, AnchorsFollowTheScreenAndNotTheCamera) {
    Box& corner = AddBox(canvas, "corner", 100, 50).At(Anchor::BOTTOM_RIGHT, {-20, 10});
    Box& filling = AddBox(canvas, "filling").Fill({10, 20, 30, 40});
    scene().AddChild("Camera", {3, -2}).Add<Camera>().orthographicSize = 4;

    driver.Step();
    // Offsets count from the anchor with y upwards: 1280 - 20 - 100 = 1160 and 720 - 10 - 50 =
    // 660. At 640 by 480 the smaller ratio, 0.5, scales everything, which gives 580 and 450. At
    // 1680 by 720 the scale stays 1 and the corner moves right by the extra 400.
    EXPECT_THAT(OnScreen(corner), ElementsAre(1160, 660, 100, 50));
    EXPECT_THAT(OnScreen(filling), ElementsAre(10, 20, 1240, 660));
    driver.runtime().SetScreenSize({640, 480});
    driver.Step();
    EXPECT_THAT(OnScreen(corner), ElementsAre(580, 450, 50, 25));
    driver.runtime().SetScreenSize({1680, 720});
    driver.Step();
    EXPECT_THAT(OnScreen(corner), ElementsAre(1560, 660, 100, 50));
}

TEST_F(Interface, ABoxAddedToAnOpenCanvasIsLaidOutByItsFirstFrame) {
    driver.Step();
    const auto& gauge = AddBox(canvas, "late").Fill().object().Add<Gauge>();
    // Layout has to run before OnFirstFrame within this frame, or the gauge would note a size that
    // is not final.
    driver.Step();
    EXPECT_EQ(gauge.size, REFERENCE_SCREEN);
}

TEST_F(Interface, StacksFitTheirContentShareWhatIsLeftAndSkipWhatIsOff) {
    auto& column = AddBox(canvas, "column", 400).At(Anchor::TOP_LEFT).object().Add<Stack>(Stack::Flow::Column, 10, 20);
    column.align = Align::Stretch;
    auto& row = column.object().AddChild("row").Add<Stack>(Stack::Flow::Row, 10);
    Box &fixed = AddBox(row, "fixed", 50, 60), &grows = AddBox(row, "grows", AUTO, 20).Grow();
    // Neither this inactive box nor the badge, which is pinned to a corner, takes room in the row.
    AddBox(row, "off", 500, 500).object().SetActive(false);
    AddBox(row, "badge", 500, 500).CenteredOn(Anchor::TOP_RIGHT);
    auto& grid = column.object().AddChild("grid").Add<Stack>(Stack::Flow::Grid, 10);
    grid.columns = 2;
    for (const char* name : {"a", "b", "c"}) AddBox(grid, name, 100, 30);

    driver.Step();
    // The height is 20 + 60 + 10 + 70 + 20 = 180, where 70 is two grid rows of 30 and their gap.
    // Inside the padding 360 remain, so "grows" gets 360 - 50 - 10 = 300. Grid rows are centred:
    // two cells and a gap make 210, so "b" starts at 20 + 75 + 110 = 205, and "c" alone at 20 +
    // 130 = 150.
    EXPECT_THAT(OnScreen(column), ElementsAre(0, 0, 400, 180));
    EXPECT_THAT(OnScreen(fixed), ElementsAre(20, 20, 50, 60));
    EXPECT_THAT(OnScreen(grows), ElementsAre(80, 40, 300, 20));
    EXPECT_THAT(OnScreen(grid.object().Need("b")), ElementsAre(205, 90, 100, 30));
    EXPECT_THAT(OnScreen(grid.object().Need("c")), ElementsAre(150, 130, 100, 30));
}

TEST_F(Interface, ALabelWrapsThenShrinksThenOwnsUpToBeingClipped) {
    const std::string text = "Guests queue, check in, order and check out";
    auto& label = AddBox(canvas, "label", 240).object().Add<Label>(text, TextStyle{.size = 30, .wraps = true});
    driver.Step();
    EXPECT_FLOAT_EQ(label.Bounds().Size().y, 3 * 30 * Font::LINE_HEIGHT);
    EXPECT_FALSE(label.IsClipped());

    Box::Of(label).Sized(240, 50);
    driver.Step();
    EXPECT_FALSE(label.IsClipped());
    // Twice the text no longer fits however far it shrinks. No frame runs in between, so IsClipped
    // must already answer for the new text.
    label.SetText(text + text);
    EXPECT_TRUE(label.IsClipped());
}

TEST_F(Interface, TagsColourTheirTextAndLinesBreakAtSpacesHyphensAndFeeds) {
    Font& font = Font::Get(Weight::Bold);
    const auto tagged = ShapeText("a<color=#005ed2>b</color>c<color=#oops!!>", font, true);
    // The valid tags vanish and leave a, b and c. The last tag names no colour, so its 15
    // characters stay as text.
    ASSERT_EQ(tagged.size(), 3 + 15);
    EXPECT_THAT((std::array{tagged[0].color, tagged[1].color, tagged[2].color}),
                ElementsAre(std::nullopt, Color::Hex(0x005ed2), std::nullopt));

    const std::string text = "ab cd check-in\n\nunbreakable x";
    std::vector<Letter> letters = ShapeText(text, font, false);
    // With an advance of 1 the limit of 6 counts letters. "check-" just fits, the space at a break
    // is left out of both lines, and "unbreakable" runs over because it has no place to break.
    for (Letter& letter : letters) letter.advance = 1;
    std::vector<std::string> lines;
    for (const TextLine& line : BreakLines(letters, 6)) lines.push_back(text.substr(line.begin, line.end - line.begin));
    EXPECT_THAT(lines, ElementsAre("ab cd", "check-", "in", "", "unbreakable", "x"));
}

TEST_F(Interface, ATapGoesToTheTopmostThingAndAPanelBlocksWhatIsBeneath) {
    Button& upper = AddButton(canvas, "upper");
    auto& station = scene().AddChild("station").Add<Selectable>(Rect::Around(Vec2{0}, Vec2{8}));
    station.onSelect.Add(station, [this](const Pointer&) { taps.emplace_back("station"); });
    Box& panel = AddBox(scene().AddChild("Panel").Add<Canvas>(200), "dimmer").Fill();
    panel.blocksInput = true;
    driver.Step();

    // The panel takes this tap and nothing is noted. Asked for by name, the covered button makes
    // the driver throw.
    driver.Tap(MIDDLE);
    EXPECT_THROW(driver.Tap("upper"), DriverError);
    panel.object().SetActive(false);
    driver.Tap(MIDDLE);
    // A button that is switched off still covers the station, so the tap in the middle is lost and
    // "station" is noted just once.
    upper.interactable = false;
    driver.Tap(MIDDLE);
    driver.Tap("station");
    EXPECT_THAT(taps, ElementsAre("upper", "station"));
}

TEST_F(Interface, AClickNeedsPressAndReleaseOnTheSameLivingButton) {
    Button& button = AddButton(canvas, "button", 30, 30);
    driver.Step();
    Input& input = Input::Instance();

    // Leaving the button while pressed and coming onto it while pressed are both no click.
    driver.Drag(MIDDLE, {900, 360});
    driver.Drag({900, 360}, MIDDLE);
    input.Press(MIDDLE);
    driver.Step();
    // The pause cancels the press, so the release that follows does nothing.
    driver.runtime().SetPaused(true);
    driver.runtime().SetPaused(false);
    input.Release(MIDDLE);
    driver.Step();
    EXPECT_THAT(taps, IsEmpty());

    // Within one frame, and beside a button that is smaller than a finger.
    input.Press(MIDDLE + 30.f);
    input.Release(MIDDLE + 30.f);
    driver.Step();
    EXPECT_TRUE(input.PointerWentDown());
    EXPECT_THAT(std::exchange(taps, {}), ElementsAre("button"));

    input.Press(MIDDLE);
    Destroy(button);
    driver.Step();
    input.Release(MIDDLE);
    driver.Step();
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Interface, AListScrollsInsteadOfClickingMasksItsRowsAndSpringsBack) {
    ScrollView& view = AddList();
    Time::SetScale(0);
    driver.Step();
    EXPECT_EQ(view.NormalizedPosition().y, 1);
    // Row 3 lies here, from 460 to 560, but the view ends at 460 and masks it.
    driver.Tap(Vec2{640, 500});

    // 400 is further than the 300 there are to scroll, so the list has to come back to its end,
    // where row 5 stands in place of row 2.
    driver.Drag({640, 440}, {640, 40});
    driver.Wait(2);
    EXPECT_EQ(view.NormalizedPosition().y, 0);
    EXPECT_THAT(taps, IsEmpty());
    driver.Tap(Vec2{640, 440});
    EXPECT_THAT(taps, ElementsAre("5"));

    // 1.1 is beyond the top. After the wait the list rests at 0 again, so one notch of the wheel
    // leaves it at 80.
    view.SetVerticalPosition(1.1f);
    driver.Wait(1);
    Input::Instance().Wheel(MIDDLE, -1);
    driver.Step();
    EXPECT_NEAR(view.content->object().position.y, 80, 1e-3);
}

TEST_F(Interface, AFingerOnARowStopsAFlungList) {
    const Object& content = AddList().content->object();
    driver.Step();
    driver.Drag({640, 440}, {640, 380});
    const float flungFrom = content.position.y;
    driver.Step();
    const float caughtAt = content.position.y;
    ASSERT_GT(caughtAt, flungFrom);

    Input::Instance().Press(MIDDLE);
    driver.Wait(0.5);
    EXPECT_EQ(content.position.y, caughtAt);
}

TEST_F(Interface, ACameraThatMovesDuringADragDoesNotScroll) {
    const Object& content = AddList().content->object();
    Object& camera = scene().AddChild("Camera").Add<Camera>();
    driver.Step();
    Input& input = Input::Instance();
    input.Press(MIDDLE);
    input.Move(MIDDLE - Vec2{0, 20});
    driver.Step();
    // If the drag were measured in the world, this step of the camera would count as movement. The
    // pointer goes 30 in total, and so must the content.
    camera.position.y = 2;
    driver.Step();
    input.Move(MIDDLE - Vec2{0, 30});
    driver.Step();
    EXPECT_NEAR(content.position.y, 30, 1e-2);
}

TEST_F(Interface, TogglesSlidersAndTextInputsTakeTheirValues) {
    auto& toggle = AddBox(canvas, "toggle", 80, 80).At(Anchor::TOP).object().Add<Toggle>();
    auto& slider = AddBox(canvas, "slider", 400, 30).object().Add<Slider>();
    auto& field = AddBox(canvas, "field", 300, 64).At(Anchor::BOTTOM).object().Add<TextInput>();
    field.label = AddBox(field, "label").Fill().object().Add<Label>();
    field.characterLimit = 4;
    driver.Step();

    driver.Tap("toggle");
    EXPECT_TRUE(toggle.IsOn());
    // The slider spans 440 to 840, so 540 is a quarter of the way. The drag below ends far
    // outside, and the value stops at 1.
    driver.Tap(Vec2{540, 360});
    EXPECT_NEAR(slider.value(), 0.25, 1e-4);
    driver.Drag(MIDDLE, {1200, 100});
    EXPECT_EQ(slider.value(), 1);

    driver.Tap("field");
    driver.Type("caf\u00e9s");
    // The limit counts characters and not bytes: these four take five bytes in UTF-8. Backspace
    // then removes the accented letter whole.
    EXPECT_EQ(driver.TextOf("field"), "caf\u00e9");
    Input::Instance().Strike(Key::Backspace);
    driver.Tap("toggle");
    EXPECT_EQ(field.text(), "caf");
    // The tap on the toggle took the focus from the field, so typing has nowhere to go.
    EXPECT_THROW(driver.Type("x"), DriverError);
}

}  // namespace
}  // namespace corvessa
