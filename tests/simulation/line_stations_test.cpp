/*
 * Plays guests through the stations that keep a line of their own: gate, garden, stall, floats and
 * taxis. The fixture writes hotel and level data, builds the hotel on them and announces the start
 * of play; a test then puts a guest near a station, hands it over with `TakeCustomer` and steps
 * frames until something holds. Outcomes are read from the guest's state and commands, the
 * station's lists and the host's counters. Many expected times and coins follow from the constants
 * and data at the top, so a change there moves the numbers in the tests.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/config/gift_box_data.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/messages/message_manager.h"
#include "engine/world/nav_agent.h"
#include "engine/world/nav_mesh.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/items/hotel_items.h"
#include "simulation/level_host.h"
#include "simulation/stations/float_storage.h"
#include "simulation/stations/flower_garden.h"
#include "simulation/stations/souvenir_stall.h"
#include "simulation/stations/taxi_machine.h"
#include "simulation/stations/welcome_gate.h"
#include "support/game_test.h"

namespace corvessa {
namespace {

// The data keys `hotel_9` and `level_9_3` below are spelled out, so they have to change along with
// this number and with the level's id.
constexpr int HOTEL = 9;
constexpr int RECEPTION = 9100, GATE = 9101, GARDEN = 9102, STALL = 9103, REFILL = 9104, FLOATS = 9105, TAXIS = 9106;
/// The gate's and the stall's ingredient, and the ingredients of the three products.
constexpr int TICKET = 9201, SOUVENIR = 9202, PETAL = 9203, RUBBER = 9204, FARE = 9205;
// `Build` makes each product of one ingredient, `FLOWERS` of `PETAL`, `FLOAT` of `RUBBER` and
// `RIDE` of `FARE`, and serving it earns that ingredient's gold: 4, 6 and 9.
constexpr int FLOWERS = 3600, FLOAT = 4700, RIDE = 2600;
/// The reception's work time, the green phase of every line wait.
constexpr float GREEN = 2;
constexpr float STATION_WORK = 1;

// The lists hold one entry for each upgrade level, the first for the level the tests play at. What
// `count` means depends on the station: the gate's 3 is its open time, the stall's 3 its stock.
MachineData Machine(int id, std::vector<float> workTimes, std::vector<int> count = {0, 0}) {
    MachineData machine;
    machine.id = id;
    machine.upgradePrices = {0, 10};
    machine.upgradeDuration = {0, 1};
    machine.workTimes = std::move(workTimes);
    machine.count = std::move(count);
    return machine;
}

// The second gold is ten times the first, so a reward paid at the wrong level shows at once: two
// tickets earn 10, not 100.
IngredientData Ingredient(int id, std::vector<int> golds) {
    IngredientData ingredient;
    ingredient.id = id;
    ingredient.upgradePrices = {0, 10};
    ingredient.upgradeDuration = {0, 1};
    ingredient.golds = std::move(golds);
    return ingredient;
}

HotelData Hotel() {
    return {.id = HOTEL,
            .hotelName = "Test",
            .sceneName = "Hotel_9",
            .ingredients = {Ingredient(TICKET, {5, 50}), Ingredient(SOUVENIR, {7, 70}), Ingredient(PETAL, {4, 40}),
                            Ingredient(RUBBER, {6, 60}), Ingredient(FARE, {9, 90})},
            .machines = {Machine(RECEPTION, {GREEN, GREEN}), Machine(GATE, {STATION_WORK, STATION_WORK}, {3, 3}),
                         Machine(GARDEN, {STATION_WORK, STATION_WORK}),
                         Machine(STALL, {STATION_WORK, STATION_WORK}, {3, 3}), Machine(REFILL, {0, 0}),
                         Machine(FLOATS, {STATION_WORK, STATION_WORK}), Machine(TAXIS, {STATION_WORK, STATION_WORK})}};
}

LevelData Level() {
    return {.chapter = HOTEL, .id = 3, .limitTime = 600, .customers = {{.roomId = 9001}}};
}

/// The level around the hotel: its counters.
struct TestHost final : Tracked, LevelHost {
    LevelCounters counters;
    LevelCounters& Counters() override { return counters; }
    bool HasEnded() const override { return false; }
    Object* ObjectiveIcon() const override { return nullptr; }
};

/// Counts the orders that heads of lines send.
struct OrderListener final : Component, IMessageHandle {
    std::vector<double> orders;
    void OnEnable() override { Subscribe(*this, {YarroMessageType::OnCustomerOrder}); }
    void OnDisable() override { Unsubscribe(*this); }
    void Handle(const Message& /*message*/) override { orders.push_back(Time::Now()); }
};

// Serves both as the factory's template and for the guests the tests place themselves, so both
// kinds walk alike. At speed 3 a guest needs a third of a second for one unit.
Object& BuildGuest(Object& parent) {
    Object& guest = parent.AddChild("Guest");
    guest.Add<NavAgent>(3.f);
    guest.Add<CustomerController>().commandLength = 6;
    return guest;
}

Object& BuildTaxi(Object& parent) {
    // A test looks for the car by this name, so no other object in the scene may be called `Taxi`.
    Object& car = parent.AddChild("Taxi");
    car.Add<Taxi>().speed = 6;
    return car;
}

ItemTemplate Item(int id, std::vector<int> ingredients) {
    return {{.foodId = id, .ingredientIds = std::move(ingredients)},
            [](Object& parent) -> Object& { return parent.AddChild("Item"); }};
}

Object& Point(Object& parent, std::string name, Vec2 at) {
    return parent.AddChild(std::move(name), at);
}

/// A small hotel floor with the reception's factory, the clerk, the item factories and the five line stations. The
/// clerk stands at the reception; each station's clerk point is 1 above it.
class LineStations : public GameTest {
protected:
    LineStations() {
        // The built-in data is replaced in the constructor, which googletest runs before `SetUp`,
        // so it is in place for `GameTest::SetUp`. Clearing first leaves hotel 9 and its level 3
        // as the only entries.
        ClearBuiltIn("HotelsData");
        ClearBuiltIn("LevelsData");
        SetBuiltIn("HotelsData/hotel_9", ToJson(Hotel()));
        SetBuiltIn("LevelsData/level_9_3", ToJson(Level()));
        GiftBoxDatas giftBoxes;
        for (int hotel = 1; hotel <= HOTEL; ++hotel) giftBoxes.arrGiftBoxHotel.push_back({hotel, {{2, {{0, 100}}}}});
        SetBuiltIn("gift_box_data", ToJson(giftBoxes));
    }

    void SetUp() override {
        GameTest::SetUp();
        // The host and the level come before the hotel, so its components find them from the
        // start. The announcements come last, as a component not yet subscribed would miss them.
        level::Register(host);
        LevelDataController::Instance()->currentLevel = &level;
        Instantiate([this](Object& root) -> Object& { return Build(root); });
        Announce(YarroMessageType::OnGameStart);
        Announce(YarroMessageType::OnGamePlay);
    }

    Object& Build(Object& root) {
        Object& hotel = root.AddChild("Hotel");
        hotel.AddChild("Floor").Add<NavMesh>(FloorPlan{.floors = {Rect{{-30, -10}, {30, 10}}}});
        listener = hotel.AddChild("Orders").Add<OrderListener>();

        auto& foodFactory = hotel.AddChild("Foods").Add<FoodFactory>();
        foodFactory.foodTemplates = {Item(SOUVENIR, {SOUVENIR}), Item(FLOAT, {RUBBER})};
        auto& productFactory = hotel.AddChild("Products").Add<ProductFactory>();
        productFactory.foodTemplates = {Item(FLOWERS, {PETAL}), Item(FLOAT, {RUBBER}), Item(RIDE, {FARE})};

        Object& clerkObject = hotel.AddChild("Clerk", {0, -3});
        clerkObject.Add<NavAgent>(8.f);
        auto& assistant = clerkObject.Add<AssistantCharacter>();
        assistant.hands = {&clerkObject.AddChild("Left"), &clerkObject.AddChild("Right")};
        clerk = assistant;

        auto& customers = hotel.AddChild("Customers").Add<CustomerFactory>();
        customers.customerTemplates = {{1, BuildGuest}};
        customers.receiptTableId = RECEPTION;
        customers.spawnPos = {-25, 0};
        customers.disposePos = EXIT;
        customers.targetPos = {0, -6};
        customers.targetOutPos = {4, -6};
        customers.clerkPos = {0, -3};
        customers.clerkCharacter = assistant;
        factory = customers;

        // Does what the stations have in common and returns the exact type, so the result fits the
        // typed `Ref` members. The clerk point is a child, so it follows when the station is moved
        // after it: the garden at {10, 4} gets its point at {10, 5}.
        auto place = [&]<class Station>(Station& station, int id, Vec2 at) -> Station& {
            station.id = id;
            station.receiptTableId = RECEPTION;
            station.character = assistant;
            station.target = Point(station.object(), "ClerkPoint", Vec2{0, 1});
            station.object().position = at;
            station.object().template Add<Selectable>(Rect::Around({0, 0}, {1, 1}));
            return station;
        };
        gate = place(hotel.AddChild("Gate").Add<WelcomeGate>(), GATE, {-10, 4});
        gate->itemId = TICKET;
        gate->queueTarget = Point(gate->object(), "Head", {-1, 0});

        garden = place(hotel.AddChild("Garden").Add<FlowerGarden>(), GARDEN, {10, 4});
        garden->queueTarget = Point(garden->object(), "Head", {1, 0});

        Object& pieces = hotel.AddChild("Pieces");
        // Three pieces for the stock of 3 in `Hotel`: the stall shows as many as it has left, so
        // the two numbers go together.
        for (int i = 0; i < 3; ++i) pieces.AddChild(fmt::format("Piece{}", i));
        stall = place(hotel.AddChild("Stall").Add<SouvenirStall>(), STALL, {-10, -4});
        stall->itemId = SOUVENIR;
        stall->queueTarget = Point(stall->object(), "Head", {-1, 0});
        stall->items = pieces;
        auto& refillPoint = hotel.AddChild("Refill", {-14, -4}).Add<SouvenirRefillMachine>();
        refillPoint.id = REFILL;
        refillPoint.itemId = SOUVENIR;
        refillPoint.character = assistant;
        // Stall and refill point refer to each other: a tap on the empty stall sends the clerk
        // here, and the work done here fills the stall. Both carry the same item id.
        refillPoint.refillMachine = stall->object();
        stall->refiller = refillPoint;

        floats = place(hotel.AddChild("Floats").Add<FloatStorage>(), FLOATS, {10, -4});
        // This station and the taxis have no head point; their line grows to both sides of
        // `Centre`, here {10, -5}. The exit hangs on the hotel instead, so its position does not
        // depend on the station's.
        floats->targetPos = Point(floats->object(), "Centre", {0, -1});
        floats->disposePos = Point(hotel, "FloatExit", {20, -8});

        taxis = place(hotel.AddChild("Taxis").Add<TaxiMachine>(), TAXIS, {20, 4});
        taxis->targetPos = Point(taxis->object(), "Centre", {0, -1});
        taxis->taxiTemplate = BuildTaxi;
        // The car comes from {29, 8}, halts at {25, 0} and leaves for {29, -8}. Each leg is about
        // 8.9 units long, some 1.5 s at speed 6.
        taxis->taxiWaitPos = Point(hotel, "Stop", {25, 0});
        taxis->spawnPoint = Point(hotel, "TaxiFrom", {29, 8});
        taxis->finalPoint = Point(hotel, "TaxiTo", {29, -8});
        return hotel;
    }

    /// A guest at the spawn point, in the state in which its stage hands it over.
    CustomerController& Guest(CustomerState state, Vec2 at = {-25, 0}) {
        // Made past the factory, so the factory's `queueCustomers` holds such a guest only after a
        // station has handed it on; the gate tests rest on that.
        CustomerController& guest = Instantiate(BuildGuest).template Need<CustomerController>();
        guest.object().SetWorldPosition(at);
        guest.state = state;
        return guest;
    }

    // A tap only gives the clerk the errand; the walk and the work need frames afterwards.
    void Tap(MachineBase& station) { station.object().Need<Selectable>().OnPointerDown(Pointer{}); }

    // Gives false at the limit instead of failing, so the test itself asserts and stops. Where a
    // test passes a short limit, that limit is part of what it checks.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30) {
        return driver.RunUntil(condition, seconds);
    }

    bool InLine(LineStation& station, const CustomerController& guest) {
        return std::ranges::any_of(station.queueCustomers,
                                   [&guest](const Ref<Object>& one) { return one.get() == &guest.object(); });
    }

    const LevelCounters& counters() const { return host.counters; }

    static constexpr Vec2 EXIT{-28, -8};

    TestHost host;
    LevelData level = Level();
    Ref<OrderListener> listener;
    Ref<AssistantCharacter> clerk;
    Ref<CustomerFactory> factory;
    Ref<WelcomeGate> gate;
    Ref<FlowerGarden> garden;
    Ref<SouvenirStall> stall;
    Ref<FloatStorage> floats;
    Ref<TaxiMachine> taxis;
};

TEST_F(LineStations, GateLetsGuestsThroughWhileOpenAtLeast1300MsApart) {
    ASSERT_TRUE(gate->isMachineUnlocked);
    EXPECT_EQ(gate->timeActiveMax, 3);
    EXPECT_EQ(factory->PreCheckInMachine.get(), gate.get());
    Ref<CustomerController> first = Guest(CustomerState::Start), second = Guest(CustomerState::Start, {-27, 0});
    gate->TakeCustomer(*first);
    gate->TakeCustomer(*second);

    // The head reaches the closed gate, is woken, and waits.
    ASSERT_TRUE(RunUntil([&] { return first->clock == first->clockFront && InLine(*gate, *first); }));
    ASSERT_TRUE(RunUntil([&] { return !listener->orders.empty(); }));
    EXPECT_EQ(first->preCheckInCompleted, 0);

    // The clerk opens it; the guests pass one by one.
    const double opened = Time::Now();
    Tap(*gate);
    ASSERT_TRUE(RunUntil([&] { return gate->IsOpen(); }));
    // Only a lower bound, as the clerk first walks from {0, -3} to {-10, 5}, about 12.8 units or
    // 1.6 s at speed 8, and then works for 1 s.
    EXPECT_GE(Time::Now() - opened, STATION_WORK);
    // The head has to pass within 1 s of the opening, so the second, 1.3 s behind it, can still
    // pass in the 3 s the gate stays open.
    ASSERT_TRUE(RunUntil([&] { return first->preCheckInCompleted == 1; }, 1));
    const double firstPassed = Time::RealNow();
    ASSERT_TRUE(RunUntil([&] { return second->preCheckInCompleted == 1; }));
    EXPECT_GE(Time::RealNow() - firstPassed, 1.3);
    EXPECT_EQ(counters().coinGain, 2 * 5);

    // Both go on to the check-in line.
    ASSERT_TRUE(RunUntil([&] {
        return std::ranges::count_if(factory->queueCustomers,
                                     [&](const auto& one) { return one == first || one == second; }) == 2;
    }));
    EXPECT_EQ(first->state, CustomerState::PreCheckIn);
    EXPECT_TRUE(gate->waitingCustomers.empty());
    EXPECT_TRUE(gate->queueCustomers.empty());
    EXPECT_EQ(counters().guestOut, 0);

    // The gate closes by itself; opening an open gate restarts its time.
    ASSERT_TRUE(RunUntil([&] { return !gate->IsOpen(); }, 4));
    gate->CompleteWork();
    // Frames must pass in between: without them the time left would still be 3 and the check could
    // not fail.
    driver.Step(30);
    gate->CompleteWork();
    EXPECT_EQ(gate->timeLeft, gate->timeActiveMax);
}

TEST_F(LineStations, GuestWhoGivesUpAtTheGateIsLostAndWalksOut) {
    Ref<CustomerController> guest = Guest(CustomerState::Start);
    gate->TakeCustomer(*guest);
    ASSERT_TRUE(RunUntil([&] { return guest->IsWaiting(); }));
    const double waited = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !guest->IsWaiting(); }));
    // Patience at the gate is 2 s of green, then 7 and 4: 13 s. The guest then keeps its place in
    // the line for another 1.5 s, to 14.5 s.
    EXPECT_NEAR(Time::Now() - waited, GREEN + 7 + 4, 0.1);
    EXPECT_EQ(counters().guestOut, 1);
    EXPECT_TRUE(InLine(*gate, *guest));
    ASSERT_TRUE(RunUntil([&] { return !InLine(*gate, *guest); }));
    EXPECT_NEAR(Time::Now() - waited, GREEN + 7 + 4 + 1.5, 0.1);
    ASSERT_TRUE(RunUntil([&] { return !guest; }));
    EXPECT_EQ(counters().coinGain, 0);
}

TEST_F(LineStations, GuestHandedToAnInactiveGateGoesToCheckInAtOnce) {
    gate->object().SetActive(false);
    CustomerController& guest = Guest(CustomerState::Start);
    gate->TakeCustomer(guest);
    // No frame has run yet, so all of this is the work of `TakeCustomer` itself. `firstIndex`
    // points at the next command to start, and the walk to the check-in line still waits there.
    EXPECT_EQ(guest.state, CustomerState::PreCheckIn);
    EXPECT_TRUE(gate->waitingCustomers.empty());
    EXPECT_TRUE(dynamic_cast<MoveToQueueCommand*>(guest.commands[std::size_t(guest.firstIndex)].get()));
}

TEST_F(LineStations, GuestWhoLeavesAfterPassingTheGateIsNotHandedOn) {
    // Opens the gate without a tap or the clerk. The guest starts 1 unit from the head of the line
    // at {-11, 4}, near enough to pass within the 3 s of open time.
    gate->CompleteWork();
    Ref<CustomerController> guest = Guest(CustomerState::Start, {-12, 4});
    gate->TakeCustomer(*guest);
    ASSERT_TRUE(RunUntil([&] { return guest && guest->preCheckInCompleted == 1; }, 3));
    // The guest goes after paying and before it has joined the check-in line. The 120 frames let
    // that moment come and go: nothing may be added to the line, and the ticket's 5 stay earned.
    Destroy(guest->object());
    driver.Step(120);
    EXPECT_TRUE(factory->queueCustomers.empty());
    EXPECT_TRUE(gate->waitingCustomers.empty());
    EXPECT_EQ(counters().coinGain, 5);
}

TEST_F(LineStations, GardenGuestGoesToItsOrdersServedOrNot) {
    Ref<CustomerController> served = Guest(CustomerState::PreOrder, {20, 0});
    garden->TakeCustomer(*served);
    ASSERT_TRUE(RunUntil([&] { return InLine(*garden, *served) && served->IsWaiting(); }));
    Tap(*garden);
    ASSERT_TRUE(RunUntil([&] { return !served->IsWaiting(); }));
    const double at = Time::RealNow();
    EXPECT_EQ(counters().coinGain, 4);
    ASSERT_TRUE(RunUntil([&] { return served->state == CustomerState::Ordering; }, 1));
    EXPECT_NEAR(Time::RealNow() - at, 0.2, 0.04);
    EXPECT_FALSE(InLine(*garden, *served));

    Ref<CustomerController> left = Guest(CustomerState::PreOrder, {20, 0});
    garden->TakeCustomer(*left);
    ASSERT_TRUE(RunUntil([&] { return left->IsWaiting(); }));
    // Giving up leads to `Ordering` as well, only without pay: the coins stay at the 4 from the
    // first guest.
    ASSERT_TRUE(RunUntil([&] { return left->state == CustomerState::Ordering; }));
    EXPECT_EQ(counters().noServeCount, 1);
    EXPECT_EQ(counters().coinGain, 4);
}

TEST_F(LineStations, StallSellsOnlyFromStockAndTheRefillPointRestocksIt) {
    Ref<CustomerController> guest = Guest(CustomerState::AfterOrder, {-20, -4});
    stall->TakeCustomer(*guest);
    ASSERT_TRUE(RunUntil([&] { return InLine(*stall, *guest) && guest->IsWaiting(); }));
    EXPECT_EQ(stall->itemLeft, 0);
    EXPECT_EQ(stall->itemMax, 3);
    const auto shown = [&] {
        return std::ranges::count_if(stall->items->Children(), [](Object* piece) { return piece->activeSelf(); });
    };
    EXPECT_EQ(shown(), 0);

    // No stock and no souvenir in hand: the clerk goes nowhere and nothing is sold.
    Tap(*stall);
    driver.Step(120);
    EXPECT_TRUE(guest->IsWaiting());
    EXPECT_EQ(counters().coinGain, 0);

    // With the souvenir in hand the refill trip restocks the stall; the next tap sells.
    clerk->TakeItem(*FoodFactory::Instance()->SpawnFoodById(SOUVENIR, *clerk));
    // The tap goes to the stall and not to the refill point; with no stock the stall itself sends
    // the clerk there. One souvenir brings the stock from 0 to 3 and is used up.
    Tap(*stall);
    ASSERT_TRUE(RunUntil([&] { return stall->itemLeft == 3; }));
    EXPECT_EQ(shown(), 3);
    EXPECT_FALSE(clerk->HaveItem(SOUVENIR));
    Tap(*stall);
    ASSERT_TRUE(RunUntil([&] { return !guest->IsWaiting(); }));
    EXPECT_EQ(stall->itemLeft, 2);
    // Pieces vanish from the last: with 2 left, children 0 and 1 stay and child 2 is hidden.
    EXPECT_FALSE(stall->items->Child(2).activeSelf());
    EXPECT_TRUE(stall->items->Child(1).activeSelf());
    EXPECT_EQ(counters().coinGain, 7);

    // Released 1.333 s later, then handed to the check-out line.
    ASSERT_TRUE(RunUntil([&] { return guest->state == CustomerState::PreCheckOut; }, 2));
    ASSERT_TRUE(RunUntil([&] { return stall->pendingCheckOutCustomers.empty(); }, 0.1));
    // The walk to the check-out line may have begun in the frames just run or still be next in the
    // queue, so both places are looked at.
    EXPECT_TRUE(dynamic_cast<MoveToQueueCommand*>(guest->activeCommand.get()) ||
                dynamic_cast<MoveToQueueCommand*>(guest->commands[std::size_t(guest->firstIndex)].get()));

    // A finish-now sells even without stock, and the stock goes below 0.
    stall->itemLeft = 0;
    Ref<CustomerController> next = Guest(CustomerState::AfterOrder, {-20, -4});
    stall->TakeCustomer(*next);
    stall->CompleteWork();
    EXPECT_EQ(stall->itemLeft, -1);
    // With the stock at -1 the stall must still refuse work, so a check for exactly 0 would not
    // do.
    EXPECT_FALSE(stall->CanProcessWork(0));
}

TEST_F(LineStations, StallGuestWhoGivesUpStillReachesTheCheckOutLine) {
    Ref<CustomerController> guest = Guest(CustomerState::AfterOrder, {-20, -4});
    stall->TakeCustomer(*guest);
    ASSERT_TRUE(RunUntil([&] { return guest->IsWaiting(); }));
    const double waited = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !guest->IsWaiting(); }));
    // The reception's phases: 10 s and 8 s after the green one.
    EXPECT_NEAR(Time::Now() - waited, GREEN + 10 + 8, 0.1);
    EXPECT_EQ(counters().noServeCount, 1);
    EXPECT_TRUE(stall->waitingCustomers.empty());
    ASSERT_TRUE(RunUntil([&] { return guest->state == CustomerState::PreCheckOut; }));
    // The wait is 20 s here, against 13 at the gate; 1.5 s after it, at 21.5 s, the guest goes on
    // to check out without having paid.
    EXPECT_NEAR(Time::Now() - waited, GREEN + 10 + 8 + 1.5, 0.1);
    EXPECT_EQ(counters().coinGain, 0);
}

/// The float storage and the taxi station, which share the two-sided line.
struct TwoSided {
    std::string name;
    // A function and not a reference, since googletest takes the parameters before any fixture
    // exists; the station is looked up once `SetUp` has built it.
    std::function<TwoSidedLineStation&(LineStations&)> station;
};

class TwoSidedLines : public LineStations, public testing::WithParamInterface<TwoSided> {
protected:
    TwoSidedLineStation& Station() { return GetParam().station(*this); }

public:
    // Public because the lambdas in the parameter list below stand outside the class and cannot
    // reach the protected members.
    Ref<FloatStorage> Floats() const { return floats; }
    Ref<TaxiMachine> Taxis() const { return taxis; }
};

TEST_P(TwoSidedLines, GuestsAreSentToAlternateSides) {
    TwoSidedLineStation& station = Station();
    const float centre = station.targetPos->WorldPosition().x;
    std::vector<float> sides;
    for (int i = 0; i < 5; ++i) {
        CustomerController& guest = Guest(CustomerState::AfterCheckOut, {station.object().WorldPosition().x, -8});
        station.TakeCustomer(guest);
        const auto* walk = dynamic_cast<MoveCommand*>(guest.commands[std::size_t(guest.firstIndex)].get());
        ASSERT_TRUE(walk);
        sides.push_back(walk->target.x - centre);
    }
    // Places go left, right, then one farther out: guest i, from 0, gets distance i / 2 + 1, to
    // the left when i is even. Guest 4 gets 4 / 2 + 1 = 3 to the left, so -3. No frame runs, so
    // the targets come from `TakeCustomer` alone.
    EXPECT_EQ(sides, (std::vector<float>{-1, 1, -2, 2, -3}));
}

TEST_P(TwoSidedLines, GuestInLineIsServedAndPaidForOnce) {
    TwoSidedLineStation& station = Station();
    const bool isTaxi = &station == taxis.get();
    Ref<CustomerController> guest = Guest(CustomerState::AfterCheckOut, station.object().WorldPosition() + Vec2{0, -6});
    station.TakeCustomer(*guest);
    ASSERT_TRUE(RunUntil([&] { return guest->IsWaiting() && guest->clock == guest->clockFront; }));
    ASSERT_TRUE(RunUntil([&] { return !listener->orders.empty(); }));
    // The head stands 1 unit from the centre, on the side it was sent to.
    EXPECT_NEAR(guest->object().WorldPosition().x - station.targetPos->WorldPosition().x, -1, 0.25);

    Tap(station);
    ASSERT_TRUE(RunUntil([&] { return station.timeRemain > 0; }));
    // A finish-now during the work serves; the work's own end finds nobody left to serve.
    station.CompleteWork();
    EXPECT_EQ(guest->state, CustomerState::Done);
    const int reward = isTaxi ? 9 : 6;
    EXPECT_EQ(counters().coinGain, reward);
    ASSERT_TRUE(RunUntil([&] { return station.isWorkDone; }));
    station.CompleteWork();
    EXPECT_EQ(counters().coinGain, reward);

    if (isTaxi) {
        // A ride brings a car within half a second, while a float is already among the guest's
        // children as an item.
        ASSERT_TRUE(RunUntil([&] { return scene().Find("Taxi"); }, 0.5));
    } else {
        EXPECT_TRUE(guest->object().GetInChildren<Food>());
    }
    ASSERT_TRUE(RunUntil([&] { return !guest; }));
    EXPECT_TRUE(station.queueCustomers.empty());
    EXPECT_TRUE(station.waitingCustomers.empty());
    if (isTaxi) EXPECT_TRUE(RunUntil([&] { return !scene().Find("Taxi"); }));
    EXPECT_EQ(counters().noServeCount, 0);
}

TEST_P(TwoSidedLines, GuestWhoGivesUpLeavesUnservedThroughTheHotelExit) {
    TwoSidedLineStation& station = Station();
    Ref<CustomerController> guest = Guest(CustomerState::AfterCheckOut, station.object().WorldPosition() + Vec2{0, -6});
    station.TakeCustomer(*guest);
    // These go behind the commands from `TakeCustomer`, so they run only once the line is done
    // with. A served guest leaves without them, as the test before shows; one who gives up walks
    // on to these.
    guest->AddCommand(factory->GetMoveOutCommand());
    guest->Add<DisposeCommand>();
    ASSERT_TRUE(RunUntil([&] { return guest->IsWaiting(); }));
    ASSERT_TRUE(RunUntil([&] { return !guest->IsWaiting(); }));
    EXPECT_EQ(counters().noServeCount, 1);
    ASSERT_TRUE(RunUntil([&] { return guest->state == CustomerState::Done; }));
    // The guest may be disposed of as soon as it arrives, so a vanished guest counts as having
    // reached the exit.
    ASSERT_TRUE(RunUntil([&] { return !guest || glm::distance(guest->object().WorldPosition(), EXIT) < 0.5f; }));
    EXPECT_EQ(counters().coinGain, 0);
    EXPECT_TRUE(station.waitingCustomers.empty());
}

// The empty first argument leaves the test names without a prefix, as in
// `TwoSidedLines.GuestsAreSentToAlternateSides/TaxiMachine`. googletest wants the parameter names
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, TwoSidedLines,
                         testing::Values(TwoSided{"FloatStorage",
                                                  [](LineStations& test) -> TwoSidedLineStation& {
                                                      // The cast holds because `Station` passes the
                                                      // running test, which is a `TwoSidedLines`.
                                                      return *static_cast<TwoSidedLines&>(test).Floats();
                                                  }},
                                         TwoSided{"TaxiMachine",
                                                  [](LineStations& test) -> TwoSidedLineStation& {
                                                      return *static_cast<TwoSidedLines&>(test).Taxis();
                                                  }}),
                         [](const testing::TestParamInfo<TwoSided>& info) { return info.param.name; });

}  // namespace
}  // namespace corvessa
