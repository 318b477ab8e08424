/*
 * Turns the entries of a hotel's plan into rooms and stations, and makes the markers and guests
 * that go with them. BuildRoom and BuildStation create an object at the planned place, add the
 * component that gives it its behaviour, fill in that component's ids, points and effects, and lay
 * a touch area over it. Of the Markers methods, Clock, Tag and Trail build their object at once,
 * while Bubble, Item, Effect and Guest return a template that builds one when called with a
 * parent. Stations are found by name, so a pickup station must be built after its producer.
 */
#include "scenes/hotel/hotel_parts.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/animation_controllers.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/motion/rig.h"
#include "engine/motion/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/world/nav_agent.h"
#include "engine/world/triggers.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/hotel_rules.h"
#include "simulation/stations/float_storage.h"
#include "simulation/stations/flower_garden.h"
#include "simulation/stations/producers.h"
#include "simulation/stations/rest_room.h"
#include "simulation/stations/souvenir_stall.h"
#include "simulation/stations/supply_stations.h"
#include "simulation/stations/taxi_machine.h"
#include "simulation/stations/water_stations.h"
#include "simulation/stations/welcome_gate.h"
#include "widgets/effects/sprite_pickers.h"
#include "widgets/effects/tween_scale.h"
#include "widgets/kit.h"
#include "widgets/theme.h"

namespace corvessa {
namespace {

/// How far above its feet a person's head ends.
constexpr float HEAD_TOP = 1.5f;
/// Rooms and stations are drawn at four levels; a higher level looks like the fourth.
constexpr int DRAWN_LEVELS = 4;

/// A picture of an item that is drawn at each of its levels, `<sprite>_<level>`, showing the item's level.
Object& LevelDecal(Object& parent, std::string name, std::string_view sprite, int itemId, Vec2 at = {}) {
    // The renderer starts without a picture; choosing one is left to the level controller, which
    // has the item's id.
    Object& decal = parent.AddChild(std::move(name), at).Add<SpriteRenderer>();
    auto& byLevel = decal.Add<SpriteLevelController>();
    byLevel.id = itemId;
    for (int level = 1; level <= DRAWN_LEVELS; ++level) {
        // Pushed in order of level, so index 0 holds the picture of level 1 and index 3 that of
        // level 4.
        byLevel.sprites.push_back(FindSprite(fmt::format("{}_{}", sprite, level)));
    }
    return decal;
}

std::string Art(const HotelPlan& plan, std::string_view sprite) {
    // Pictures in the hotel's own style lie under its art folder. Names used without this call,
    // such as "level/arrow", are the same in all hotels.
    return fmt::format("{}/{}", plan.art, sprite);
}

void Shared(MachineBase& station, int id, Object& clerkPoint, AssistantCharacter& clerk, Markers& markers,
            Object& visual, Vec2 markerAt) {
    // Fills in what rooms and stations have in common. The marker's place is relative to `visual`,
    // and the step number goes a little to the right of the clock and below it.
    station.id = id;
    station.character = clerk;
    station.target = clerkPoint;
    station.indexTag = markers.Tag(visual, markerAt + Vec2{0.6f, -0.35f});
    station.workClock = markers.Clock(visual, "WorkClock", markerAt);
    station.upgradeEffectTemplate = markers.Effect("level/burst", WHITE, 10);
}

}  // namespace

Object& Decal(Object& parent, std::string name, std::string_view sprite, Vec2 at) {
    return parent.AddChild(std::move(name), at).Add<SpriteRenderer>(FindSprite(sprite));
}

Object& Standing(Object& parent, std::string name, Vec2 at) {
    // Guests, doors, taxis and stations are all made here and so share one layer, in which they
    // can pass before and behind one another.
    return parent.AddChild(std::move(name), at).Add<SortingGroup>(theme::ACTORS);
}

RoundClockController& Markers::Clock(Object& parent, std::string name, Vec2 at) {
    Object& root = parent.AddChild(std::move(name), at);
    root.Add<Canvas>(theme::MARKERS, Canvas::Space::World);
    root.box->Sized(72, 72);
    auto& clock = root.Add<RoundClockController>();
    static constexpr std::array<std::string_view, 3> FILLS = {"green", "yellow", "red"};
    // Face 0 is green, 1 yellow and 2 red. The groups and their fills are stored under the same
    // index, so the two arrays have to stay in step.
    for (std::size_t face = 0; face < 3; ++face) {
        // The face sits a quarter unit below the clock's point, where the pictures over it are put.
        Object& group = root.AddChild(fmt::format("Face{}", face));
        Box::Of(group).Sized(72, 72).At({0.5f, 0.5f}, {0, -18});
        kit::Picture(group, "Back", "level/clock_back");
        Image& fill = kit::Picture(group, "Fill", fmt::format("level/clock_fill_{}", FILLS[face]));
        Box::Of(fill.object()).Sized(62, 62).At({0.5f, 0.5f}, {0, 4});
        fill.fill = Image::Fill::Radial;
        clock.clocks[face] = group;
        clock.clockFillLayers[face] = fill;
    }
    clock.clockFillSprites = {FindSprite("level/clock_fill_work"), FindSprite("level/clock_fill_boost"),
                              FindSprite("level/clock_fill_energy")};
    return clock;
}

CommandIndexTag& Markers::Tag(Object& parent, Vec2 at) {
    Object& root = parent.AddChild("Tag", at);
    // One layer above the clocks, so that the step number stays readable where the two overlap.
    root.Add<Canvas>(theme::MARKERS + 1, Canvas::Space::World);
    root.box->Sized(40, 40);
    kit::Picture(root, "Badge", "level/tag");
    auto& tag = root.Add<CommandIndexTag>();
    tag.indexTag = kit::Text(root, "Number", "", theme::ON_COLOR.Sized(22));
    return tag;
}

Template Markers::Bubble(std::string_view sprite) const {
    // The full name is made now and kept in the template, because the view passed in may be gone
    // by the time a bubble is wanted.
    return [name = fmt::format("level/{}", sprite)](Object& parent) -> Object& {
        Object& bubble = Decal(parent, "Bubble", name).Add<SortingGroup>(theme::MARKERS);
        bubble.scale = Vec2{0.4f};
        // The bubble pops from 0.4 to full size with a slight overshoot. It runs on real time, so
        // slowing or stopping the game's clock does not hold it up.
        tween::Scale(bubble, Vec2{1}, {.seconds = 0.18f, .ease = Ease::OutBack, .clock = TimeBase::Real});
        return bubble;
    };
}

Template Markers::Item(int id, bool asProduct) const {
    // The picture is looked up here, once, and copied into the template, which then needs neither
    // the plan nor the Markers.
    return [id, asProduct, picture = plan_.PictureOf(id)](Object& parent) -> Object& {
        Object& item = Decal(parent, fmt::format("Item{}", id), picture);
        // A product gets a layer of its own above the bubbles, so that it shows in front of one.
        // Other items are drawn along with whatever they are put into.
        if (asProduct) item.Add<SortingGroup>(theme::MARKERS + 1, false);
        return item;
    };
}

Template Markers::Effect(std::string_view sprite, Color color, int count) const {
    // Only copies are captured, so the template can be stored in a station or a guest and used
    // long after this call.
    return [name = std::string(sprite), color, count](Object& parent) -> Object& {
        Object& effect = parent.AddChild("Effect").Add<SortingGroup>(theme::MARKERS);
        effect.Add<ParticleEmitter>(ParticleStyle{.sprite = FindSprite(name),
                                                  .burst = count,
                                                  .seconds = {0.5f, 0.9f},
                                                  .area = {30, 20},
                                                  .speed = {60, 140},
                                                  .direction = {30, 150},
                                                  .gravity = {0, -120},
                                                  .scale = {0.5f, 0.9f},
                                                  .growth = 0.4f,
                                                  .colors = {color}});
        return effect;
    };
}

Object& Markers::Trail(Object& parent, std::string name, Color color) const {
    Object& trail = parent.AddChild(std::move(name), {0, 0.2f});
    // Unlike Effect, this gives a steady stream, and nothing here ends it: whoever asks for a
    // trail has to switch it off when it is not wanted.
    trail.Add<ParticleEmitter>(ParticleStyle{.sprite = FindSprite("level/dust"),
                                             .perSecond = 18,
                                             .seconds = {0.3f, 0.45f},
                                             .speed = {10, 30},
                                             .direction = {60, 120},
                                             .scale = {0.4f, 0.6f},
                                             .growth = 1.6f,
                                             .colors = {color},
                                             .trails = true});
    return trail;
}

Template Markers::Guest(int look) {
    // The template keeps `this`, since it calls Clock and Effect when it runs. The Markers object
    // must therefore outlive the templates made from it, or the next guest is built through a
    // dangling pointer.
    return [this, look](Object& parent) -> Object& {
        Object& guestObject = Standing(parent, fmt::format("Guest{}", look), {});
        guestObject.Add<NavAgent>(2.8f);
        // The body is a small box around the feet, 0.4 by 0.3, so guests meet other things where
        // they stand and not where their heads are drawn.
        guestObject.Add<Collider>(Collider::Kind::Body, Rect::Around({0, 0.1f}, {0.4f, 0.3f}));
        auto& guest = guestObject.Add<CustomerController>();
        // The longest plans are queued in one go with five steps.
        guest.commandLength = 6;
        guest.id = look;
        Rig& rig = AddRig(guestObject.AddChild("Figure"), "guest");
        // The rig's skins are named by number: a guest with look 3 has the id 3 and wears the skin
        // "3". A new look needs a skin of that name.
        rig.SetSkin(std::to_string(look));
        guest.characterAnimator = rig;
        guest.clockBack = Clock(guestObject, "ClockBack", {0, HEAD_TOP + 0.55f});
        // Slightly to the right of the back clock and above it: with heads ending at 1.5, the two
        // stand at heights of 2.05 and 2.15, and both can be seen.
        guest.clockFront = Clock(guestObject, "ClockFront", {0.15f, HEAD_TOP + 0.65f});
        guest.happyStatus = Decal(guestObject, "Happy", "level/happy_icon", {-0.45f, HEAD_TOP + 0.2f})
                                .Add<SortingGroup>(theme::MARKERS)
                                .object();
        Object& coins = guestObject.AddChild("Coins");
        coins.Add<Canvas>(theme::MARKERS + 2, Canvas::Space::World);
        coins.box->Sized(120, 40);
        guest.coinTextObj = kit::Text(coins, "Amount", "", theme::ON_COLOR.Sized(30).Colored(theme::GOLD));
        // The same style as the text is made with above. Change the two together, or a return from
        // the boosted style will not bring back the first look.
        guest.coinTextMatNormal = theme::ON_COLOR.Sized(30).Colored(theme::GOLD);
        guest.coinTextMatBoost = theme::ON_COLOR.Sized(34).Colored(Color::Hex(0xffe98a));
        guest.coinBoost = Decal(guestObject, "CoinBoost", "level/coin_boost", {0.45f, HEAD_TOP + 0.15f})
                              .Add<SortingGroup>(theme::MARKERS)
                              .object();
        guest.likeEffectTemplate = Effect("level/heart", Color::Hex(0xff7aa8), 6);
        guest.happyEffectTemplate = Effect("level/sparkle", theme::GOLD, 10);
        guest.coinEffectTemplate = Effect("SpriteItems/coin", WHITE, 5);
        guest.thankEffectTemplate = Effect("level/sparkle", WHITE, 6);
        guest.clickEffectTemplate = Effect("level/sparkle", theme::GOLD, 8);
        // The number is the prop's position in the guest's array: 0 for the coin, 1 for the like,
        // 2 for the happy face and 3 for the key. Giving a prop another number changes which one
        // the guest finds there.
        for (const auto& [index, prop] : std::array<std::pair<int, const char*>, 4>{
                 {{0, "prop_coin"}, {1, "prop_like"}, {2, "prop_happy"}, {3, "prop_key"}}}) {
            guest.targetProps[std::size_t(index)] = [name = fmt::format("level/{}", prop)](Object& under) -> Object& {
                return Decal(under, "Prop", name).Add<SortingGroup>(theme::FLIGHTS, false);
            };
        }
        guest.bubbleUpClip = FindSound("sfx/bubble_up");
        guest.bubbleDownClip = FindSound("sfx/bubble_down");
        guest.successOrderClip = FindSound("sfx/success_order");
        guest.coinGainClip = FindSound("sfx/coin_gain");
        guest.customerHappy = FindSound("sfx/guest_happy");
        guest.customerAngry = FindSound("sfx/guest_angry");
        return guestObject;
    };
}

void BuildRoom(Object& scene, const HotelPlan& plan, const HotelPlan::Room& data, bool inPlay,
               AssistantCharacter& clerk, Markers& markers) {
    // A room stands on the middle of its front edge, and is drawn for the left side: its open side faces +x.
    const Vec2 at = PointOf(data.at);
    // The side is read from the position alone: a room right of the middle gets -1, and one at x =
    // 0 counts as standing on the left.
    const float inward = at.x > 0 ? -1.f : 1.f;
    // Mirrors an offset in pixels for things hung straight on the room: (54, 46) becomes (-54, 46)
    // on the right side, before the change to units.
    const auto place = [inward](float x, float y) { return Vec2{x * inward, y} / PIXELS_PER_UNIT; };
    Object& roomObject = scene.AddChild(fmt::format("Room{}", data.id), at);
    Object& shell = roomObject.AddChild("Shell").Add<SortingGroup>(theme::GROUND + 1, false);
    // This flips all that is drawn inside the shell, so its children take plain offsets. Passing
    // them through `place` as well would flip them twice, back to the wrong side.
    shell.scale.x = inward;
    Decal(shell, "Walls", Art(plan, fmt::format("room_{}", data.colour)));
    // A room that is not in play ends here as scenery: it gets no RestRoom, no markers and no
    // touch area, so it cannot take a guest or an order.
    if (!inPlay) {
        Decal(shell, "Closed", Art(plan, "room_closed"));
        return;
    }
    LevelDecal(shell, "Bed", Art(plan, fmt::format("bed_{}", data.colour)), data.id, Vec2{-77, 14} / PIXELS_PER_UNIT);
    LevelDecal(shell, "Lamp", Art(plan, "lamp"), data.id, Vec2{0, 72} / PIXELS_PER_UNIT);
    const Vec2 mat = place(54, 46);
    // The same 54 and 46 as in `mat`, but without the mirroring, as the shell's scale supplies it.
    // The picture and the clerk's target meet at the same spot on both sides.
    Decal(shell, "Mat", Art(plan, fmt::format("mat_{}", data.colour)), Vec2{54, 46} / PIXELS_PER_UNIT);
    // A guest who rests in view sits in a chair on the mat.
    if (data.rest) Decal(shell, "Seat", Art(plan, "rest_seat"), Vec2{54, 40} / PIXELS_PER_UNIT);

    auto& room = roomObject.Add<RestRoom>();
    Object& clerkPoint = roomObject.AddChild("Target", mat);
    // The order shows beside the guest's head, towards the lobby; the step number by the room's open side.
    const Vec2 bubbleAt = mat + Vec2{0.55f * inward, 1.5f};
    Shared(room, data.id, clerkPoint, clerk, markers, roomObject, bubbleAt);
    // Replaces the place that Shared has just given the tag, so it must come after that call. On
    // the right side the tag would otherwise stand at 0.6 - 0.55 = 0.05 from the mat's middle,
    // over the guest.
    room.indexTag->object().position = mat + Vec2{1.0f * inward, -0.45f};
    // This is a second clock, at the same point as the work clock made by Shared, so the two cover
    // each other if both are shown.
    room.clock = markers.Clock(roomObject, "OrderClock", bubbleAt);
    room.hasRestAnim = data.rest;
    // The cleaning station and its item belong to the plan and not to the room, so all rooms of a
    // hotel send the clerk to the same place.
    room.cleanRoomId = plan.cleaning.station;
    room.cleanItemId = plan.cleaning.item;
    room.trash =
        Decal(roomObject, "Trash", Art(plan, "trash"), mat).Add<SortingGroup>(theme::GROUND + 2, false).object();
    // The door hangs on the room and not in the shell, because it belongs to the actors' layer and
    // not to the ground's. It therefore needs the mirrored place here and its own flip below.
    Object& door = Standing(roomObject, "Door", place(143.4f, 23));
    door.Add<SpriteRenderer>(FindSprite(Art(plan, fmt::format("door_{}", data.colour))));
    door.scale.x = inward;
    room.door = door;
    // A child of the door, so the door's flip carries the sign to the proper side.
    room.doorKnob = &Decal(door, "Sign", Art(plan, "door_sign"), Vec2{3, 42} / PIXELS_PER_UNIT);
    Object& glow = Decal(roomObject, "Highlight", Art(plan, "highlight")).Add<SortingGroup>(theme::MARKERS, false);
    room.fxRoom = glow.Get<SpriteRenderer>();
    room.fxRoomColors = {Color::Hex(0x8affa0, 0.55f), Color::Hex(0xff8a8a, 0.45f)};
    Object& arrow = Decal(roomObject, "Arrow", "level/arrow", mat + Vec2{0, 1.6f}).Add<SortingGroup>(theme::MARKERS);
    tween::MoveLocal(arrow, mat + Vec2{0, 1.85f}, {.seconds = 0.45f, .ease = Ease::InOut, .loop = Loop::PingPong});
    room.arrowEffect = arrow;
    room.cleanEffectTemplate = markers.Effect("level/sparkle", Color::Hex(0x9be7ff), 12);
    room.sleepEffectTemplate = markers.Effect("level/zzz", WHITE, 3);
    room.tidyEffectTemplate = markers.Effect("level/tidy", theme::GOLD, 8);
    room.takeRoomClip = FindSound("sfx/take_room");
    // The area starts at the front edge and reaches 2.5 units up. It is centred on the room, so it
    // needs no mirroring.
    roomObject.Add<Selectable>(Rect::Around({0, 1.25f}, {4.1f, 2.5f}));
}

namespace {

/// The look of a station: its locked look first, then its unlocked one with an animated rig or a picture of its level.
Ref<SkinnedAnimatorController> Look(Object& stationObject, const HotelPlan::Station& data) {
    // The names of the parts made here are looked up again at the end of BuildStation, so they
    // have to be changed in both places. The result is empty unless the station has a rig, and a
    // rig wins over a picture when the plan gives both.
    if (data.rig.empty() && data.sprite.empty()) {
        // A look that does not change.
        Decal(stationObject, "Look", data.locked);
        return {};
    }
    Decal(stationObject, "Locked", data.locked);
    Object& unlocked = stationObject.AddChild("Unlocked");
    if (!data.rig.empty()) {
        Rig& rig = AddRig(unlocked.AddChild("Look"), data.rig);
        return unlocked.Add<SkinnedAnimatorController>(rig);
    }
    LevelDecal(unlocked, "Look", data.sprite, data.id);
    return {};
}

Object& Steam(Object& parent) {
    Object& steam = parent.AddChild("Steam", {0, 1.3f});
    steam.Add<ParticleEmitter>(ParticleStyle{.sprite = FindSprite("level/steam"),
                                             .perSecond = 5,
                                             .seconds = {0.8f, 1.2f},
                                             .speed = {20, 40},
                                             .direction = {80, 100},
                                             .scale = {0.5f, 0.8f},
                                             .growth = 1.8f});
    // Built switched off, so that a station does not steam before its machine turns this on.
    steam.SetActive(false);
    return steam;
}

/// A layout of item places for each level of a stock station, as many as it holds at that level, side by side on
/// its counter top.
void Layouts(StockMachine& station, int id) {
    const MachineData* data = rules::Machine(id);
    // Without machine data there is one level with one place, so the station still has somewhere
    // to put an item. A count below one in the data is raised to one for the same reason.
    const int levels = data ? data->MaxLevel() : 1;
    for (int level = 1; level <= levels; ++level) {
        const int slots = data ? std::max(EffectAt(data->count, level), 1) : 1;
        Object& places = station.object().AddChild(fmt::format("Layout{}", level), {0.35f, 0.95f});
        for (int slot = 0; slot < slots; ++slot) {
            // The row is centred on the counter: three places lie at -0.42, 0 and 0.42, and two at
            // -0.21 and 0.21.
            places.AddChild(fmt::format("Slot{}", slot), {(float(slot) - float(slots - 1) / 2) * 0.42f, 0});
        }
        // Added in order of level, so the layout for level 1 is at index 0.
        station.spawnsPos.emplace_back(places);
    }
}

Object& Point(Object& scene, std::string name, const std::vector<float>& xy) {
    return scene.AddChild(std::move(name), PointOf(xy));
}

Template TaxiTemplate(float speed) {
    return [speed](Object& parent) -> Object& {
        Object& car = Standing(parent, "Taxi", {});
        Rig& rig = AddRig(car.AddChild("Body"), "taxi");
        auto& taxi = car.Add<corvessa::Taxi>();
        taxi.speed = speed;
        taxi.animator = rig;
        return car;
    };
}

}  // namespace

void BuildStation(Object& scene, const HotelPlan& plan, const HotelPlan::Station& data, AssistantCharacter& clerk,
                  Markers& markers) {
    const Vec2 at = PointOf(data.at);
    Object& stationObject = Standing(scene, fmt::format("Station{}", data.id), at);
    // The clerk's point is a child of the scene, so its place is given in the scene's units and
    // not relative to the station. Without a target in the plan it lies 0.55 in front: a station
    // at (2, 1) is served from (2, 0.45).
    Object& clerkPoint = scene.AddChild(fmt::format("Station{}Target", data.id),
                                        data.target.empty() ? at + Vec2{0, -0.55f} : PointOf(data.target));
    const Ref<SkinnedAnimatorController> look = Look(stationObject, data);
    // Every branch below has to set this, directly or through `line`, because Shared needs it at
    // the end. The last branch takes whatever matches no other name, so a misspelt kind in the
    // plan turns into a CleanRoom.
    MachineBase* station = nullptr;
    // The part that gate, garden and stall have in common: the item, the desk whose receipts they
    // deal with, and a point in the scene where their queue stands.
    const auto line = [&](LineStation& made) {
        made.itemId = data.item;
        made.receiptTableId = plan.reception.id;
        made.queueTarget = Point(scene, fmt::format("Station{}Queue", data.id), data.queue);
        station = &made;
    };
    if (data.kind == "producer") {
        auto& oven = stationObject.Add<KebabMachine>();
        oven.itemId = data.item;
        oven.animationController = look;
        oven.smoke = Steam(stationObject);
        station = &oven;
    } else if (data.kind == "converter") {
        auto& converter = stationObject.Add<CheeseMachine>();
        converter.itemId = data.outputs;
        converter.conditionItemId = data.inputs;
        converter.animationController = look;
        converter.smoke = Steam(stationObject);
        station = &converter;
    } else if (data.kind == "topping") {
        auto& topping = stationObject.Add<ToppingMachine>();
        topping.itemId = data.item;
        topping.conditionItemId = data.input;
        station = &topping;
    } else if (data.kind == "drinks") {
        auto& drinks = stationObject.Add<WaterMachine>();
        drinks.itemId = data.item;
        drinks.animationController = look;
        drinks.smoke = Steam(stationObject);
        // The id comes from the plan, since the machine's own is not set until Shared runs.
        Layouts(drinks, data.id);
        drinks.tick = stationObject.AddChild("Tick", {0, 1.6f})
                          .Add<ParticleEmitter>(ParticleStyle{.sprite = FindSprite("level/sparkle"),
                                                              .seconds = {0.4f, 0.6f},
                                                              .speed = {40, 90},
                                                              .scale = {0.5f, 0.8f},
                                                              .colors = {theme::GOLD}});
        station = &drinks;
    } else if (data.kind == "manual") {
        auto& manual = stationObject.Add<WaterManualMachine>();
        manual.itemId = data.item;
        manual.smoke = Steam(stationObject);
        Layouts(manual, data.id);
        station = &manual;
    } else if (data.kind == "pickup") {
        auto& pickup = stationObject.Add<TakeAwayMachine>();
        // The producer is found by the name it was given when built, so producer 12 is sought as
        // "Station12". It has to come earlier than this station in the order of building.
        pickup.productionMachineGO = scene.Find(fmt::format("Station{}", data.producer));
        station = &pickup;
    } else if (data.kind == "event") {
        // The event station takes the clerk back to the desk, where it greets.
        auto& event = stationObject.Add<VirtualMachine>();
        // The handler keeps a reference that it can test, because the event may still fire after
        // the clerk has been destroyed.
        const Ref<AssistantCharacter> who = clerk;
        event.workEvent.Add(event, [who] {
            if (who) who->PlayAnimation(AssistantCharacter::GREET, false);
        });
        station = &event;
    } else if (data.kind == "gate") {
        auto& gate = stationObject.Add<WelcomeGate>();
        line(gate);
        // Empty when the plan gives the gate no rig.
        gate.gate = look;
        gate.clock = markers.Clock(stationObject, "GateClock", {-0.6f, 2.2f});
    } else if (data.kind == "garden") {
        line(stationObject.Add<FlowerGarden>());
    } else if (data.kind == "stall") {
        auto& stall = stationObject.Add<SouvenirStall>();
        line(stall);
        Object& pieces = stationObject.AddChild("Pieces", {0, 62 / PIXELS_PER_UNIT});
        // The stall opens every level empty, and a locked one shows no stock either.
        const std::string stock = data.stockSprite.empty() ? "stations/stall_piece" : data.stockSprite;
        for (int piece = 0; piece < 6; ++piece) {
            // Six pieces, 21 pixels apart and centred on the stall, from -52.5 to 52.5.
            Decal(pieces, fmt::format("Piece{}", piece), stock, {(-52.5f + 21.f * float(piece)) / PIXELS_PER_UNIT, 0})
                .SetActive(false);
        }
        stall.items = pieces;
        Object& refillObject = Standing(scene, fmt::format("Station{}Refill", data.id), PointOf(data.refill));
        refillObject.Add<SpriteRenderer>(
            FindSprite(data.refillSprite.empty() ? "stations/refill_point" : data.refillSprite));
        // The refill point is a separate machine with its own tag and its own place for the clerk.
        // Its fields are filled in by hand, as it does not go through Shared, and it carries the
        // stall's id. The stall and the refill point are linked both ways, so each can reach the
        // other.
        auto& refill = refillObject.Add<SouvenirRefillMachine>();
        refill.id = data.id;
        refill.itemId = data.refillItem;
        refill.refillMachine = stationObject;
        refill.character = clerk;
        refill.target =
            scene.AddChild(fmt::format("Station{}RefillTarget", data.id), PointOf(data.refill) + Vec2{0, -0.5f});
        refill.indexTag = markers.Tag(refillObject, {0.45f, 1.5f});
        stall.refiller = refill;
    } else if (data.kind == "floats" || data.kind == "taxi") {
        // Both kinds of exit share a base that keeps its queue's point in `targetPos`, not in
        // `queueTarget`, so `line` does not fit them and the common fields are set after the
        // choice.
        TwoSidedLineStation* exit = nullptr;
        if (data.kind == "floats") {
            auto& floats = stationObject.Add<FloatStorage>();
            floats.disposePos = Point(scene, fmt::format("Station{}Exit", data.id), data.exit);
            exit = &floats;
        } else {
            auto& taxis = stationObject.Add<TaxiMachine>();
            taxis.taxiTemplate = TaxiTemplate(6);
            taxis.taxiWaitPos = Point(scene, fmt::format("Station{}Stop", data.id), data.stop);
            Decal(*taxis.taxiWaitPos, "Mark", "stations/taxi_stop").Add<SortingGroup>(theme::GROUND + 1);
            taxis.spawnPoint = Point(scene, fmt::format("Station{}From", data.id), data.from);
            taxis.finalPoint = Point(scene, fmt::format("Station{}To", data.id), data.to);
            exit = &taxis;
        }
        exit->itemId = data.item;
        exit->receiptTableId = plan.reception.id;
        exit->targetPos = Point(scene, fmt::format("Station{}Queue", data.id), data.queue);
        station = exit;
    } else {
        auto& supply = stationObject.Add<CleanRoom>();
        supply.itemId = data.item;
        station = &supply;
    }
    // Comes after the branches because it works on the component that they made. With the clock at
    // (0, 2.05), the step number lands at (0.6, 1.7).
    Shared(*station, data.id, clerkPoint, clerk, markers, stationObject, {0, 2.05f});
    // The area reaches from 0.15 below the station's feet to 1.75 above them, which leaves out the
    // clock over its head.
    stationObject.Add<Selectable>(Rect::Around({0, 0.8f}, {1.7f, 1.9f}));
    // A touch squashes the station's look on its feet, whether or not the clerk can take the order.
    auto& squash = stationObject.Add<TweenScale>();
    for (const char* name : {"Look", "Locked", "Unlocked"}) {
        // Looks at direct children alone. The "Look" inside "Unlocked" is thus left out; it
        // already moves with its parent, and as a target of its own it would be squashed twice.
        for (Object* part : stationObject.Children()) {
            if (part->name == name) squash.targets.emplace_back(*part);
        }
    }
}

}  // namespace corvessa
