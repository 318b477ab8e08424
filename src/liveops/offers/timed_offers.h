#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages/message_manager.h"
#include "core/save/save_entries.h"
#include "engine/runtime/component.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/label.h"

namespace corvessa {

class PackController;

/// What an offer runs when its popup closes; may be empty.
using OfferClose = std::function<void()>;

/// Makes the popup of `templ` and adds `onClose` to it. Null, with an error logged, when the template is missing or
/// makes no offer popup.
PackController* SpawnOfferPopup(const Template& templ, OfferClose onClose);
/// Whether `now` is more than `cooldown` seconds after the float stored under `key`, and if so stores `now` there.
bool TakeCooldown(const std::string& key, double cooldown, double fallback = 0);

/// The flash offer, for a player who has lost three levels in a row and is short of the first two boosts. It has no
/// icon: the lobby's entry sequence opens it, at most once in `COOLDOWN` seconds, with the pack of the player's class.
class FlashPackController : public Component {
public:
    static constexpr int LOSSES = 3;
    static constexpr double COOLDOWN = 1200;

    /// By player class, 0 to 6.
    std::vector<std::string> packIds;
    std::vector<Template> packTemplates;
    double timeStamp = 0;
    int playerLevel = 0;

    static bool IsUnlocked();
    PackController* OnClickPack(OfferClose onClose);
    PackController* SilentSpawn(OfferClose onClose);

    void OnEnable() override;
};

/// The daily offer's icon, for paying players on weekdays, counting down to midnight. It hides once a daily pack has
/// been granted today.
class DailyPackController : public Component, public IMessageHandle {
public:
    static constexpr int FIRST_CLASS = 3;
    static constexpr double COOLDOWN = 3000;

    /// By player class, from `FIRST_CLASS` on.
    std::vector<std::string> packIds;
    std::vector<Template> packTemplates;
    /// The icon that this controller shows or hides.
    Ref<Object> icon;
    Ref<Label> countDownText;
    double timeStamp = 0;
    int playerLevel = 0;
    bool hasBought = false;

    bool IsUnlocked() const;
    void CheckForBought();
    void OnClickPackIcon() { OnClickPack(nullptr); }
    PackController* OnClickPack(OfferClose onClose);
    PackController* SilentSpawn(OfferClose onClose);
    void Handle(const Message& message) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountDown();
    void ShowIcon(bool shown);
    RoutineHandle countDown;
};

/// The weekend offer's icon. The offer is switched off: the icon hides itself and the offer never counts as unlocked,
/// though a tap on its icon, were it shown, would open the class's popup.
class WeekendPackController : public Component {
public:
    static constexpr int FIRST_CLASS = 3;
    static constexpr double COOLDOWN = 3000;

    std::vector<std::string> packIds;
    std::vector<Template> packTemplates;
    Ref<Object> icon;
    Ref<Label> countDownText;
    float packLifeTime = 172800;
    double timeStamp = 0;
    int playerLevel = 0;

    static bool IsUnlocked() { return false; }
    void OnClickPackIcon() { OnClickPack(nullptr); }
    PackController* OnClickPack(OfferClose onClose);
    PackController* SilentSpawnPack(OfferClose onClose);
    /// The latest Saturday on or before today, at midnight.
    static DateTime GetLatestSaturday();

    void OnEnable() override;
};

/// The starter offer's icon, for players who have bought nothing, once five levels of the first hotel are passed. It
/// walks a chain of three packs, each offered for its lifetime from the moment it became current; the last never
/// ends.
class StarterPackController : public Component, public IMessageHandle {
public:
    static constexpr int STEPS = 3;
    static constexpr int UNLOCK_LEVEL = 5;
    static constexpr int SPAWN_LIMIT = 10;
    static constexpr double COOLDOWN = 3600;
    static const std::vector<std::string>& packIds();

    std::vector<Template> packsTemplate;
    /// One title a step; only the current one shows.
    std::vector<Ref<Object>> tittles;
    Ref<Object> icon;
    std::string currentPackId;
    Ref<Label> countDown;
    float packLifeTime = 0;
    double timeStamp = 0;
    int packIndex = 0;

    static bool IsUnlocked();
    void CheckCondition();
    PackController* OnClick();
    bool HasReachLimitSpawnCount() const;
    bool HasCoolDownRefresh() const;
    PackController* SilentSpawnPack(OfferClose onClose);
    void Handle(const Message& message) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CountDown();
    bool Shown() const;
    RoutineHandle countDownRoutine;
};

/// A progress offer for the hotel `hotel`, made now at the tier of the player's class.
ProgressSale NewProgressSale(int hotel);

/// The icon of one progress offer, in the lobby's right side bar: the hotel's gift with its lifetime counting down
/// from the offer's creation.
class ProgressPackController : public Component {
public:
    static constexpr double COOLDOWN = 900;
    static constexpr double NEVER = -1000;
    static constexpr int WON_LEVEL = 11;
    static constexpr std::array<std::string_view, 6> titles{"Paris's Gift",  "LA's Gift",   "Gouda's Gift",
                                                            "Sydney's Gift", "Giza's Gift", "Tokyo's Gift"};

    Ref<Label> countDown;
    Ref<Label> packName;
    /// By tier.
    std::vector<std::string> packIds;
    std::vector<Template> packsTemplate;
    float packLifeTime = 0;
    double timeStamp = 0;
    /// The offer shown; the save record keeps it in its list. Found there again by its creation time and hotel.
    ProgressSale salePack;
    /// Told when a grant has taken the offer away, so that the lobby drops this icon from its list.
    std::function<void(ProgressPackController&)> onRemoved;

    void Init(const ProgressSale& sale);
    bool HasCoolDownRefresh() const;
    PackController* SilentSpawnPack();
    PackController* OnClick();
    /// The title of a hotel, empty for one beyond the six.
    static Phrase Title(int hotel);
    std::string PackId() const;

private:
    Routine StartCountDown();
    void RemoveSale();
    RoutineHandle countDownRoutine;
};

}  // namespace corvessa
