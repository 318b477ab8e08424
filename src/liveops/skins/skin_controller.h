#pragma once

#include <string>
#include <vector>

#include "core/config/skin_data_controller.h"
#include "engine/graphics/pen.h"
#include "engine/runtime/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

/// What the browser tells the panel it sits on about the skin on show.
enum class StateSkin { Lock = 0, Unlock = 1, User = 2 };

/// The panel that holds a skin browser: it lets a level start only while an owned skin is on show, and plays the hint
/// that tells how the daily-reward skin is earned.
class ISkinHost {
public:
    virtual ~ISkinHost() = default;
    virtual void SetPlayInSkin(StateSkin stateSkin) = 0;
    virtual void ShowTipGetSkin() = 0;
};

/// The clerk's wardrobe before a level: pages through the skins, shows each one's name, bonuses and whether progress
/// has unlocked it and the player owns it, and wears the one on show whenever it is owned. The choice is kept only
/// for an owned skin, so paging past one the player lacks leaves the last owned one stored.
class SkinController : public Component {
public:
    static constexpr int PREMIUM_SKIN = 3;
    /// The colour of a bonus's figure.
    static constexpr std::string_view BONUS_COLOR = "#42BF00";

    Ref<Image> imgCharacter;
    Ref<Label> txtNameSkin, txtInfoSkin, txtStateSkin;
    Ref<Button> btnNextSkin, btnBackSkin;
    Ref<Object> btnGetIt;
    /// The clerk's picture in each skin, by position.
    std::vector<const Sprite*> SpritesCharacter;
    Material MaterialDisable = Material::Grey;
    Ref<ISkinHost> playPanelState;
    /// One line a bonus, in the order of `SkinModel::arrStat`.
    std::vector<Ref<Label>> TextInfo;
    Ref<Object> lightSkin;
    SkinData skinData;
    int indexSkin = 0;

    /// Starts at the stored choice. The panel calls it each time it opens.
    void SetUp();
    void SetCurSkin(int index);
    void btnNextSkin_Onclick();
    void btnBackSkin_Onclick();
    void btnGetItSkin_Onclick();
    /// To run once the VIP membership has been granted from the popup that get-it opened: wears the VIP skin if it is
    /// now owned, and draws the browser again.
    void OnVipMemberGranted();

    /// Whether the skin at `index` is on offer to a player whose next level is `chapter`, `level`.
    static bool IsUnlocked(const SkinModel& skin, int chapter, int level);
    /// The line of one bonus, with its figure in colour; empty for a kind of bonus that has no words.
    static std::string BonusLine(std::size_t stat, float value);

private:
    int SkinCount() const { return int(skinData.arrSkin.size()); }
    bool Owns(int index) const;
    /// Moves the display by `step`, within the list, and wears what it lands on when that is owned.
    void Page(int step);
    void ShowLight() const;
};

}  // namespace corvessa
