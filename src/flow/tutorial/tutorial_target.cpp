/*
 * Turns the name of a tutorial target into a place in the running scene: the thing to tap, the
 * hole that leaves it visible and the point to aim at. Apart from named objects, a lookup goes
 * through a fresh `Hotel` snapshot, so the answer follows the clerk's hands, the queues and the
 * rooms as they change. The tap area, the pointer, the shade and the speech all ask
 * `FindTutorialSpot`, which keeps them in agreement when they share a target. No spot means that
 * the target is not due yet, and each of them has its own look for that. The tap area also moves
 * its listener along with the spot.
 */
#include "flow/tutorial/tutorial_target.h"

#include <algorithm>
#include <array>

#include "engine/runtime/scenes.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/producers.h"
#include "simulation/stations/rest_room.h"
#include "simulation/stations/supply_stations.h"
#include "simulation/stations/water_stations.h"

namespace corvessa {
namespace {

/// Where a guest is tapped and pointed at, from the point between its feet.
constexpr Vec2 GUEST_MIDDLE{0, 0.8f}, GUEST_SIZE{1.3f, 1.9f};

/// Where its finger reaches it, in the world.
std::optional<Rect> TouchRect(const Object& thing) {
    // The touch area comes first, since it is what takes the finger; the box and then the drawn
    // bounds stand in for things without one.
    if (const auto* touch = thing.Get<Selectable>()) return thing.WorldTransform().Bounds(touch->area);
    if (thing.box) return thing.WorldTransform().Bounds(thing.box->rect());
    if (thing.visual) return thing.WorldTransform().Bounds(thing.visual->Bounds());
    return std::nullopt;
}

std::optional<TutorialSpot> SpotOn(Object& thing) {
    const auto rect = TouchRect(thing);
    if (!rect) return std::nullopt;
    return TutorialSpot{thing, *rect, rect->Center()};
}

/// The hotel as the tutorials see it.
struct Hotel {
    // Raw pointers, good for a single lookup: the snapshot is not to be kept, as objects may be
    // destroyed or switched off later.
    CustomerFactory* factory = nullptr;
    AssistantCharacter* clerk = nullptr;
    std::vector<RestRoom*> rooms;
    std::vector<MachineBase*> stations;

    static std::optional<Hotel> Open() {
        Hotel hotel;
        hotel.factory = CustomerFactory::Find().get();
        hotel.clerk = hotel.factory ? hotel.factory->clerkCharacter.get() : nullptr;
        // The other methods use `factory` and `clerk` without a null check and rely on this
        // return.
        if (!hotel.clerk) return std::nullopt;
        for (RestRoom* room : Scenes::Instance().Active().GetAllInChildren<RestRoom>()) {
            if (room->object().active()) hotel.rooms.push_back(room);
        }
        for (MachineBase* station : Scenes::Instance().Active().GetAllInChildren<MachineBase>()) {
            // Rest rooms are left out, so that neither `Station` nor `MakerOf` can answer with
            // one.
            if (station->object().active() && !dynamic_cast<RestRoom*>(station)) hotel.stations.push_back(station);
        }
        return hotel;
    }

    /// The station that hands over `item`, and what has to be brought to it first (0 for nothing).
    std::pair<MachineBase*, int> MakerOf(int item) const {
        for (MachineBase* station : stations) {
            // A locked station cannot be the answer, except a take-away machine, which is judged
            // by its production machine below.
            if (!station->isMachineUnlocked && !dynamic_cast<TakeAwayMachine*>(station)) continue;
            if (auto* oven = dynamic_cast<KebabMachine*>(station); oven && oven->itemId == item) return {oven, 0};
            if (auto* topping = dynamic_cast<ToppingMachine*>(station); topping && topping->itemId == item)
                return {topping, topping->conditionItemId};
            if (auto* cheese = dynamic_cast<CheeseMachine*>(station)) {
                // The two lists run in parallel, and the shorter one sets the end. With items {7,
                // 8} and conditions {3, 4}, asking for 8 gives this machine and 4 as what it needs
                // first.
                for (std::size_t i = 0; i < cheese->itemId.size() && i < cheese->conditionItemId.size(); ++i) {
                    if (cheese->itemId[i] == item) return {cheese, cheese->conditionItemId[i]};
                }
            }
            if (auto* stock = dynamic_cast<StockMachine*>(station); stock && stock->itemId == item) return {stock, 0};
            if (auto* supply = dynamic_cast<CleanRoom*>(station); supply && supply->itemId == item) return {supply, 0};
            if (auto* pickup = dynamic_cast<TakeAwayMachine*>(station);
                pickup && pickup->productionMachine && pickup->productionMachine->GetItemId() == item) {
                return {pickup, 0};
            }
        }
        return {nullptr, 0};
    }

    /// What the clerk should tap next to make `item`: its maker, or the maker of what that needs brought.
    MachineBase* NextMakerOf(int item) const {
        // Looks one step back only. If item 8 needs 4 and the clerk lacks 4, the answer is the
        // maker of 4, or null if there is none; once 4 is in hand, it is the maker of 8.
        const auto [maker, input] = MakerOf(item);
        if (maker && input && !clerk->HaveItem(input)) return MakerOf(input).first;
        return maker;
    }

    // Only the front guest counts, and only while its `activeProp` is set too; an empty line or a
    // front guest that is gone gives false.
    static bool HeadWaits(const std::vector<Ref<CustomerController>>& line, CustomerState state) {
        return !line.empty() && line.front() && line.front()->state == state && line.front()->activeProp;
    }

    std::optional<TutorialSpot> LineHead(bool in) const {
        const auto& line = in ? factory->waitingCustomers : factory->waitingOutCustomers;
        if (!HeadWaits(line, in ? CustomerState::PreCheckIn : CustomerState::PreCheckOut)) return std::nullopt;
        const Vec2 guest = line.front()->object().WorldPosition();
        Rect hole = Rect::Around(guest + GUEST_MIDDLE, GUEST_SIZE);
        Object* touch = Scenes::Instance().Active().Find(in ? "CheckInLine" : "CheckOutLine");
        if (touch) {
            // Cut down to the line's own touch area, so that the hole does not open where a tap
            // would miss the line. If the line's object is not found, the spot has no thing, and
            // `Covers` then leaves no hole.
            if (const auto lineRect = TouchRect(*touch)) hole = hole.Intersection(*lineRect);
        }
        return TutorialSpot{touch, hole, guest + GUEST_MIDDLE};
    }

    std::optional<TutorialSpot> FreeRoom() const {
        if (!factory->isRoomEffectActive || !HeadWaits(factory->waitingCustomers, CustomerState::PreCheckIn))
            return std::nullopt;
        const int asked = factory->waitingCustomers.front()->customerData.roomId;
        RestRoom* chosen = nullptr;
        for (RestRoom* room : rooms) {
            // The first free room is a fallback that the room asked for replaces. With 1010, 1011
            // and 1012 free and 1011 asked for, 1010 is chosen first, then 1011, and 1012 no
            // longer changes it.
            if (room->IsFree() && (!chosen || room->id == asked)) chosen = room;
        }
        return chosen ? SpotOn(chosen->object()) : std::nullopt;
    }

    RestRoom* Ordering(int order, bool held) const {
        for (RestRoom* room : rooms) {
            const int wanted = room->currentActiveOrder;
            // An `order` of 0 accepts whatever a room wants, while a room without an order is
            // passed over.
            if (room->state != RoomState::Occupied || wanted <= 0 || (order != 0 && wanted != order)) continue;
            // `held` splits the rooms in two: false finds an order still to be fetched, true one
            // that can be served now.
            if (clerk->HaveItem(wanted) == held) return room;
        }
        return nullptr;
    }

    std::optional<TutorialSpot> Maker(int order) const {
        // A clerk who cannot take another item has no use for a maker, so the step waits until a
        // hand is free.
        if (!clerk->CanHoldItem()) return std::nullopt;
        RestRoom* room = Ordering(order, false);
        MachineBase* maker = room ? NextMakerOf(room->currentActiveOrder) : nullptr;
        return maker ? SpotOn(maker->object()) : std::nullopt;
    }

    std::optional<TutorialSpot> DirtyRoom(bool withKit) const {
        for (RestRoom* room : rooms) {
            // With `withKit` the room itself is the spot, provided its cleaning item is in hand.
            // Without it, the first dirty room whose item is missing leads to the station that
            // supplies that item.
            if (room->state != RoomState::Dirt || clerk->HaveItem(room->cleanItemId) != withKit) continue;
            if (withKit) return SpotOn(room->object());
            if (!clerk->CanHoldItem()) return std::nullopt;
            MachineBase* supply = MakerOf(room->cleanItemId).first;
            return supply ? SpotOn(supply->object()) : std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<TutorialSpot> Station(int id) const {
        for (MachineBase* station : stations) {
            if (station->id == id && station->isMachineUnlocked) return SpotOn(station->object());
        }
        return std::nullopt;
    }
};

std::optional<TutorialSpot> ShownObject(std::string_view name) {
    Object* found = FindObject(name);
    return found ? SpotOn(*found) : std::nullopt;
}

}  // namespace

std::optional<TutorialSpot> FindTutorialSpot(const TutorialTarget& target) {
    if (target.IsAnywhere()) return std::nullopt;
    // Handled before the hotel is opened, so a named object can be found in a scene that has no
    // customer factory or clerk.
    if (target.at == "object") return ShownObject(target.name);
    const auto hotel = Hotel::Open();
    // A `holding` of 0 sets no condition; otherwise there is no spot until the clerk carries that
    // item.
    if (!hotel || (target.holding != 0 && !hotel->clerk->HaveItem(target.holding))) return std::nullopt;
    if (target.at == "checkIn") return hotel->LineHead(true);
    if (target.at == "checkOut") return hotel->LineHead(false);
    if (target.at == "room") return hotel->FreeRoom();
    if (target.at == "maker") return hotel->Maker(target.id);
    if (target.at == "serve") {
        RestRoom* room = hotel->Ordering(target.id, true);
        return room ? SpotOn(room->object()) : std::nullopt;
    }
    if (target.at == "supply") return hotel->DirtyRoom(false);
    if (target.at == "dirtyRoom") return hotel->DirtyRoom(true);
    if (target.at == "station") return hotel->Station(target.id);
    return std::nullopt;
}

bool IsTutorialTargetMet(const TutorialTarget& target) {
    const auto hotel = Hotel::Open();
    if (!hotel) return false;
    // Picking up the item makes the "supply" or "maker" spot vanish, so having it in hand is what
    // shows that the step is done. Other targets answer false and need the tap itself.
    if (target.at == "supply") return hotel->DirtyRoom(true).has_value();
    if (target.at == "maker") return hotel->Ordering(target.id, true) != nullptr;
    return false;
}

// The tap area

bool TutorialTapArea::Covers(Vec2 point) const {
    if (target.IsAnywhere()) return true;
    // With a cover there is no hole for the finger: the cover, above this, takes the taps there.
    return blocksOthers && (cover || !(spot && spot->thing && hole.Contains(point)));
}

void TutorialTapArea::OnPointerClick(const Pointer& /*pointer*/) {
    // For other targets this click fell outside the hole; it is swallowed here, and the step goes
    // on waiting.
    if (target.IsAnywhere()) onTap();
}

void TutorialTapArea::OnEnable() {
    // Done at once, so that the hole and the listener are in place before the first late update.
    Follow();
}

void TutorialTapArea::OnDisable() {
    // The hooked thing can outlive this area, and its taps must not reach `onTap` of a step that
    // is gone.
    Hook(nullptr);
}

void TutorialTapArea::OnLateUpdate() {
    Follow();
}

void TutorialTapArea::Follow() {
    // Looked up anew each time, since the target may move, vanish or pass to another thing, such
    // as the next guest in line.
    spot = target.IsAnywhere() ? std::nullopt : FindTutorialSpot(target);
    if (cover) cover->object().SetActive(spot.has_value());
    if (!spot) return Hook(nullptr);
    // Spots are in world space, while the hole is kept in this object's own space, where the cover
    // is placed as well.
    hole = object().WorldTransform().Inverse().Bounds(spot->hole);
    // Without a cover the finger reaches the thing, so the listener goes there; with one, the
    // cover takes the tap and is hooked instead.
    if (!cover) return Hook(spot->thing.get());
    Box& place = Box::Of(cover->object());
    place.floating = true;
    place.Sized(hole.Size().x, hole.Size().y).CenteredOn(Anchor::CENTER, hole.Center());
    Hook(&cover->object());
}

void TutorialTapArea::Hook(Object* thing) {
    // `Follow` calls this at every late update; returning early for the same thing keeps listeners
    // from piling up.
    if (hooked.get() == thing) return;
    if (hooked) {
        if (auto* touch = hooked->Get<Selectable>()) touch->onSelect.Remove(*this);
        if (auto* button = hooked->Get<Button>()) button->onClick.Remove(*this);
    }
    hooked = thing;
    if (!thing) return;
    // Only one of the two is used, so a thing with both a `Selectable` and a `Button` does not
    // report one tap twice.
    if (auto* touch = thing->Get<Selectable>()) {
        touch->onSelect.Add(*this, [this](const Pointer&) { onTap(); });
    } else if (auto* button = thing->Get<Button>()) {
        button->onClick.Add(*this, [this] { onTap(); });
    }
}

// The pointer

void TutorialPointer::Follow() {
    const auto spot = FindTutorialSpot(target);
    // Without a spot only `look` is hidden, and the pointer stays at its last position.
    if (look) look->SetActive(spot.has_value());
    if (spot) object().SetWorldPosition(spot->point);
}

// The shade

void TutorialShade::OnLateUpdate() {
    constexpr float PADDING = 10, BORDER = 40;
    const Rect screen = object().box ? object().box->rect() : Rect{};
    const auto spot = FindTutorialSpot(target);
    const bool holed = spot.has_value();
    // Negative insets enlarge the rectangle: first by the padding that keeps the target's edges
    // clear, then by the border that the frame fills.
    const Rect hole = holed ? object().WorldTransform().Inverse().Bounds(spot->hole).Inset(Insets{-PADDING}) : Rect{};
    const Rect outer = hole.Inset(Insets{-BORDER});
    const auto place = [](Object* piece, const Rect& rect) {
        if (!piece) return;
        // An empty rectangle switches the piece off, which is how callers hide the ones they do
        // not need.
        const bool shown = !rect.Empty();
        piece->SetActive(shown);
        if (shown) Box::Of(*piece).Sized(rect.Size().x, rect.Size().y).CenteredOn(Anchor::CENTER, rect.Center());
    };
    // With nothing to point at, the first piece darkens the whole screen alone, and the others and
    // the frame are hidden.
    if (!holed) {
        place(pieces.empty() ? nullptr : pieces[0].get(), screen);
        for (std::size_t i = 1; i < pieces.size(); ++i) place(pieces[i].get(), {});
        place(frame.get(), {});
        return;
    }
    // Above, below, left and right of the framed hole. The first two span the full width and the
    // sides only the height between them, so the pieces do not overlap. For a screen from (-500,
    // -300) to (500, 300) and an outer from (-100, -50) to (100, 50), the left piece runs from
    // (-500, -50) to (-100, 50).
    const std::array<Rect, 4> around = {
        Rect{{screen.min.x, outer.max.y}, screen.max},
        Rect{screen.min, {screen.max.x, outer.min.y}},
        Rect{{screen.min.x, outer.min.y}, {outer.min.x, outer.max.y}},
        Rect{{outer.max.x, outer.min.y}, {screen.max.x, outer.max.y}},
    };
    for (std::size_t i = 0; i < pieces.size() && i < around.size(); ++i) place(pieces[i].get(), around[i]);
    place(frame.get(), outer);
}

// The speech

void SpeechPlacement::Place() {
    Object* parent = object().parent();
    if (!parent || !object().box) return;
    auto spot = FindTutorialSpot(pointed);
    // When `pointed` gives no spot, the speech keeps clear of what the player has to tap instead.
    if (!spot && area) spot = area->Spot();
    Box& box = *object().box;
    if (!spot) {
        box.At(Anchor::BOTTOM, {0, 24});
        return;
    }
    const Vec2 at = parent->WorldTransform().Inverse()(spot->point);
    // The speech goes to the corner opposite the spot so as not to hide it. A spot at (-200, -100)
    // is low and left, which gives the anchor (1, 1) and the offset (-24, -96); one at exactly (0,
    // 0) counts as neither and gives (0, 0) with (24, 24).
    const bool low = at.y < 0, left = at.x < 0;
    const Vec2 anchor{left ? 1.f : 0.f, low ? 1.f : 0.f};
    box.At(anchor, {left ? -24.f : 24.f, low ? -96.f : 24.f});
}

}  // namespace corvessa
