/*
 * Sends agents over walks and roads and checks the paths found and the steps taken. Graphs turn
 * two points and a lane into a Path; Seeker asks its graph for one and hands it to PathFollower,
 * which moves the agent frame by frame. The fixture builds the same town for each of its tests,
 * and the last test builds broken graphs of its own.
 */
#include "engine/core/Random.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/Seeker.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A walk that turns back on itself round a thin hedge, and an island; a ring road with a spur, and a lone road.
constexpr const char* kTown = R"(
<Object name="Town">
  <AreaGraph graph="Normal">
    <polygon points="0 0, 10 0, 10 1.2, 0 1.2"/>
    <polygon points="8.8 0, 10 0, 10 2.7, 8.8 2.7"/>
    <polygon points="0 1.5, 10 1.5, 10 2.7, 0 2.7"/>
    <polygon points="0 6, 1 6, 1 7, 0 7"/>
  </AreaGraph>
  <WaypointGraph graph="Point" pos="0 10">
    <line points="0 0, 4 0, 4 3, 0 3, 0 0"/>
    <line points="4 3, 8 3"/>
    <line points="20 0, 20 3"/>
  </WaypointGraph>
  <Seeker name="Agent" graph="Normal" with="PathFollower" maxSpeed="2" pos="1 0.6"/>
</Object>)";

class Navigation : public testing::Test {
protected:
    // The step lets the world finish the removal, so that the next town can use the same graph
    // names again.
    ~Navigation() override
    {
        town.Destroy();
        World::Step();
    }

    // The members below look things up in the town, so it must be declared, and thereby built,
    // first.
    SceneObject& town = Instantiate(Template(kTown, "town"));
    SceneObject& agent = *town.Find("Agent");
    Seeker& seeker = *agent.Get<Seeker>();
    PathFollower& follower = *agent.Get<PathFollower>();
    Graph& walks = Graph::Named("Normal");
    Graph& roads = Graph::Named("Point");
};

// The hedge fills y from 1.2 to 1.5 up to x 8.8. It is taken 0.05 smaller here, so that a walker
// may brush its edge.
bool OnTheWalk(Vec2 point)
{
    return Rect{{0, 0}, {10, 2.7f}}.Contains(point) && !Rect{{0, 1.25f}, {8.75f, 1.45f}}.Contains(point);
}

TEST_F(Navigation, WalkersStayOnTheWalkAndArriveExactly)
{
    for (int trip = 0; trip < 100; ++trip) {
        // Even trips end on the upper walk and odd ones on the lower, so each has to go round the
        // open end of the hedge.
        const Vec2 goal(Random::Range(0.1f, 9.9f), Random::Range(0.1f, 1.1f) + (trip % 2 == 0 ? 1.5f : 0));
        seeker.MoveTo(goal);
        for (int frame = 0; follower.IsUnderWay(); ++frame) {
            const Vec2 before = agent.Position();
            World::Step();
            ASSERT_TRUE(OnTheWalk(agent.Position())) << "trip " << trip;
            // At 30 frames a second and a speed of 2, one frame covers at most 2 / 30.
            ASSERT_LE(Distance(before, agent.Position()), 2.0f / 30 + 1e-4f);
            ASSERT_LT(frame, 400);
        }
        ASSERT_EQ(agent.Position(), goal);
    }
}

TEST_F(Navigation, LanesSpreadOverTheWidthOfAWalk)
{
    const auto middleOf = [&](float lane) {
        const Path path = walks.FindPath({1, 0.6f}, {7, 0.6f}, lane);
        // Both ends of the path lie at 0.6 whatever the lane, so the spread shows only in its
        // middle.
        return path[path.size() / 2].y;
    };
    EXPECT_LT(middleOf(-1), 0.3f);
    EXPECT_NEAR(middleOf(0), 0.6f, 0.1f);
    EXPECT_GT(middleOf(1), 0.9f);
}

TEST_F(Navigation, GoalsOutOfReachSnapToTheClosestPlaceInReach)
{
    EXPECT_LT(Distance(walks.FindPath({1, 0.6f}, {5, -0.3f}, 0).back(), {5, 0}), 0.06f);
    // The goal is on the island. The path ends at the nearest edge of the walk it started on,
    // straight below.
    EXPECT_LT(Distance(walks.FindPath({1, 0.6f}, {0.5f, 6.5f}, 0).back(), {0.5f, 2.7f}), 0.06f);
    // The road graph sits at 0, 10, so its points are shifted up by 10. The lone road cannot be
    // reached, and the end of the spur is the closest place that can.
    EXPECT_EQ(roads.FindPath({0, 10}, {20, 13}, 0).back(), Vec2(8, 13));
}

TEST_F(Navigation, CarsTakeTheShortestWayBetweenPointsAlongTheLines)
{
    // Both points lie off the lines and are first moved onto them, to 3, 10 and 6, 13.
    EXPECT_EQ(roads.FindPath({3, 9}, {6, 14}, 0), (Path{{3, 10}, {4, 10}, {4, 13}, {6, 13}}));
    // The left side of the ring takes 1 + 3 + 1 = 5, the right side 3 + 3 + 3 = 9.
    EXPECT_EQ(roads.FindPath({1, 10}, {1, 13}, 0), (Path{{1, 10}, {0, 10}, {0, 13}, {1, 13}}));
    // Two points on the same line are joined directly, without a detour to a corner.
    EXPECT_EQ(roads.FindPath({3, 10}, {1, 10}, 0), (Path{{3, 10}, {1, 10}}));
}

TEST_F(Navigation, AnAgentIsUnderWayFromTheRequestAndTheLastRequestWins)
{
    bool underWayInCallback = false;
    seeker.MoveTo({9, 0.6f});
    seeker.MoveTo({3, 0.6f}, [&] { underWayInCallback = follower.IsUnderWay(); });
    // No step has run yet: the callback comes before MoveTo returns, and the agent already counts
    // as under way in it.
    EXPECT_TRUE(underWayInCallback);
    World::RunFor(0.5f);
    EXPECT_GT(follower.DesiredVelocity().x, 1.5f);
    World::RunFor(1);
    EXPECT_TRUE(follower.ReachedEnd());
    EXPECT_EQ(agent.Position(), Vec2(3, 0.6f));
    EXPECT_EQ(follower.DesiredVelocity(), Vec2(0));
}

TEST_F(Navigation, APooledAgentForgetsItsPathAndAHiddenGraphIsNotFound)
{
    seeker.MoveTo({9, 0.6f});
    agent.SetActive(false);
    // Switching off drops the path, and switching on again does not bring it back.
    agent.SetActive(true);
    EXPECT_FALSE(follower.IsUnderWay());

    walks.SetActive(false);
    EXPECT_THROW(seeker.MoveTo({9, 0.6f}), std::runtime_error);
}

TEST(NavigationFaults, AGraphWithNowhereToGoSaysSoAtEveryRequest)
{
    for (const char* const markup : {R"(<AreaGraph graph="Sliver"><polygon points="0 0, 5 0, 5 0.01"/></AreaGraph>)",
                                     R"(<WaypointGraph graph="Dot"><line points="1 1, 1 1"/></WaypointGraph>)"}) {
        SceneObject& holder = Instantiate(Template(markup, "graph"));
        Graph& graph = *holder.Get<Graph>();
        // The second request must fail like the first and not find a graph left empty by it.
        for (int request = 0; request < 2; ++request)
            EXPECT_THROW(graph.FindPath({0, 0}, {2, 2}, 0), std::invalid_argument) << markup;
        holder.Destroy();
        World::Step();
    }
}

} // namespace
} // namespace engine
