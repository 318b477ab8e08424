/*
 * Sends an agent across a small floor plan and checks where it walks, how long it takes and which
 * trigger areas notice it. SetDestination picks a reachable point, and the frames run by the
 * driver then move the walker towards it. Positions are therefore compared after waiting, with
 * small tolerances.
 */
#include <limits>

#include "engine/world/nav_agent.h"
#include "engine/world/nav_mesh.h"
#include "engine/world/triggers.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

class Walking : public RuntimeTest {
protected:
    static constexpr Rect DESK{{-1, -2}, {1, 2}}, ISLAND{{8, -1}, {10, 1}};

    float DistanceTo(Vec2 point) const { return glm::distance(walker.position, point); }

    NavMesh& mesh =
        scene().Add<NavMesh>(FloorPlan{.floors = {{{-6, -4}, {0, 4}}, {{0, -4}, {6, 4}}, ISLAND}, .obstacles = {DESK}});
    Object& walker = scene().AddChild("walker", {-4, 0});
    NavAgent& agent = walker.Add<NavAgent>(4);
};

TEST_F(Walking, AnAgentGoesRoundAnObstacleByTheShortWayAtItsSpeed) {
    ASSERT_TRUE(agent.SetDestination({4, 0}));
    EXPECT_NE(agent.SteeringTarget(), agent.Destination());
    ASSERT_TRUE(driver.RunUntil([this] {
        EXPECT_FALSE(DESK.Inset(-0.1f).Contains(walker.position));
        // Sending it to the same place in each frame must not hold it up or restart its way.
        agent.SetDestination({4, 0});
        return !agent.HasPath();
    }));
    EXPECT_LT(DistanceTo({4, 0}), 1e-4);
    // Two slopes of about 3.55 and the desk's width with its clearance.
    EXPECT_NEAR(Time::Now() * agent.speed, 9.5, 0.3);
}

TEST_F(Walking, AnUnreachableDestinationBecomesTheNearestReachablePoint) {
    // The closest corner of the mesh is (-5.8, 3.8), about 4.5 away and so beyond the limit of 4.
    EXPECT_FALSE(mesh.Nearest({-9, 7}, 4));
    EXPECT_LT(glm::distance(*mesh.Nearest({0.9f, 0}, 4), {1.2f, 0}), 0.11);
    EXPECT_TRUE(mesh.Nearest({-9, 7}, std::numeric_limits<float>::infinity()));

    agent.SetDestination(ISLAND.Center());
    const Vec2 end = agent.Destination();
    EXPECT_NEAR(end.x, 5.8, 0.11);
    driver.Wait(5);
    EXPECT_LT(DistanceTo(end), 1e-4);
}

TEST_F(Walking, OneWhoIsSentInEveryFrameToASpotOffTheMeshStillArrives) {
    EXPECT_TRUE(driver.RunUntil([this] { return agent.SetDestination({-0.9f, 0}) && !agent.HasPath(); }, 5));
    EXPECT_LT(DistanceTo({-1.2f, 0}), 0.11);
}

TEST_F(Walking, OneWhoStandsOffTheMeshWalksOntoIt) {
    agent.Warp({-9, 0});
    agent.SetDestination({-3, 0});
    driver.Step();
    // It has to walk from where it stands; a jump onto the mesh would show in this first frame.
    EXPECT_LT(DistanceTo({-9, 0}), 0.1);
    driver.Wait(2);
    EXPECT_LT(DistanceTo({-3, 0}), 1e-4);
}

TEST_F(Walking, ItStandsStillInAPauseAndForgetsItsWayWhenDisabled) {
    agent.SetDestination({-4, 3});
    Time::SetScale(0);
    driver.Wait(1);
    EXPECT_EQ(walker.position, (Vec2{-4, 0}));
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({0, 3}));
    EXPECT_EQ(agent.Destination(), walker.position);
}

TEST_F(Walking, ATriggerAreaIsEnteredOnceAndAgainAfterBeingDisabled) {
    Object& area = scene().AddChild("area", {-4, 2});
    area.tag = "WaitPointIn";
    area.Add<Collider>(Collider::Kind::Trigger, Rect::Around(Vec2{0}, Vec2{1}));
    auto& body = walker.Add<Collider>(Collider::Kind::Body, Rect::Around(Vec2{0}, Vec2{0.2f}));
    std::vector<std::string> heard;
    body.onTriggerEnter.Add(body, [&](Collider& other) { heard.push_back(other.object().tag); });
    body.onTriggerExit.Add(body, [&](Collider&) { heard.emplace_back("left"); });

    agent.SetDestination({-4, 2});
    driver.Wait(1);
    // Switching the body off reports no exit, but switching it on inside the area counts as
    // entering again.
    body.SetEnabled(false);
    body.SetEnabled(true);
    agent.SetDestination({-4, 0});
    driver.Wait(1);
    EXPECT_THAT(heard, testing::ElementsAre("WaitPointIn", "WaitPointIn", "left"));
}

TEST(FloorPlans, OneWithNowhereToWalkIsRefused) {
    EXPECT_THROW(NavMesh(FloorPlan{}), std::runtime_error);
    EXPECT_THROW(NavMesh(FloorPlan{.floors = {{{0, 0}, {2, 2}}}, .obstacles = {{{0, 0}, {2, 2}}}}), std::runtime_error);
}

}  // namespace
}  // namespace corvessa
