/*
 * Puts the pieces together from child objects and their components, then sizes and places their
 * boxes. Larger pieces are built from smaller ones: Dialog from a blocker, columns and pictures,
 * the button functions from BlankButton, Switch and Checkbox from ToggleBase, and Slider from Bar.
 * What comes back is the part a caller goes on with, not always the outermost object: Bar returns
 * the filling inside its track, and Badge the label inside its badge. The functions keep no state
 * of their own.
 */
#include "widgets/kit.h"

#include <array>

#include "core/audio/button_click_audio.h"
#include "widgets/effects/button_effect.h"

namespace corvessa::kit {
namespace {

constexpr Vec2 BUTTON_SIZE{230, 80};
/// A button's face lies this far above the middle of its picture, which includes the darker lip.
constexpr float LIP = 3;
constexpr float SMALLEST_FULL_BUTTON = 56;
constexpr float BAR_HEIGHT = 30, BAR_RIM = 4;

std::string Colored(std::string_view sprite, Style style) {
    // In the order of Style, so that Buy, which is 1, turns "bar" into "ui/bar_gold". A style
    // added without a name here makes at() throw.
    constexpr std::array NAMES = {"green", "gold", "blue", "red"};
    return fmt::format("ui/{}_{}", sprite, NAMES.at(style));
}

Stack& Container(Object& parent, std::string name, std::string_view sprite, Insets padding) {
    return Picture(parent, std::move(name), sprite).object().Add<Stack>(Stack::Flow::Column, 10, padding);
}

void Ribbon(Object& window, Phrase title, float width, Style style) {
    Image& ribbon = Picture(window, "Ribbon", style == Danger ? "ui/ribbon" : Colored("ribbon", style));
    // The centre lies 2 below the window's top edge, so 42 of the 80 hang inside it. The top
    // padding of 62 in Dialog leaves 20 free beneath.
    Box::Of(ribbon).Sized(width, 80).CenteredOn(Anchor::TOP, {0, -2});
    // The uneven insets lift the title 8 above the ribbon's middle.
    Box::Of(Text(ribbon, "Title", std::move(title), theme::TITLE)).Fill({62, 4, 62, 20});
}

Toggle& ToggleBase(Object& parent, std::string name, bool on, Vec2 size) {
    Object& object = parent.AddChild(std::move(name));
    Box::Of(object).size = size;
    auto& toggle = object.Add<Toggle>(on);
    object.Add<ButtonClickAudio>(FindSound("sfx/toggle"));
    return toggle;
}

}  // namespace

Object& Screen(Object& parent, std::string name, theme::Layer layer) {
    return parent.AddChild(std::move(name)).Add<Canvas>(layer);
}

Object& Group(Object& parent, std::string name) {
    return Box::Of(parent.AddChild(std::move(name))).Fill();
}

Object& Blocker(Object& parent, std::string name) {
    Object& blocker = Group(parent, std::move(name));
    blocker.box->blocksInput = true;
    return blocker;
}

Stack& Row(Object& parent, float gap, std::string name) {
    return parent.AddChild(std::move(name)).Add<Stack>(Stack::Flow::Row, gap);
}

Stack& Column(Object& parent, float gap, std::string name) {
    return parent.AddChild(std::move(name)).Add<Stack>(Stack::Flow::Column, gap);
}

Stack& Grid(Object& parent, int columns, float gap, std::string name) {
    auto& grid = parent.AddChild(std::move(name)).Add<Stack>(Stack::Flow::Grid, gap);
    grid.columns = columns;
    return grid;
}

Stack& Well(Object& parent, std::string name) {
    return Container(parent, std::move(name), "ui/well", {22, 18});
}

Stack& Card(Object& parent, std::string name) {
    return Container(parent, std::move(name), "ui/card", {18, 14, 18, 18});
}

ScrollView& ScrollList(Object& parent, std::string name, Vec2 size, Stack::Flow flow) {
    auto& view = parent.AddChild(std::move(name)).Add<ScrollView>();
    Box::Of(view).size = size;
    view.horizontal = flow == Stack::Flow::Row;
    view.vertical = !view.horizontal;

    auto& list = view.object().AddChild("Content").Add<Stack>(flow, 10, 4);
    Box& content = Box::Of(list).At(view.horizontal ? Anchor::LEFT : Anchor::TOP);
    // The axis the list does not scroll along: y for a row, x otherwise. Its anchors are spread
    // from 0 to 1, so that the list spans the view that way, while along the other axis it stays
    // pinned to the left or the top edge.
    const int across = view.horizontal ? 1 : 0;
    content.anchorMin[across] = 0;
    content.anchorMax[across] = 1;
    if (flow == Stack::Flow::Column) list.align = Align::Stretch;
    view.content = content;
    return view;
}

Stack& Dialog(Object& root, Phrase title, float width, Style ribbon) {
    root.Add<Animator>("panel", TimeBase::Real);
    Blocker(root, "Dimmer").Add<Image>(FindSprite("ui/white")).color = theme::DIMMER;

    Stack& window = Column(root, 0, "Window");
    Box::Of(window).Sized(width, AUTO).CenteredOn(Anchor::CENTER, {0, -14}).blocksInput = true;
    window.align = Align::Stretch;
    // Negative insets let the shadow stand out by 15 at the sides, 3 above and 27 below.
    Box::Of(Picture(window, "Shadow", "ui/panel_shadow")).Fill({-15, -3, -15, -27});
    Box::Of(Picture(window, "Frame", "ui/panel")).Fill();
    Stack& body = Column(window, 22, "Body");
    body.padding = {46, 62, 46, 42};
    // The default width of 620 gives a ribbon of 510. From a width of 670 on it stays at 560.
    Ribbon(window, std::move(title), std::min(width - 110, 560.f), ribbon);
    // CloseButton relies on the body being a direct child of the window.
    return body;
}

Image& Picture(Object& parent, std::string name, std::string_view sprite) {
    return parent.AddChild(std::move(name)).Add<Image>(FindSprite(sprite));
}

Image& Icon(Object& parent, std::string name, const Sprite* sprite, float size) {
    auto& icon = parent.AddChild(std::move(name)).Add<Image>(sprite);
    icon.keepsAspect = true;
    Box::Of(icon).Sized(size, size);
    return icon;
}

Image& Icon(Object& parent, std::string name, std::string_view sprite, float size) {
    return Icon(parent, std::move(name), FindSprite(sprite), size);
}

Label& Text(Object& parent, std::string name, Phrase text, const TextStyle& style) {
    return parent.AddChild(std::move(name)).Add<Label>(std::move(text), style);
}

Label& Paragraph(Object& parent, Phrase text, std::string name) {
    return Text(parent, std::move(name), std::move(text), theme::BODY);
}

Label& Badge(Object& parent, std::string name, Phrase text, Style style) {
    Stack& badge = Container(parent, std::move(name), style == Danger ? "ui/badge_red" : "ui/badge_blue", {10, 0});
    Box::Of(badge).Sized(AUTO, 30).CenteredOn(Anchor::TOP_RIGHT, {-5, -5});
    // A strut keeps it round about a narrow mark.
    badge.gap = 0;
    // With the padding of 10 on either side, its width of 10 makes the badge at least 30 wide,
    // which is its height.
    Box::Of(badge.object().AddChild("Strut")).Sized(10, 0);
    return Text(badge, "Label", std::move(text), theme::ON_COLOR.Sized(20));
}

Image& Bar(Object& parent, std::string name, float width, Style style) {
    Image& track = Picture(parent, std::move(name), "ui/bar_track");
    Box::Of(track).Sized(width, BAR_HEIGHT);
    Image& filling = Picture(track, "Filling", Colored("bar", style));
    filling.fill = Image::Fill::Bar;
    // The rim on both sides leaves the filling 22 of the track's 30 in height.
    Box::Of(filling).Fill(BAR_RIM);
    return filling;
}

corvessa::Button& BlankButton(Object& parent, std::string name, Style style, Vec2 size) {
    // The shorter side decides: 230 by 80 gets the full picture, 50 by 53 the small one.
    const bool small = std::min(size.x, size.y) < SMALLEST_FULL_BUTTON;
    Object& object = Picture(parent, std::move(name), Colored(small ? "button_small" : "button", style));
    object.box->size = size;
    // The effect depends on what is added before it: its OnCreate throws without a button here or
    // further up, or without an image for its materials, and its Listen logs a warning if it has
    // to add PointerEvents itself.
    auto& button = object.Add<corvessa::Button>();
    object.Add<PointerEvents>();
    object.Add<ButtonEffect>();
    object.Add<ButtonClickAudio>(FindSound("sfx/click"));
    return button;
}

corvessa::Button& Button(Object& parent, std::string name, Style style, Phrase caption) {
    corvessa::Button& button = BlankButton(parent, std::move(name), style, BUTTON_SIZE);
    // The bottom inset of 6 raises the middle of the row by 3, onto the face of the button.
    button.object().Add<Stack>(Stack::Flow::Row, 10, Insets{20, 0, 20, 2 * LIP});
    Text(button, "Label", std::move(caption), theme::BUTTON);
    return button;
}

corvessa::Button& WithIcon(corvessa::Button& button, std::string_view icon) {
    constexpr float SIZE = 48;
    // First in the row that Button made, so it stands before the label. The button grows by the
    // icon's 48 only, and the row's gap of 10 comes out of the caption's room.
    Icon(button, "Icon", icon, SIZE).object().SetSiblingIndex(0);
    button.object().box->size.x += SIZE;
    return button;
}

corvessa::Button& IconButton(Object& parent, std::string name, Style style, std::string_view icon, float size) {
    corvessa::Button& button = BlankButton(parent, std::move(name), style, {size, size + LIP});
    // The lift onto the face shrinks with buttons under 54: a size of 36 gives 2 instead of 3.
    Box::Of(Icon(button, "Icon", icon, size * 0.72f)).CenteredOn(Anchor::CENTER, {0, std::min(LIP, size / 18)});
    return button;
}

corvessa::Button& CaptionedButton(Object& parent, std::string name, Style style, std::string_view icon,
                                  Phrase caption) {
    // The slot copies the name before the next line moves it away. The negative gap lets the
    // caption overlap the button by 6. Hiding the returned button alone leaves the caption, so a
    // caller hides its parent, the slot.
    Stack& column = Column(parent, -6, name + "Slot");
    corvessa::Button& button = IconButton(column, std::move(name), style, icon, 72);
    Box::Of(Text(column, "Caption", std::move(caption), theme::ON_COLOR.Sized(20))).Sized(104, 28);
    return button;
}

corvessa::Button& CloseButton(Object& body) {
    corvessa::Button& button = IconButton(*body.parent(), "Close", Danger, "ui/icon_close", 64);
    // Half of the width of 64, less the 16 it is moved in, leaves 16 standing out beyond the
    // window's side.
    Box::Of(button).CenteredOn(Anchor::TOP_RIGHT, {-16, -16});
    return button;
}

Toggle& Switch(Object& parent, std::string name, bool on) {
    Toggle& toggle = ToggleBase(parent, std::move(name), on, {88, 44});
    const auto look = [&toggle](std::string lookName, std::string_view track, float knobX) -> Object& {
        Image& picture = Picture(toggle, std::move(lookName), track);
        Picture(picture, "Knob", "ui/switch_knob").object().position.x = knobX;
        return picture;
    };
    // 22 is a quarter of the width of 88, so the knob sits in the middle of the right half when
    // on, and of the left when off.
    toggle.onLook = look("On", "ui/switch_on", 22);
    toggle.offLook = look("Off", "ui/switch_off", -22);
    // The constructor had this value before there were any looks, so it is set again now that both
    // are assigned.
    toggle.SetOnSilently(on);
    return toggle;
}

Toggle& Checkbox(Object& parent, std::string name, bool on) {
    Toggle& toggle = ToggleBase(parent, std::move(name), on, {48, 48});
    toggle.object().Add<Image>(FindSprite("ui/checkbox"));
    // There is no look for off: an unticked box shows just its own picture.
    toggle.onLook = Box::Of(Icon(toggle, "Tick", "ui/icon_check", 54)).CenteredOn(Anchor::CENTER, {4, 4}).object();
    toggle.SetOnSilently(on);
    return toggle;
}

corvessa::Slider& Slider(Object& parent, std::string name, float width, Style style) {
    Image& filling = Bar(parent, std::move(name), width, style);
    // Bar returns the filling, but the slider belongs on the track, which carries the name and the
    // full width.
    Object& track = *filling.object().parent();
    auto& slider = track.Add<corvessa::Slider>();
    slider.filling = filling;
    slider.handle = Box::Of(Picture(track, "Handle", "ui/slider_knob"));
    return slider;
}

TextInput& TextField(Object& parent, std::string name, float width, Phrase placeholder) {
    constexpr Insets TEXT_AREA{20, 6};
    Object& field = Picture(parent, std::move(name), "ui/field");
    field.box->Sized(width, 64);
    TextStyle style = theme::HEADING.Aligned(Align::Start);
    // Typed text that looks like a tag is to appear as it was typed.
    style.readsTags = false;

    auto& input = field.Add<TextInput>();
    input.placeholder = Box::Of(Text(field, "Placeholder", std::move(placeholder), style.Colored(theme::MUTED)))
                            .Fill(TEXT_AREA)
                            .object();
    input.label = Text(field, "Label", {}, style);
    // The same area as the placeholder's, so that typed text starts where the placeholder stood.
    Box::Of(*input.label).Fill(TEXT_AREA);
    Image& caret = Picture(*input.label, "Caret", "ui/white");
    caret.color = theme::PLUM;
    input.caret = Box::Of(caret).Sized(3, 30).At(Anchor::LEFT).object();
    return input;
}

}  // namespace corvessa::kit
