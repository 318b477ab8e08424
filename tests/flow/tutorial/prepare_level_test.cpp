/*
 * Checks how a tutorial level is seeded with guests and a dirty room shortly after play starts.
 * The tests build the hotel with a `PrepareLevelForTutorial` wired to rooms and guests of the
 * scene, start the game loop and compare the guest counts and room states before and after the
 * seeding. Everything has to be wired inside `Build`, before `StartGameLoop`.
 */
#include "flow/tutorial/prepare_level.h"

#include "simulation/hotel_test.h"

namespace corvessa {
namespace {

class PreparedLevel : public HotelTest {
protected:
    // Makes a guest from the factory's first template but places it straight in the scene, so the
    // factory has not spawned it itself. It wants the given room and has one order to make.
    CustomerController& SceneGuest(Object& root, int room) {
        Object& made = factory->customerTemplates.front().build(root);
        made.position = {-8, -3};
        auto& guest = made.Need<CustomerController>();
        guest.customerData = {.roomId = room, .totalOrder = 1};
        return guest;
    }
};

TEST_F(PreparedLevel, SeedsAnOrderingGuestADirtyRoomAndALineAndCountsThemAsGuestsOfTheLevel) {
    // The level's own two guests are put off by 500 seconds, so any guest that the factory counts
    // during this test was seeded.
    level.customers = {{.appearDelay = 500, .roomId = 1010}, {.appearDelay = 500, .roomId = 1010}};
    level.orders = {{.orderIds = {1100}}};
    Ref<PrepareLevelForTutorial> prepare;
    Ref<RestRoom> other;
    Build([&](Object& root) {
        Object& otherRoom = root.AddChild("OtherRoom", {6, 2});
        other = otherRoom.Add<RestRoom>();
        other->id = 1020;
        other->cleanRoomId = other->cleanItemId = 1050;
        other->character = clerk;

        prepare = root.AddChild("Prepare").Add<PrepareLevelForTutorial>();
        prepare->restRoom = room;
        prepare->customerController = SceneGuest(root, 1010);
        prepare->waitingCustomers = {SceneGuest(root, 1020), SceneGuest(root, 1020)};
        prepare->dirtyRooms = {other};
    });
    game->StartGameLoop();
    driver.Step(3);
    EXPECT_EQ(game->TotalCustomers(), 2) << "nothing seeded before 0.1 s of play";
    driver.Wait(0.2);

    // The three are the guest in the room and the two in line. They come on top of the level's own
    // two, which are still to appear.
    EXPECT_EQ(game->TotalCustomers(), 2 + 3);
    EXPECT_EQ(factory->totalSpawnedCustomer, 3);
    EXPECT_EQ(factory->ActiveCustomers().size(), 3u);
    EXPECT_EQ(room->state, RoomState::Occupied);
    EXPECT_EQ(room->currentCustomer.get(), prepare->customerController.get());
    EXPECT_EQ(prepare->customerController->state, CustomerState::Ordering);
    EXPECT_EQ(other->state, RoomState::Dirt);
    for (const auto& guest : prepare->waitingCustomers) EXPECT_EQ(guest->state, CustomerState::PreCheckIn);

    // The room's orders run: the guest asks for something before long, and the two in line reach the desk.
    RunUntil([&] { return room->currentActiveOrder > 0; }, 10);
    RunUntil([&] { return factory->waitingCustomers.size() == 2; }, 20);
}

TEST_F(PreparedLevel, WithoutAGuestOrARoomItLeavesTheRoomsAlone) {
    Ref<PrepareLevelForTutorial> prepare;
    Build([&](Object& root) {
        prepare = root.AddChild("Prepare").Add<PrepareLevelForTutorial>();
        // The room is set but the guest is not. Half a pair must seed nothing, so the room stays
        // idle and no bonus guest is counted.
        prepare->restRoom = room;
    });
    game->StartGameLoop();
    driver.Wait(0.3);
    EXPECT_EQ(room->state, RoomState::Idle);
    EXPECT_EQ(game->bonusCustomer, 0);
}

}  // namespace
}  // namespace corvessa
