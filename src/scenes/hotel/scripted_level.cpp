/*
 * Adds one level's scripted start to a hotel scene. The script is looked up by the scene's name,
 * and a scene without one is left as it is. A tutorial becomes a trigger on a new child object,
 * and a PrepareLevelForTutorial on the same child collects the guests and rooms. The rooms and the
 * pause button are found by name, so they have to be in the scene before this runs; a name that is
 * not found is skipped without a message.
 */
#include "scenes/hotel/scripted_level.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/save/data_controller.h"
#include "flow/tutorial/prepare_level.h"
#include "flow/tutorial/tutorial_data.h"
#include "flow/tutorial/tutorial_triggers.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/stations/rest_room.h"

namespace corvessa {
namespace {

/// A guest that stands at the entrance until the level's start puts it to work.
CustomerController& PlacedGuest(Object& scene, const HotelPlan& plan, Markers& markers, const ScriptedGuestData& data) {
    Object& made = markers.Guest(data.look)(scene);
    made.position = PointOf(plan.spawn);
    auto& guest = made.Need<CustomerController>();
    guest.customerData.roomId = data.roomId;
    guest.customerData.totalOrder = data.totalOrder;
    return guest;
}

// Id 3 looks for "Room3". The result is null both when there is no such object and when it has no
// RestRoom.
RestRoom* RoomOf(Object& scene, int id) {
    Object* room = scene.Find(fmt::format("Room{}", id));
    return room ? room->Get<RestRoom>() : nullptr;
}

}  // namespace

void BuildScriptedLevel(Object& scene, const HotelPlan& plan, Markers& markers) {
    const auto level = ScriptedLevelOf(scene.name);
    if (!level) return;
    Object& scripted = scene.AddChild("ScriptedLevel");
    if (level->tutorial) {
        scripted.Add<SceneTutorials>().triggers.push_back(MakeTutorialTrigger(*level->tutorial));
        // A newcomer cannot pause the guided level; the pause comes when its tutorial is done.
        const std::vector<int>& seen = DataController::Instance()->gameData.tutorialsData;
        Object* pause = scene.Find("PlayState/Pause");
        if (pause && std::ranges::find(seen, level->tutorial->id) == seen.end()) pause->SetActive(false);
    }

    auto& prepare = scripted.Add<PrepareLevelForTutorial>();
    if (level->orderingGuest) {
        // The room is looked up before the guest is made, so a missing room leaves no stray guest
        // at the entrance.
        if (RestRoom* room = RoomOf(scene, level->orderingGuest->roomId)) {
            CustomerController& guest = PlacedGuest(scene, plan, markers, *level->orderingGuest);
            // Replaces the spawn point set by PlacedGuest; the waiting guests below keep it.
            guest.object().SetWorldPosition(room->TargetPoint());
            prepare.customerController = guest;
            prepare.restRoom = room;
        }
    }
    // Ids without a room are dropped, so the list can be shorter than the script's.
    for (const int id : level->dirtyRooms) {
        if (RestRoom* room = RoomOf(scene, id)) prepare.dirtyRooms.emplace_back(room);
    }
    for (const ScriptedGuestData& waiting : level->waitingGuests) {
        prepare.waitingCustomers.emplace_back(PlacedGuest(scene, plan, markers, waiting));
    }
}

}  // namespace corvessa
