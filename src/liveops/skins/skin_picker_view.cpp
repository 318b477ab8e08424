/*
 * Builds the skin card in one pass and leaves its behaviour to the `SkinController` it adds to the
 * card. The widgets are created from top to bottom, and those that change with the chosen skin are
 * stored in the controller's fields, so the name, note and bonus texts start empty. Taps on the
 * two arrows and on the Get It button go to the controller's handlers. `host` is kept by address,
 * so it has to outlive the controller's use of it.
 */
#include "liveops/skins/skin_picker_view.h"

#include <fmt/format.h>

#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "liveops/skins/skin_controller.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr float CARD_WIDTH = 250, PORTRAIT = 112, ARROW = 56;
constexpr std::size_t BONUS_LINES = 4;

corvessa::Button& Arrow(Object& parent, std::string name, std::string_view icon, Vec2 anchor, float x) {
    corvessa::Button& arrow = kit::IconButton(parent, std::move(name), kit::Secondary, icon, ARROW);
    Box::Of(arrow).floating = true;
    // `x` moves the arrow's centre away from the anchor: half of `ARROW`, 28, inwards from the
    // left or the right edge keeps the whole button within the stage.
    Box::Of(arrow).CenteredOn(anchor, {x, 0});
    return arrow;
}

}  // namespace

SkinController& BuildSkinPicker(Object& parent, ISkinHost& host) {
    Stack& card = kit::Card(parent, "Skins");
    card.align = Align::Center;
    card.gap = 4;
    Box::Of(card).Sized(CARD_WIDTH, AUTO);
    auto& picker = card.object().Add<SkinController>();
    picker.playPanelState = &host;

    Object& stage = card.object().AddChild("Stage");
    Box::Of(stage).Sized(CARD_WIDTH - 24, PORTRAIT + 6);
    Image& light = kit::Icon(stage, "Light", "ui/rays", PORTRAIT + 40);
    light.color.a = 0.8f;
    picker.lightSkin = light.object();
    // A sprite's position in the list is its skin's number, so the order matters. The list must be
    // filled before `front()` is read below, which needs at least one skin.
    for (int skin = 0; skin < SkinDataController::SKIN_COUNT; ++skin) {
        picker.SpritesCharacter.push_back(FindSprite(fmt::format("level/clerk_portrait_{}", skin)));
    }
    picker.imgCharacter = kit::Icon(stage, "Portrait", picker.SpritesCharacter.front(), PORTRAIT);
    picker.btnBackSkin = Arrow(stage, "BackSkin", "ui/icon_back", Anchor::LEFT, ARROW / 2);
    picker.btnNextSkin = Arrow(stage, "NextSkin", "ui/icon_next", Anchor::RIGHT, -ARROW / 2);
    picker.btnBackSkin->onClick.Add(picker, &SkinController::btnBackSkin_Onclick);
    picker.btnNextSkin->onClick.Add(picker, &SkinController::btnNextSkin_Onclick);

    Label& name = kit::Text(card, "Name", "", theme::HEADING.Sized(24));
    Box::Of(name).Sized(CARD_WIDTH - 20, 28);
    picker.txtNameSkin = name;

    Label& note = kit::Text(card, "Default", "", theme::HEADING.Sized(18).Wrapping().Colored(theme::MUTED));
    Box::Of(note).Sized(CARD_WIDTH - 24, 46);
    picker.txtInfoSkin = note;
    // Lines are stored in the order they have on the card, so index 0 of `TextInfo` is the topmost
    // bonus.
    for (std::size_t line = 0; line < BONUS_LINES; ++line) {
        Label& bonus = kit::Text(card, fmt::format("Bonus{}", line), "", theme::HEADING.Sized(20));
        Box::Of(bonus).Sized(CARD_WIDTH - 20, 23);
        picker.TextInfo.emplace_back(&bonus);
    }

    // The lock goes with the note, as the browser shows and hides the note alone.
    Label& lockNote = kit::Text(card, "Locked", Tr("skin_locked", "Play on to unlock"), theme::HEADING.Sized(20));
    Box::Of(lockNote).Sized(CARD_WIDTH - 76, 32);
    Image& lock = kit::Icon(lockNote, "Lock", "ui/icon_lock", 34);
    Box::Of(lock).floating = true;
    Box::Of(lock).CenteredOn(Anchor::LEFT, {-20, 0});
    picker.txtStateSkin = lockNote;
    lockNote.object().SetActive(false);

    corvessa::Button& getIt = kit::BlankButton(card, "GetIt", kit::Buy, {170, 64});
    getIt.object().Add<Stack>(Stack::Flow::Row, 0, Insets{12, 0, 12, 8});
    kit::Text(getIt, "Label", Tr("skin_get_it", "Get It"), theme::BUTTON.Sized(28));
    getIt.onClick.Add(picker, &SkinController::btnGetItSkin_Onclick);
    picker.btnGetIt = getIt.object();
    return picker;
}

}  // namespace corvessa
