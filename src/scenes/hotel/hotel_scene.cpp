/*
 * Builds a playable hotel level under one scene object from a named floor plan. BuildHotelScene
 * loads the plan, then runs the helpers in turn: navigation and scenery, the item factories, the
 * clerk, then the rooms, stations and reception that need the clerk, and at last the screens and
 * the scripted level. The helpers share the plan and a Markers object, which makes the small
 * pieces such as bubbles, items and guests. What they build stays in the scene as children and
 * components, while the plan and the markers last no longer than the call.
 */
#include "scenes/hotel/hotel_scene.h"

#include <fmt/format.h>

#include "core/audio/audio_controller.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/particles.h"
#include "engine/motion/rig.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/world/nav_agent.h"
#include "engine/world/nav_mesh.h"
#include "engine/world/triggers.h"
#include "flow/game_controller.h"
#include "flow/level_screens.h"
#include "scenes/cheat_wiring.h"
#include "scenes/controllers.h"
#include "scenes/hotel/hotel_parts.h"
#include "scenes/hotel/hotel_plan.h"
#include "scenes/hotel/scripted_level.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/hotel_rules.h"
#include "simulation/items/hotel_items.h"
#include "simulation/stations/producers.h"
#include "simulation/stations/rest_room.h"
#include "simulation/stations/supply_stations.h"
#include "simulation/stations/water_stations.h"
#include "widgets/theme.h"

namespace corvessa {
namespace {

constexpr int GUEST_LOOKS = 8;

// Joins a sprite's name to the plan's art folder, so the same name gives a different picture in a
// hotel with another `art`.
std::string Art(const HotelPlan& plan, std::string_view sprite) {
    return fmt::format("{}/{}", plan.art, sprite);
}

void BuildBuilding(Object& scene, const HotelPlan& plan) {
    Object& ground = scene.AddChild("Building").Add<SortingGroup>(theme::GROUND);
    // The city around it, for screens that show more than the lobby.
    Decal(ground, "Roofs", Art(plan, "roofs"), {0, 4});
    Decal(ground, "Road", Art(plan, "road"), {0, -5});
    // One facade picture serves both sides: it stands at x -10.7 and 10.7, and the scale of -1
    // mirrors the left copy.
    for (const float side : {-1.f, 1.f})
        Decal(ground, "Facade", Art(plan, "facade"), {side * 10.7f, -4}).scale.x = side;
    Decal(ground, "Street", Art(plan, "street"), {0, -4});
    Decal(ground, "Floor", Art(plan, "floor"), {0, -3.75f});
    Decal(ground, "Carpet", Art(plan, "carpet"), {0, -4});
    Decal(ground, "KitchenWall", Art(plan, "kitchen_wall"), {0, 2.45f});
    for (const float x : plan.dividers) Decal(ground, "Divider", Art(plan, "room_divider"), {x, 1.2f});
    // The front wall stands before everything inside, and behind what stands in the street.
    Object& front = Standing(scene, "FrontWall", {0, -4});
    // With no offset given, both halves sit at the wall's own place, so the pictures themselves
    // must carry the distance between left and right.
    Decal(front, "Left", Art(plan, "front_wall_left"));
    Decal(front, "Right", Art(plan, "front_wall_right"));
}

// Each piece is named after its sprite, so pieces with the same picture share a name and can't be
// told apart by it.
void BuildDecor(Object& scene, const HotelPlan& plan) {
    for (const auto& piece : plan.decor) {
        Object& decor = Standing(scene, piece.sprite, PointOf(piece.at));
        decor.Add<SpriteRenderer>(FindSprite(Art(plan, piece.sprite)));
        if (piece.mirror) decor.scale.x = -1;
    }
}

// Makes the clerk at the reception's clerk point and returns the component, which lives in the
// scene. The rig hangs on a child object, apart from the bubble and the trails, so these are
// siblings of the figure and not parts of it.
AssistantCharacter& BuildClerk(Object& scene, const HotelPlan& plan, Markers& markers) {
    const Vec2 at = PointOf(plan.reception.clerk);
    Object& clerkObject = Standing(scene, "Clerk", at);
    clerkObject.tag = "Clerk";
    clerkObject.Add<NavAgent>(4.2f);
    auto& clerk = clerkObject.Add<AssistantCharacter>();
    clerk.commandLength = 4;
    clerk.commandRatio = 2;
    Object& figure = clerkObject.AddChild("Figure");
    Rig& rig = AddRig(figure, "clerk");
    clerk.characterAnimator = rig;
    clerk.skins = {"0", "1", "2"};
    // The slots are looked up by part name, so the "clerk" rig has to keep both names.
    clerk.hands = {rig.Part("LeftHandSlot"), rig.Part("RightHandSlot")};
    clerk.bubble = clerkObject.AddChild("Bubble", {0, 1.75f});
    clerk.bubbleObject = {markers.Bubble("bubble_fullhand"), markers.Bubble("bubble_working"),
                          markers.Bubble("bubble")};
    clerk.workClip = FindSound("sfx/work");
    clerk.errorHandClip = FindSound("sfx/error_hand");
    clerk.cleanClip = FindSound("sfx/clean");
    clerk.fxBoostSpeed = markers.Trail(clerkObject, "BoostSpeed", Color::Hex(0x9be7ff));
    clerk.fxEnergySpeed = markers.Trail(clerkObject, "EnergySpeed", Color::Hex(0xffd45c));
    return clerk;
}

void BuildFactories(Object& scene, const HotelPlan& plan, Markers& markers) {
    auto& foods = scene.AddChild("FoodFactory").Add<FoodFactory>();
    auto& products = scene.AddChild("ProductFactory").Add<ProductFactory>();
    // Each product goes into both factories under the same food id, once as the item carried in
    // the hand and once as the product picture.
    for (const FoodBaseData& made : plan.products) {
        foods.foodTemplates.push_back({made, markers.Item(made.foodId, false)});
        products.foodTemplates.push_back({made, markers.Item(made.foodId, true)});
    }
    scene.AddChild("OrderFactory").Add<OrderFactory>();
}

void BuildRooms(Object& scene, const HotelPlan& plan, AssistantCharacter& clerk, Markers& markers) {
    // The level controller must exist by now, since it is used without a check; a missing current
    // level is allowed and leaves every room closed.
    const LevelData* current = LevelDataController::Instance()->currentLevel;
    const auto hotels = HotelDataController::Find();
    for (const auto& room : plan.rooms) {
        // A room id without data gives null here and so counts as not in play. With data whose
        // unlock is 5, the room is closed at level 4 and in play from level 5 on.
        const RoomData* data = hotels ? hotels->GetRoomDataById(room.id) : nullptr;
        // A room has no lock of its own: one that is not yet in play stands closed.
        const bool inPlay = data && current && current->id >= data->unlock;
        BuildRoom(scene, plan, room, inPlay, clerk, markers);
    }
}

void BuildStations(Object& scene, const HotelPlan& plan, AssistantCharacter& clerk, Markers& markers) {
    for (const auto& station : plan.stations) BuildStation(scene, plan, station, clerk, markers);
}

// Sets up the desk, the customer factory and the two lines of guests. The factory's points are
// filled in first, because the loop at the end reads the heads of the lines back from them.
CustomerFactory& BuildReception(Object& scene, const HotelPlan& plan, AssistantCharacter& clerk, Markers& markers) {
    const Vec2 desk = PointOf(plan.reception.desk);
    Object& deskObject = Standing(scene, "Desk", desk);
    // There are desk pictures for levels 1 to 4, so the clamp keeps the name within them: level 0
    // shows desk_1 and level 6 shows desk_4.
    deskObject.Add<SpriteRenderer>(
        FindSprite(Art(plan, fmt::format("desk_{}", std::clamp(rules::ItemLevel(plan.reception.id), 1, 4)))));
    // The offset is given in picture pixels and divided down to world units.
    Decal(deskObject, "Bell", Art(plan, "bell"), Vec2{74, 86} / PIXELS_PER_UNIT);

    auto& factory = scene.AddChild("CustomerFactory").Add<CustomerFactory>();
    factory.receiptTableId = plan.reception.id;
    factory.spawnPos = PointOf(plan.spawn);
    factory.disposePos = PointOf(plan.dispose);
    factory.targetPos = PointOf(plan.reception.checkIn);
    factory.targetOutPos = PointOf(plan.reception.checkOut);
    factory.clerkPos = PointOf(plan.reception.clerk);
    factory.clerkCharacter = clerk;
    factory.guestCheckInClip = FindSound("sfx/check_in");
    factory.guestCheckOutClip = FindSound("sfx/check_out");
    // The looks run from 0 to 7, and each is stored beside the template made for it.
    for (int look = 0; look < GUEST_LOOKS; ++look) factory.customerTemplates.push_back({look, markers.Guest(look)});

    // The desk's two sides: where the heads of the lines stand, and where a tap reaches each line.
    for (const bool in : {true, false}) {
        const Vec2 head = in ? factory.targetPos : factory.targetOutPos;
        Object& point = scene.AddChild(in ? "WaitPointIn" : "WaitPointOut", head);
        point.tag = in ? std::string(CustomerController::CHECKIN_TAG) : std::string(CustomerController::CHECKOUT_TAG);
        point.Add<Collider>(Collider::Kind::Trigger, Rect::Around(Vec2{0}, Vec2{0.7f, 0.8f}));
        Object& line = scene.AddChild(in ? "CheckInLine" : "CheckOutLine", head);
        // The tap areas mirror each other around the heads of the lines. For check-in the side is
        // -1, so x runs from 0.5 to -5.2 and the area reaches left; for check-out it runs from
        // -0.5 to 5.2 and reaches right.
        const float side = in ? -1.f : 1.f;
        auto& touch = line.Add<Selectable>(Rect::Spanning({-0.5f * side, -0.7f}, {5.2f * side, 1.6f}));
        if (in) {
            // The capture refers to the factory component itself, not to this function's local
            // name, so it stays valid after the return for as long as the component lives.
            touch.onSelect.Add(factory, [&factory](const Pointer&) { factory.OnSelectCheckInLine(); });
        } else {
            touch.onSelect.Add(factory, [&factory](const Pointer&) { factory.OnSelectCheckOutLine(); });
        }
    }
    return factory;
}

// The floor plan is filled completely before the mesh is created from it. Read has already checked
// these rectangles, so RectOf does not throw here.
void BuildNavigation(Object& scene, const HotelPlan& plan) {
    FloorPlan floors{.clearance = plan.clearance};
    for (const auto& rect : plan.floors) floors.floors.push_back(RectOf(rect));
    for (const auto& rect : plan.obstacles) floors.obstacles.push_back(RectOf(rect));
    scene.AddChild("Floor").Add<NavMesh>(floors);
}

}  // namespace

void BuildHotelScene(Object& scene, int chapter) {
    BuildHotelScene(scene, fmt::format("hotel_{}", chapter));
}

void BuildHotelScene(Object& scene, std::string_view name) {
    const auto plan = HotelPlan::Named(name);
    scene.AddChild("Camera").Add<Camera>();
    BuildSceneControllers(scene);
    // Without a usable plan the scene keeps its camera and controllers but gets no game, clerk or
    // screens. Named has already logged the reason.
    if (!plan) return;
    scene.Add<SceneMusic>(FindSound(fmt::format("music/{}", plan->music)));
    auto& game = scene.AddChild("GameController").Add<GameController>();
    game.timeOutClip = FindSound("sfx/time_out");
    game.objectiveGainClip = FindSound("sfx/objective");
    game.endGameClip = FindSound("sfx/end_game");

    // Markers keeps references to the scene and to this local plan, so neither it nor a reference
    // to it may be held after this function returns.
    Markers markers(scene, *plan);
    BuildNavigation(scene, *plan);
    BuildBuilding(scene, *plan);
    BuildDecor(scene, *plan);
    BuildFactories(scene, *plan, markers);
    // The clerk comes before the rooms, stations, reception and level screens, as each of them
    // takes a reference to it.
    AssistantCharacter& clerk = BuildClerk(scene, *plan, markers);
    BuildRooms(scene, *plan, clerk, markers);
    BuildStations(scene, *plan, clerk, markers);
    BuildReception(scene, *plan, clerk, markers);
    BuildLevelScreens(scene, clerk);
    BuildScriptedLevel(scene, *plan, markers);
    AddCheatPanel(scene);
}

}  // namespace corvessa
