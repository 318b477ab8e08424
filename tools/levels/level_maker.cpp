/*
 * Builds one level from its hotel, its curve and a seed, and sets a goal that fits what the level
 * can yield. LevelMaker fills level_ step by step, and the later steps read what the earlier ones
 * put there: the orders need the guests' order counts, the time limit their delays, and the goal
 * all of it. The draws share one random source, so a draw that is added, dropped or moved changes
 * those after it in the level.
 */
#include "levels/level_maker.h"

#include <algorithm>
#include <cmath>

#include "core/config/document.h"
#include "core/lookup.h"
#include "engine/base/random.h"

namespace corvessa::levels {
namespace {

constexpr int SHORTEST_LEVEL = 60;
constexpr int LONGEST_LEVEL = 180;
constexpr float FIRST_GUEST_DELAY = 1;
/// A guest's delay lies within this many percent of the interval.
constexpr int DELAY_SPREAD = 30;
/// A guest can like the check-in and the check-out, as well as each order.
constexpr int DESK_VISITS = 2;

/// The other two objectives count guests.
constexpr int COINS = 0, LIKES = 1;

// Goes to the nearest multiple of the step: 7.3 with a step of 0.5 is 14.6 steps, rounded to 15,
// which gives 7.5.
double RoundTo(double value, double step) {
    return std::round(value / step) * step;
}

// The result refers into the list, so the list must stay as it is while the reference is in use.
template <class Item>
const Item& Need(const std::vector<Item>& items, int id) {
    const Item* found = FindById(items, id);
    Require(found, "there is no item {}", id);
    return *found;
}

/// Draws a level's guests and orders, and then sets its goal from what they could yield.
class LevelMaker {
public:
    // A level id outside the curve's plans throws here, from at(). The random seed has the curve's
    // seed above the lowest 16 bits and the level id in them, so each level has draws of its own:
    // seed 3 and level 5 give 3 * 65536 + 5 = 196613.
    LevelMaker(const HotelData& hotel, const Curve& curve, int levelId)
        : hotel_(hotel),
          curve_(curve),
          plan_(curve.levels.at(levelId - 1)),
          pressure_(curve.Pressure(levelId)),
          random_(std::uint64_t(curve.seed) << 16 | std::uint64_t(levelId)) {
        level_.chapter = hotel.id;
        level_.id = levelId;
    }

    LevelData Make() {
        level_.difficulty = plan_.difficulty;
        level_.objectiveId = plan_.objectiveId;
        level_.conditions = plan_.conditions;
        level_.suffix = plan_.suffix;
        level_.maxQueueCount = curve_.maxQueueCount.WholeAt(pressure_);
        level_.orderInterval = float(RoundTo(curve_.orderInterval.At(pressure_), 0.5));
        // The plan's own number of guests replaces the ramp's, but their rooms, delays and orders
        // are still drawn.
        AddGuests(plan_.guests.value_or(curve_.guests.WholeAt(pressure_)));
        AddOrders();
        level_.limitTime = plan_.limitTime.value_or(TimeLimit());
        CheckLevel(level_);
        level_.objective = Goal();
        return level_;
    }

private:
    /// Something that can be asked for, and the level that brings it.
    struct Choice {
        int id;
        int unlock;
    };

    void Shuffle(std::vector<int>& values) {
        // Goes from the end and swaps each value with one at or before its place. The upper bound
        // of Int is exclusive, so i + 1 lets a value stay where it is.
        for (int i = int(values.size()) - 1; i > 0; --i) std::swap(values[i], values[random_.Int(0, i + 1)]);
    }

    /// Deals the unlocked choices in shuffled rounds, so that all come up about equally often. One that is new in this
    /// level leads each round, for its tutorial to come early.
    std::vector<int> Deal(const std::vector<Choice>& choices, int count) {
        std::vector<int> dealt;
        while (std::ssize(dealt) < count) {
            std::vector<int> fresh;
            std::vector<int> known;
            for (const Choice& choice : choices) {
                if (choice.unlock <= level_.id) (choice.unlock == level_.id ? fresh : known).push_back(choice.id);
            }
            // Without a choice a round would add nothing and the loop would never end.
            Require(!fresh.empty() || !known.empty(), "level {} has no room or no product to offer", level_.id);
            Shuffle(known);
            dealt.insert(dealt.end(), fresh.begin(), fresh.end());
            dealt.insert(dealt.end(), known.begin(), known.end());
        }
        // Cuts the last round short: seven guests and three rooms take three rounds, and the last
        // two of the nine are dropped.
        dealt.resize(count);
        return dealt;
    }

    std::vector<Choice> Rooms() const {
        std::vector<Choice> rooms;
        rooms.reserve(hotel_.rooms.size());
        for (const RoomData& room : hotel_.rooms) rooms.push_back({room.id, room.unlock});
        return rooms;
    }

    std::vector<Choice> Menu() const {
        std::vector<Choice> menu;
        for (const Product& product : curve_.products) {
            int unlock = 1;
            // A product waits for its latest ingredient: unlocks at 1 and 4 put it on the menu
            // from level 4. One without ingredients is there from level 1.
            for (const int id : product.ingredientIds) unlock = std::max(unlock, Need(hotel_.ingredients, id).unlock);
            menu.push_back({product.id, unlock});
        }
        return menu;
    }

    void AddGuests(int count) {
        Require(count > 0, "level {} has no guests", level_.id);
        std::vector<int> orderCounts(count);
        const int orders = int(std::lround(count * curve_.ordersPerGuest.At(pressure_)));
        // Spreads the orders as evenly as they go: 8 guests at 1.5 orders each make 12, so the
        // first four get 2 and the others 1. The shuffle then keeps the larger counts from always
        // falling to the earliest guests.
        for (int i = 0; i < orders; ++i) ++orderCounts[i % count];
        Shuffle(orderCounts);

        const std::vector<int> rooms = Deal(Rooms(), count);
        for (int i = 0; i < count; ++i) {
            CustomerData& guest = level_.customers.emplace_back();
            guest.appearDelay = i == 0 ? FIRST_GUEST_DELAY : GuestDelay();
            guest.roomId = rooms[i];
            guest.totalOrder = orderCounts[i];
        }
        // The order of these calls is part of the result, since each one that takes place shuffles
        // with the shared random source. A station that is absent or not open yet returns before
        // it draws.
        SendOn(curve_.afterCheckOut, &CustomerData::postOrder);
        SendOn(curve_.beforeCheckIn, &CustomerData::preCheckIn);
        SendOn(curve_.beforeOrders, &CustomerData::preOrder);
        SendOn(curve_.beforeCheckOut, &CustomerData::preCheckOut);
    }

    /// Picks the guests who make a side visit, and marks each with `visits`: 1 for each who goes, none before the
    /// station opens. In the level that opens it, one at least, and the first guest, for its tutorial to come early.
    void SendOn(const std::optional<Visit>& visit, int CustomerData::* visits) {
        if (!visit) return;
        const int opens = Need(hotel_.machines, visit->station).unlock;
        if (opens > level_.id) return;
        const int count = int(level_.customers.size());
        // With 10 guests and a share of 0.25 this rounds 2.5 up to 3. The limits keep a share
        // below 0 or above 1 from writing outside the list.
        int going = std::clamp(int(std::lround(count * visit->share.At(pressure_))), 0, count);
        if (opens == level_.id) going = std::max(going, 1);
        std::vector<int> goes(count);
        std::fill_n(goes.begin(), going, 1);
        Shuffle(goes);
        // Swaps the first guest with one who goes, so the number of visits stays the same. There
        // is one to find, because going was raised to at least 1 just above.
        if (opens == level_.id && goes[0] == 0) std::swap(goes[0], *std::ranges::find(goes, 1));
        for (int i = 0; i < count; ++i) level_.customers[i].*visits = goes[i];
    }

    int Visits(int CustomerData::* visits) const {
        int count = 0;
        for (const CustomerData& guest : level_.customers) count += guest.*visits;
        return count;
    }

    int GatePasses() const { return Visits(&CustomerData::preCheckIn); }

    int Rides() const { return Visits(&CustomerData::postOrder); }

    int GardenVisits() const { return Visits(&CustomerData::preOrder); }

    int StallVisits() const { return Visits(&CustomerData::preCheckOut); }

    float GuestDelay() {
        // Draws from 70 to 130 percent, both included. An interval of 8 seconds thus gives delays
        // from 5.5 to 10.5 after rounding to half seconds.
        const int percent = 100 + random_.Int(-DELAY_SPREAD, DELAY_SPREAD + 1);
        return float(RoundTo(curve_.guestInterval.At(pressure_) * percent / 100, 0.5));
    }

    int OrderCount() const {
        int count = 0;
        for (const CustomerData& guest : level_.customers) count += guest.totalOrder;
        return count;
    }

    void AddOrders() {
        const int largestGroup = curve_.ordersPerGroup.WholeAt(pressure_);
        int placesLeft = 0;
        // The number of orders is the sum over the guests, so AddGuests has to come first; the
        // groups themselves do not follow who orders what.
        for (const int productId : Deal(Menu(), OrderCount())) {
            if (placesLeft == 0) {
                level_.orders.emplace_back();
                // Draws a size from 1 to largestGroup, so the ramp must give at least 1. The last
                // group can stay smaller than its draw when the orders run out.
                placesLeft = random_.Int(1, largestGroup + 1);
            }
            level_.orders.back().orderIds.push_back(productId);
            --placesLeft;
        }
    }

    int TimeLimit() const {
        double seconds = curve_.closingSeconds.At(pressure_);
        for (const CustomerData& guest : level_.customers) seconds += guest.appearDelay;
        // A sum of 83 seconds becomes 85, and the result is held between 60 and 180. A limit from
        // the plan does not pass through here and is taken as it is.
        return std::clamp(int(RoundTo(seconds, 5)), SHORTEST_LEVEL, LONGEST_LEVEL);
    }

    /// An item's figure for a player who has made the recommended upgrades and no others.
    int Expected(int itemId, const std::vector<int>& perLevel) const {
        int itemLevel = 1;
        for (const UpgradeRecommend& entry : hotel_.Recommends()) {
            // The highest level recommended so far wins, whatever the order of the list. An item
            // without a recommendation stays at level 1.
            if (entry.levelId <= level_.id && entry.itemId == itemId) itemLevel = std::max(itemLevel, entry.itemLevel);
        }
        return EffectAt(perLevel, itemLevel);
    }

    int PossibleCoins() const {
        int coins = 0;
        for (const CustomerData& guest : level_.customers) {
            const RoomData& room = Need(hotel_.rooms, guest.roomId);
            // Each guest pays at both ends of the stay, by the level that the room is expected to
            // have.
            coins += Expected(room.id, room.checkInRewards) + Expected(room.id, room.checkoutReward);
        }
        for (const OrderData& group : level_.orders) {
            for (const int productId : group.orderIds) {
                for (const int id : Need(curve_.products, productId).ingredientIds) {
                    coins += Expected(id, Need(hotel_.ingredients, id).golds);
                }
            }
        }
        for (const auto& [visit, count] :
             {std::pair{&curve_.afterCheckOut, Rides()}, {&curve_.beforeOrders, GardenVisits()}}) {
            if (!*visit) continue;
            // Each visit pays for all the ingredients of the station, so three rides with one
            // ingredient worth 10 add 30.
            for (const int id : (*visit)->ingredientIds)
                coins += count * Expected(id, Need(hotel_.ingredients, id).golds);
        }
        // The gate and the stall price what they sell at their own level.
        for (const auto& [visit, count] :
             {std::pair{&curve_.beforeCheckIn, GatePasses()}, {&curve_.beforeCheckOut, StallVisits()}}) {
            if (!*visit) continue;
            // The station's id goes in where the ingredient's went above, so the station's
            // upgrades choose the entry from the ingredient's prices.
            for (const int id : (*visit)->ingredientIds)
                coins += count * Expected((*visit)->station, Need(hotel_.ingredients, id).golds);
        }
        return coins;
    }

    /// What flawless play would gain towards the objective.
    int PossibleGain() const {
        const int guests = int(level_.customers.size());
        if (level_.objectiveId == COINS) return PossibleCoins();
        // Ten guests with 15 orders and three rides can give 10 * 2 + 15 + 3 = 38 likes.
        return level_.objectiveId == LIKES
                   ? guests * DESK_VISITS + OrderCount() + Rides() + GatePasses() + GardenVisits() + StallVisits()
                   : guests;
    }

    int Goal() const {
        Require(level_.objectiveId < std::ssize(curve_.objectiveWeights), "objective {} has no weight",
                level_.objectiveId);
        const double weight = curve_.objectiveWeights[level_.objectiveId];
        // A share from the plan is used as it stands; only the ramp's share is multiplied by the
        // objective's weight.
        const double share = plan_.goalShare.value_or(curve_.goalShare.At(pressure_) * weight);
        // Coins go to the nearest 5: 212 possible coins at a share of 0.6 are 127.2, so the goal
        // is 125. The lower limit keeps a small level from having a goal of zero.
        return std::max(1, int(RoundTo(PossibleGain() * share, level_.objectiveId == COINS ? 5 : 1)));
    }

    // The maker only refers to the hotel and the curve, and plan_ points into the curve, so both
    // must outlive it. MakeLevel sees to that by using it within one call.
    const HotelData& hotel_;
    const Curve& curve_;
    const LevelPlan& plan_;
    double pressure_;
    RandomSource random_;
    LevelData level_;
};

}  // namespace

LevelData MakeLevel(const HotelData& hotel, const Curve& curve, int levelId) {
    return LevelMaker(hotel, curve, levelId).Make();
}

}  // namespace corvessa::levels
