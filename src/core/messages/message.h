#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/geometry.h"

namespace corvessa {

struct LevelData;

/// What a message announces. Each comment gives the payload; a type without one carries nothing.
enum class YarroMessageType {
    OnGameStart,  ///< the level's conditions (`std::vector<int>`)
    OnGameEnd,
    OnWinGame,   ///< the level (`const LevelData*`)
    OnLoseGame,  ///< the level (`const LevelData*`)
    OnDataChange,
    OnCustomerBecameFirst,  ///< the guest's position (`Vec2`)
    OnCompleteOrder,        ///< the position of the patience clock (`Vec2`)
    OnGamePlay,
    OnGamePause,
    OnCustomerOrder,     ///< one ordered item id (`std::vector<int>`)
    OnCustomerCheckout,  ///< the guest's position (`Vec2`)
    OnCustomerCheckin,   ///< the guest's position (`Vec2`)
    OnCloseQueuePopup,
    OnChangeScene,
    OnFullHand,
    OnCompleteTutorial,
    OnProgressingMission,  ///< a `MissionId` and an amount (`int`, `int`)
    OnCompleteMission,     ///< a `MissionId` (`int`)
    OnReceiveReward,
    OnBuyIAP,              ///< the pack's id (`std::string`), except for the VIP membership
    OnActivateEnergyBuff,  ///< 1 at its start, 0 at its end (`int`)
    OnGoToHomeScreen,
};

/// The actions that `OnProgressingMission` counts.
namespace MissionId {
inline constexpr int COINS_EARNED = 1;
inline constexpr int UPGRADE_STARTED = 2;
inline constexpr int HAPPY_GUEST = 3;
inline constexpr int RIGHT_ROOM = 4;
inline constexpr int SERVICE_LIKED = 5;
inline constexpr int LATE_SERVICE = 6;
inline constexpr int FOOD_SERVED = 12;
inline constexpr int DRINK_SERVED = 13;
inline constexpr int WON_WITH_IDLE_ROOMS = 14;
inline constexpr int FREE_GEM_AD = 15;
inline constexpr int WIN_REWARD_DOUBLED = 16;

/// 7 to 11, for the five boosts.
constexpr int BoostUsed(int boostId) {
    return 6 + boostId / 1000000;
}
}  // namespace MissionId

/// One announcement on the bus: `Message{YarroMessageType::OnProgressingMission, {MissionId::HAPPY_GUEST, 1}}`.
struct Message {
    using Value = std::variant<int, std::string, std::vector<int>, Vec2, const LevelData*>;

    YarroMessageType type{};
    std::vector<Value> data;

    /// Throws when the payload has no such value there.
    template <class T>
    const T& Get(std::size_t index = 0) const {
        return std::get<T>(data.at(index));
    }

    /// The same, or null.
    template <class T>
    const T* Find(std::size_t index = 0) const {
        return index < data.size() ? std::get_if<T>(&data[index]) : nullptr;
    }
};

/// A subscriber of the bus. It must also be `Tracked`, as every component is.
class IMessageHandle {
public:
    virtual ~IMessageHandle() = default;
    virtual void Handle(const Message& message) = 0;
};

}  // namespace corvessa
