/*
 * Builds the key and the dialog of the tools under one root and joins them to the cheat logic.
 * `BuildCheatPanel` adds both `CheatButton` and `CheatDialog` to the root, which stays active
 * while the dialog below it is shown and hidden. Typed text goes straight into the string fields
 * of `CheatButton`, and the buttons then call its handlers without arguments.
 */
#include "widgets/panels/cheat_panel.h"

#include "engine/motion/animator.h"
#include "widgets/kit.h"
#include "widgets/panels/popup.h"

namespace corvessa {
namespace {

/// Opens and closes the dialog of the tools, in real time, as a level may stand still behind it.
class CheatDialog : public Component {
public:
    Ref<Object> dialog;

    void OnClickOpen() {
        // A dialog reopened within CLOSE_SECONDS of closing still has `Hide` waiting, which would
        // switch it off again just after it appeared.
        closing.Stop();
        dialog->SetActive(true);
        dialog->Need<Animator>().Restart("Appear");
    }
    void OnClickClose() {
        // A second tap while "Disappear" plays would restart the animation and start another
        // `Hide`.
        if (!dialog->activeSelf() || closing) return;
        dialog->Need<Animator>().Restart("Disappear");
        closing = Start(Hide());
    }

private:
    Routine Hide() {
        co_await RealSeconds{Popup::CLOSE_SECONDS};
        dialog->SetActive(false);
    }

    RoutineHandle closing;
};

/// A numeric input whose text lands in `field`.
void Input(Object& parent, std::string name, Phrase placeholder, CheatButton& cheat, std::string CheatButton::* field) {
    TextInput& input = kit::TextField(parent, std::move(name), 200, std::move(placeholder));
    // Nine digits make at most 999,999,999, which still fits a 32-bit integer.
    input.characterLimit = 9;
    // The handler outlives this call, so it holds `field` by value; `cheat` refers to the
    // component on the root.
    input.onValueChanged.Add(cheat, [&cheat, field](const std::string& text) { cheat.*field = text; });
}

}  // namespace

CheatButton& BuildCheatPanel(Object& parent, const CheatKeyPlace& key) {
    Object& root = kit::Screen(parent, "CheatButton", theme::TOAST);
    auto& cheat = root.Add<CheatButton>();
    auto& view = root.Add<CheatDialog>();

    corvessa::Button& open = kit::IconButton(root, "OpenCheat", kit::Secondary, "ui/icon_key", key.size);
    Box::Of(open).CenteredOn(key.anchor, key.centre);
    open.onClick.Add(view, &CheatDialog::OnClickOpen);

    Object& dialog = kit::Group(root, "CheatDialog");
    // Set before any tap can come, since both handlers of the view go through this reference.
    view.dialog = dialog;
    Stack& body = kit::Dialog(dialog, Tr("cheat_title"), 1060, kit::Secondary);
    kit::CloseButton(body).onClick.Add(view, &CheatDialog::OnClickClose);

    Stack& halves = kit::Row(body, 20);
    Stack& level = kit::Well(halves, "Level");
    // Out of the way of the win screen that follows.
    kit::Button(level, "Win", kit::Primary, Tr("cheat_win"), cheat, [&cheat, &view] {
        // When `OnClickCheat` returns false, the dialog stays open.
        if (cheat.OnClickCheat()) view.OnClickClose();
    });
    Stack& typed = kit::Row(level, 16);
    Input(typed, "Hotel", Tr("cheat_hotel"), cheat, &CheatButton::hotelText);
    Input(typed, "LevelId", Tr("cheat_level"), cheat, &CheatButton::levelText);
    Stack& jumps = kit::Row(level, 16);
    kit::Button(jumps, "GoToLevel", kit::Secondary, Tr("cheat_go_to_level"), cheat,
                [&cheat] { cheat.OnClickGoToLevel(); });
    kit::Button(jumps, "GoToLevelAfterWin", kit::Secondary, Tr("cheat_go_after_win"), cheat,
                [&cheat] { cheat.OnClickGoToLevelAfterWin(); });

    Stack& player = kit::Well(halves, "Player");
    Stack& gems = kit::Row(player, 16);
    Input(gems, "Gems", Tr("cheat_gems"), cheat, &CheatButton::gemAdd);
    kit::WithIcon(
        kit::Button(gems, "AddGem", kit::Buy, Tr("cheat_add_gems"), cheat, [&cheat] { cheat.OnClickAddGem(); }),
        "ui/icon_gem");
    Stack& upgrades = kit::Row(player, 16);
    kit::Button(upgrades, "ClearUpgrade", kit::Secondary, Tr("cheat_lowest_upgrades"), cheat,
                [&cheat] { cheat.OnClickClearUpgrade(); });
    kit::Button(upgrades, "MaxUpgrade", kit::Buy, Tr("cheat_highest_upgrades"), cheat,
                [&cheat] { cheat.OnClickMaxUpgrade(); });
    kit::Button(player, "ResetData", kit::Danger, Tr("cheat_wipe"), cheat, [&cheat] { cheat.OnClickResetData(); });

    // Starts hidden; the first tap on the key activates it and plays "Appear".
    dialog.SetActive(false);
    return cheat;
}

}  // namespace corvessa
