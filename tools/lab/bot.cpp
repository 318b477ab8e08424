/*
 * Plays a level by tapping, one frame at a time. PlayLevel alternates a step of the driver with
 * Bot::Act, which builds a Sight of the current frame, reports an outcome if there is one, and
 * otherwise taps at most once. A running tutorial decides the tap first; without one, the targets
 * come from Wishes, or from Anything for a random bot. What must last between frames lives in the
 * Bot: when each cue was first seen, when the last tap was made, and the SceneThings that spare it
 * a search of the scene every frame.
 */
#include "lab/bot.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/graphics/camera.h"
#include "engine/input/pointer_handler.h"
#include "engine/runtime/roster.h"
#include "engine/runtime/scenes.h"
#include "engine/world/nav_agent.h"
#include "flow/game_controller.h"
#include "flow/level/second_chance_state.h"
#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_target.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/line_station.h"
#include "simulation/stations/producers.h"
#include "simulation/stations/rest_room.h"
#include "simulation/stations/souvenir_stall.h"
#include "simulation/stations/supply_stations.h"
#include "simulation/stations/water_stations.h"

namespace corvessa {

/// The rooms and stations of a scene, which stay for as long as it is open.
struct SceneThings {
    Ref<Object> scene;
    std::vector<Ref<RestRoom>> rooms;
    std::vector<Ref<MachineBase>> stations;

    // Searches the scene only when another one has become active, and empties both lists first so
    // that nothing of the former scene stays in them. Things added to a scene after this search
    // are not found until the scene changes.
    void Of(Object& active) {
        if (scene.get() == &active) return;
        scene = active;
        rooms.clear();
        stations.clear();
        for (RestRoom* room : active.GetAllInChildren<RestRoom>()) rooms.emplace_back(room);
        for (MachineBase* station : active.GetAllInChildren<MachineBase>()) {
            // A room that turns up among the machines is left out, as it is already in `rooms`;
            // otherwise it would be treated as a station as well.
            if (!dynamic_cast<RestRoom*>(station)) stations.emplace_back(station);
        }
    }
};

namespace {

/// Something to tap: what it is, for the reaction time, and where it is drawn.
struct Target {
    // Also the key under which Bot keeps the time of first sight and counts taps, so targets with
    // the same cue share both.
    std::string cue;
    Vec2 world;
};

/// The hotel as the bot sees it in one frame.
class Sight {
public:
    // Takes plain pointers out of the refs, skipping those that are null or whose object is
    // inactive. They are meant for the present frame only, which is why Act builds a new Sight
    // each time. `clerk` stays null without a factory, so Ready must be true before Wishes or
    // Anything is called.
    explicit Sight(SceneThings& things) {
        game = GameController::Find().get();
        factory = CustomerFactory::Find().get();
        clerk = factory ? factory->clerkCharacter.get() : nullptr;
        things.Of(Scenes::Instance().Active());
        for (const auto& room : things.rooms) {
            if (room && room->object().active()) rooms.push_back(room.get());
        }
        for (const auto& station : things.stations) {
            if (station && station->object().active()) stations.push_back(station.get());
        }
    }

    bool Ready() const { return game && factory && clerk; }

    /// The clerk has nothing left to do of what it was told.
    bool ClerkIdle() const {
        // The list may hold null entries; these count as done, so it need not be empty for the
        // clerk to be idle.
        if (std::ranges::any_of(clerk->commands, [](const auto& step) { return step != nullptr; })) return false;
        if (const auto* agent = clerk->object().Get<NavAgent>(); agent && agent->HasPath()) return false;
        // An active command holds the clerk up only if it is a WorkCommand whose machine has not
        // finished. Another kind of command, or one without a machine, counts as done once the
        // path is walked.
        if (auto* work = dynamic_cast<WorkCommand*>(clerk->activeCommand.get()))
            return !work->machine || work->machine->isWorkDone;
        return true;
    }

    /// The station that hands over `item`, and what it needs brought first (0 for nothing).
    std::pair<MachineBase*, int> MakerOf(int item) const {
        // The first match in scene order wins. Locked stations are passed over, except for a
        // TakeAwayMachine, which is judged by the item of its production machine whatever its own
        // lock says.
        for (MachineBase* station : stations) {
            if (!station->isMachineUnlocked && !dynamic_cast<TakeAwayMachine*>(station)) continue;
            if (auto* oven = dynamic_cast<KebabMachine*>(station); oven && oven->itemId == item) return {oven, 0};
            if (auto* topping = dynamic_cast<ToppingMachine*>(station); topping && topping->itemId == item) {
                return {topping, topping->conditionItemId};
            }
            if (auto* cheese = dynamic_cast<CheeseMachine*>(station)) {
                for (std::size_t i = 0; i < cheese->itemId.size(); ++i) {
                    // The two lists are matched by index: the item at index 1 needs the condition
                    // item at index 1. An item with no partner in the second list is not offered.
                    if (cheese->itemId[i] == item && i < cheese->conditionItemId.size()) {
                        return {cheese, cheese->conditionItemId[i]};
                    }
                }
            }
            if (auto* drinks = dynamic_cast<WaterMachine*>(station); drinks && drinks->itemId == item)
                return {drinks, 0};
            if (auto* supply = dynamic_cast<CleanRoom*>(station); supply && supply->itemId == item) return {supply, 0};
            if (auto* pickup = dynamic_cast<TakeAwayMachine*>(station);
                pickup && pickup->productionMachine && pickup->productionMachine->GetItemId() == item) {
                return {pickup, 0};
            }
        }
        // No station gives the item; callers test the pointer before they use it.
        return {nullptr, 0};
    }

    /// Whether the station has what it gives out ready, as its look shows.
    static bool HasReady(MachineBase& station) {
        if (auto* drinks = dynamic_cast<WaterMachine*>(&station)) return !drinks->activeFoods.empty();
        if (auto* pickup = dynamic_cast<TakeAwayMachine*>(&station)) {
            return pickup->productionMachine && pickup->productionMachine->HasFood();
        }
        // Only the two kinds above can be found empty; any other station counts as ready.
        return true;
    }

    GameController* game = nullptr;
    CustomerFactory* factory = nullptr;
    AssistantCharacter* clerk = nullptr;
    std::vector<RestRoom*> rooms;
    std::vector<MachineBase*> stations;
};

Vec2 TapPoint(const MachineBase& station) {
    return station.object().WorldPosition() + Vec2{0, 0.6f};
}

/// The middle of where a room is drawn, which answers to a tap.
Vec2 RoomMiddle(const RestRoom& room) {
    // Uses the centre of the room's touch area, carried into the world by the room's transform, or
    // the room's own origin when it has no Selectable.
    const auto* touch = room.object().Get<Selectable>();
    return room.object().WorldTransform()(touch ? touch->area.Center() : Vec2{0});
}

// `otherwise` serves for an empty line or a head that is gone. Wishes asks HeadWaits first, so
// there the guest's own position is used.
Vec2 HeadOf(const std::vector<Ref<CustomerController>>& waiting, Vec2 otherwise) {
    return !waiting.empty() && waiting.front() ? waiting.front()->object().WorldPosition() : otherwise;
}

bool HeadWaits(const std::vector<Ref<CustomerController>>& waiting) {
    return !waiting.empty() && waiting.front() && waiting.front()->activeProp;
}

/// What a good player would tap next, most pressing first.
std::vector<Target> Wishes(const Sight& sight) {
    // The order of the pushes is the order of priority, because Act takes the first wish that has
    // been in sight long enough. Each cue names the thing and, where it matters, the item, so that
    // a room's new order counts as something new to react to.
    std::vector<Target> wishes;
    CustomerFactory& factory = *sight.factory;
    AssistantCharacter& clerk = *sight.clerk;

    if (HeadWaits(factory.waitingOutCustomers)) {
        wishes.push_back({"checkout", HeadOf(factory.waitingOutCustomers, factory.targetOutPos) + Vec2{0, 0.4f}});
    }
    RestRoom* freeRoom = nullptr;
    if (HeadWaits(factory.waitingCustomers)) {
        const int asked = factory.waitingCustomers.front()->customerData.roomId;
        for (RestRoom* room : sight.rooms) {
            // Takes the first idle room, then gives it up for the one the guest asked for if that
            // is idle too. With rooms 3, 5 and 7 idle and 5 asked for, 3 is taken, 5 replaces it,
            // and 7 changes nothing; if 5 is not idle, 3 stays.
            if (room->state == RoomState::Idle && (!freeRoom || room->id == asked)) freeRoom = room;
        }
        // While the room effect is on, the tap goes to the room itself; otherwise it goes to the
        // guest at the head of the line. With no idle room there is no wish at all for the waiting
        // guest.
        if (freeRoom && factory.isRoomEffectActive) {
            wishes.push_back({fmt::format("seat{}", freeRoom->id), RoomMiddle(*freeRoom)});
        } else if (freeRoom) {
            wishes.push_back({"checkin", HeadOf(factory.waitingCustomers, factory.targetPos) + Vec2{0, 0.4f}});
        }
    }
    // The wishes above do not wait for the clerk. Those below give it work, so they are offered
    // only once it has finished what it was told.
    if (!sight.ClerkIdle()) return wishes;

    // Orders, the longest waiting first.
    std::vector<RestRoom*> ordering;
    for (RestRoom* room : sight.rooms) {
        if (room->state == RoomState::Occupied && room->currentActiveOrder > 0) ordering.push_back(room);
    }
    // Sorts by descending time, so an order that has waited 12 comes before one that has waited 5.
    // The serving and the making below both follow this order.
    std::ranges::sort(ordering, [](RestRoom* a, RestRoom* b) { return a->timeEslapse > b->timeEslapse; });
    for (RestRoom* room : ordering) {
        if (clerk.HaveItem(room->currentActiveOrder)) {
            wishes.push_back(
                {fmt::format("serve{}:{}", room->id, room->currentActiveOrder), room->TargetPoint() + Vec2{0, 0.3f}});
        }
    }
    for (RestRoom* room : sight.rooms) {
        if (room->state == RoomState::Dirt && clerk.HaveItem(room->cleanItemId)) {
            wishes.push_back({fmt::format("clean{}", room->id), room->TargetPoint() + Vec2{0, 0.3f}});
        }
    }
    // Line stations whose head waits.
    for (MachineBase* station : sight.stations) {
        auto* line = dynamic_cast<LineStation*>(station);
        if (!line || !line->isMachineUnlocked || line->queueCustomers.empty()) continue;
        // A stall that has run out is not tapped for its guests. It is restocked if the clerk
        // holds the souvenir, or the souvenir is fetched if a hand is free; failing both, the
        // stall gives no wish.
        if (auto* stall = dynamic_cast<SouvenirStall*>(line); stall && stall->itemLeft <= 0) {
            const int souvenir = stall->refiller ? stall->refiller->itemId : 0;
            if (clerk.HaveItem(souvenir)) {
                wishes.push_back({fmt::format("restock{}", line->id), TapPoint(*line)});
            } else if (const auto [maker, input] = sight.MakerOf(souvenir); maker && clerk.CanHoldItem()) {
                wishes.push_back({fmt::format("fetch{}", souvenir), TapPoint(*maker)});
            }
            continue;
        }
        wishes.push_back({fmt::format("line{}", line->id), TapPoint(*line)});
    }
    // What the orders need, and the cleaning kit.
    for (RestRoom* room : ordering) {
        const int item = room->currentActiveOrder;
        // An item already in hand was dealt with by the serving wishes above, and a new one needs
        // a free hand.
        if (clerk.HaveItem(item) || !clerk.CanHoldItem()) continue;
        const auto [maker, input] = sight.MakerOf(item);
        if (!maker) continue;
        // What is brought to the maker first is fetched the same way, from its own maker.
        const int wanted = input && !clerk.HaveItem(input) ? input : item;
        // Goes back one step at most. Say item 30 needs item 20 brought first: without 20 in hand,
        // `wanted` is 20 and `from` is the maker of 20; with 20 in hand, `wanted` is 30 and `from`
        // is the maker of 30. If nothing makes the input, the order is passed over.
        MachineBase* from = wanted == item ? maker : sight.MakerOf(input).first;
        if (!from) continue;
        if (Sight::HasReady(*from)) {
            wishes.push_back({fmt::format("make{}", wanted), TapPoint(*from)});
        } else if (auto* pickup = dynamic_cast<TakeAwayMachine*>(from); pickup && pickup->productionMachineGO) {
            // An empty stock is made first, at the station behind the pickup point.
            if (auto* stock = pickup->productionMachineGO->Get<WaterManualMachine>();
                stock && stock->CanProcessWork(0)) {
                wishes.push_back({fmt::format("stock{}", wanted), TapPoint(*stock)});
            }
        }
    }
    for (RestRoom* room : sight.rooms) {
        if (room->state != RoomState::Dirt || clerk.HaveItem(room->cleanItemId) || !clerk.CanHoldItem()) continue;
        if (const auto [maker, input] = sight.MakerOf(room->cleanItemId); maker) {
            wishes.push_back({"fetchKit", TapPoint(*maker)});
        }
        // Ends the loop at the first dirty room that still needs its kit, whether or not a maker
        // was found, so at most one kit is wished for in a frame. The cue carries no room id, so
        // the reaction time runs on if another room becomes the first.
        break;
    }
    // Both hands full of what nobody wants: throw one away, unless the level forbids it.
    if (!clerk.CanHoldItem() && wishes.empty() && sight.game->currentLevel &&
        std::ranges::find(sight.game->currentLevel->conditions, 1) == sight.game->currentLevel->conditions.end()) {
        if (Object* slot = Scenes::Instance().Active().Find("LeftHand"))
            wishes.push_back({"throw", slot->WorldPosition()});
    }
    return wishes;
}

/// Everything that answers to a tap, for a bot that taps at random.
std::vector<Target> Anything(const Sight& sight) {
    std::vector<Target> all;
    all.reserve(sight.stations.size() + sight.rooms.size() + 3);
    for (MachineBase* station : sight.stations) all.push_back({"station", TapPoint(*station)});
    for (RestRoom* room : sight.rooms) all.push_back({"room", RoomMiddle(*room)});
    // The two line positions are added whether or not a guest stands there, so the list is never
    // empty and a random bot also makes useless taps.
    all.push_back({"checkin", sight.factory->targetPos + Vec2{-0.5f, 0.4f}});
    all.push_back({"checkout", sight.factory->targetOutPos + Vec2{0.5f, 0.4f}});
    for (const char* hand : {"LeftHand", "RightHand"}) {
        if (Object* slot = Scenes::Instance().Active().Find(hand)) all.push_back({"hand", slot->WorldPosition()});
    }
    return all;
}

/// While a tutorial runs, the bot does what it asks and nothing else: where its hand points, or its dialog's button,
/// or anywhere on its dialog. Null while it asks for nothing, or when no tutorial runs.
std::optional<std::optional<Vec2>> TutorialWish() {
    const std::vector<TutorialRoot*> tutorials = Roster<TutorialRoot>::Members();
    // The two levels of optional differ in meaning. An empty outer one says that no tutorial runs,
    // and Act goes on to its own wishes; a set outer one with an empty inner one says that a
    // tutorial runs but wants no tap now, and Act must leave the level alone.
    if (tutorials.empty()) return std::nullopt;
    for (TutorialRoot* tutorial : tutorials) {
        Object* step = tutorial->CurrentStep();
        if (!step) continue;
        // An active button comes before the step's tap areas; an inactive one is ignored and the
        // areas are tried.
        if (Object* button = step->Find("Panel/Window/Body/Continue"); button && button->active())
            return std::optional<Vec2>{button->WorldPosition()};
        for (TutorialTapArea* area : step->GetAllInChildren<TutorialTapArea>()) {
            if (!area->running()) continue;
            if (area->target.IsAnywhere()) return std::optional<Vec2>{area->object().WorldPosition()};
            // An area that has no spot at present is passed over for the next one.
            if (area->Spot()) return std::optional<Vec2>{area->Spot()->point};
        }
    }
    return std::optional<Vec2>{};
}

}  // namespace

Bot::Bot(BotStyle style)
    : style_(style),
      random_(style.seed),
      nextGap_(style.secondsBetweenTaps),
      things_(std::make_shared<SceneThings>()) {}

// Draws the next pause once per tap, not per frame. With a pause of 0.333 s and a jitter of 0.1 s
// it lies between 0.333 and 0.433 s. Without jitter nothing is drawn, so the random source then
// serves only the choice of targets.
void Bot::Tapped(double now) {
    lastTap_ = now;
    nextGap_ = style_.secondsBetweenTaps;
    if (style_.jitterSeconds > 0) nextGap_ += double(random_.Float(0, float(style_.jitterSeconds)));
}

// The order of the checks matters: an outcome ends the play before any tap, a tutorial comes
// before the bot's own wishes, and the idle style is tested after the tutorial so that an idle bot
// still answers it.
std::string Bot::Act(Driver& driver) {
    const Sight sight(*things_);
    if (!sight.Ready()) return {};
    if (sight.game->waitForSecondChance) {
        // A panel that is already closing has had its answer.
        const SecondChanceState* offer = FindOfType<SecondChanceState>();
        // The empty answer lets a caller that has just closed the panel call PlayLevel again
        // without getting the same offer back.
        return offer && offer->AwaitsChoice() ? "secondChance" : "";
    }
    if (sight.game->HasEnded()) {
        if (driver.IsShown("WinState")) return "won";
        if (driver.IsShown("LoseState")) return "lost";
        // The level has ended but neither closing state is shown yet; the next frame asks again.
        return {};
    }
    const double now = Time::RealNow();
    if (const auto tutorial = TutorialWish()) {
        // Forgets the cues, so that after the tutorial each thing needs its full reaction time
        // anew.
        firstSeen_.clear();
        if (!*tutorial) {
            tutorialSeen_ = -1;
            return {};
        }
        if (tutorialSeen_ < 0) tutorialSeen_ = now;
        // Both waits must be over. A wish that appears at 10.0 with a reaction of 0.4 s is tapped
        // no sooner than 10.4, and later still if the pause since the last tap runs longer.
        if (now - tutorialSeen_ < style_.reactionSeconds || now - lastTap_ < nextGap_) return {};
        driver.Tap(View::Current().WorldToScreen()(**tutorial));
        Tapped(now);
        // Makes the next wish wait its full reaction time, even if it points at the same place.
        tutorialSeen_ = -1;
        ++taps_;
        ++tapsByCue_["tutorial"];
        return {};
    }
    if (style_.idle) return {};
    const std::vector<Target> wishes = style_.random ? Anything(sight) : Wishes(sight);
    std::map<std::string, double> stillSeen;
    // A cue keeps its time only while it is there in every frame looked at. Seen at 5.0 and still
    // there at 5.4, it is due with a reaction of 0.4 s; if it is missing in one frame and back at
    // 5.3, it is due at 5.7.
    for (const Target& wish : wishes) stillSeen[wish.cue] = firstSeen_.contains(wish.cue) ? firstSeen_[wish.cue] : now;
    firstSeen_ = std::move(stillSeen);
    // Comes after the times are updated, so reaction time runs on during the pause between taps.
    if (now - lastTap_ < nextGap_ || wishes.empty()) return {};
    const Target* chosen = nullptr;
    if (style_.random) {
        // A random bot keeps to the pause between taps but not to the reaction time.
        chosen = &wishes[std::size_t(random_.Int(0, int(wishes.size())))];
    } else {
        for (const Target& wish : wishes) {
            // A pressing wish that is still too new does not block the rest: with a checkout seen
            // for 0.1 s and a line for 0.5 s, the line is tapped.
            if (now - firstSeen_[wish.cue] >= style_.reactionSeconds) {
                chosen = &wish;
                break;
            }
        }
    }
    if (!chosen) return {};
    // Targets are in world coordinates and the driver taps the screen, so the current view
    // converts the point at the moment of the tap.
    driver.Tap(View::Current().WorldToScreen()(chosen->world));
    Tapped(now);
    ++taps_;
    ++tapsByCue_[chosen->cue];
    return {};
}

// Uses a new Bot on each call, so reaction times and tap counts start from nothing; a caller that
// plays on after an interruption has to add the results up itself. The limit is in virtual seconds
// and is checked before each step.
BotResult PlayLevel(Driver& driver, const BotStyle& style, double limitSeconds) {
    BotResult result;
    Bot bot(style);
    const double start = Time::RealNow();
    while (result.outcome.empty() && Time::RealNow() - start < limitSeconds) {
        driver.Step();
        result.outcome = bot.Act(driver);
    }
    if (result.outcome.empty()) result.outcome = "unfinished";
    result.taps = bot.taps();
    result.tapsByCue = bot.tapsByCue();
    result.virtualSeconds = Time::RealNow() - start;
    return result;
}

}  // namespace corvessa
