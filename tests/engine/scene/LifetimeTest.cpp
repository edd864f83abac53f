/*
 * Checks when hooks run within a frame, what ends when an object is hidden or destroyed, and how a
 * scene load replaces objects. Probes and callbacks write to one shared Journal, and Journal::Take
 * hands over the notes and empties it, so each expected string covers only what happened since the
 * previous Take. World::Step runs a single frame. A destroyed object lives on until the end of
 * that frame, which is why the tests step before they look for the effects of Destroy.
 */
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "support/Errors.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Routine NoteAtEndOfFrame()
{
    co_await EndOfFrame();
    Journal::Note("end");
}

// Starts one of everything that an object can own, each due within a tenth of a second.
void StartEverything(Probe& probe, Signal<>& signal)
{
    probe.Listen(signal, Journal::Noting("listener"));
    probe.EveryFrame(Journal::Noting("stream"));
    TweenScale(probe, 2, 0.1f).Then(Journal::Noting("tween"));
    probe.After(0.1f, Journal::Noting("routine"));
    probe.Repeat(0.1f, 1, Journal::Noting("repeat"));
}

// Fails in two ways: OnCreate throws by itself, and OnUpdate goes through an empty Ref, which
// throws std::logic_error. The world catches both, so one frame yields two errors, and the update
// still comes although the creation failed.
class Faulty : public Component {
    void OnCreate() override { throw std::runtime_error("in create"); }
    void OnUpdate() override { Ref<SceneObject>()->Destroy(); }
};

TEST(Hooks, CreateWaitsForTheFirstActivationAndStartForTheFrame)
{
    SceneObject& a = Build("<Probe name='A' active='false'><Probe name='B'/><Probe name='C' active='false'/></Probe>");
    World::Step();
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_TRUE(a.Child(0).IsActive());
    EXPECT_FALSE(a.Child(0).IsActiveInHierarchy());

    // Children are created and enabled before their parent. C stays silent because its own flag is
    // still off.
    a.SetActive(true);
    EXPECT_EQ(Journal::Take(), "B.create B.enable A.create A.enable");
    World::Step();
    EXPECT_EQ(Journal::Take(), "B.start A.start");

    a.SetActive(false);
    a.SetActive(true);
    // A.start and B.start don't come again: an object starts once, however often it is hidden and
    // shown.
    World::Step();
    EXPECT_EQ(Journal::Take(), "B.disable A.disable B.enable A.enable");

    // Disabling goes from the child up, but destruction from the parent down.
    a.Destroy();
    World::Step();
    EXPECT_EQ(Journal::Take(), "B.disable A.disable A.destroy B.destroy");
}

TEST(Hooks, StartIsPutOffWhileHiddenOrDisabled)
{
    SceneObject& a = Build("<Probe name='A'/>");
    a.SetActive(false);
    Probe& b = *Build("<Probe name='B' enabled='false'/>").Get<Probe>();
    World::Step();
    // B has a create but no enable, because its object is active and only the component is
    // disabled.
    EXPECT_EQ(Journal::Take(), "A.create A.enable A.disable B.create");
    a.SetActive(true);
    b.SetEnabled(true);
    World::Step();
    EXPECT_EQ(Journal::Take(), "A.enable B.enable A.start B.start");
}

TEST(Hooks, TogglingNeverDoublesAFrameHook)
{
    // With hooks off and frames on, the probe notes only its per-frame hooks. A hook registered
    // twice by the toggling would show up as a second note. A frame of 0.02 seconds holds exactly
    // one fixed step.
    SceneObject& a = Build("<Probe name='A' hooks='false' frames='true'/>");
    for (int i = 0; i < 3; ++i) {
        a.SetActive(false);
        a.SetActive(true);
        World::Step(0.02f);
        EXPECT_EQ(Journal::Take(), "A.fixed A.update A.late");
    }
}

TEST(Frame, RunsItsStepsInOrder)
{
    Probe& a = *Build("<Probe name='A' frames='true'/>").Get<Probe>();
    // Drops the notes of creation, which happened during Build.
    Journal::Take();
    // Everything is attached in a jumbled order, so the sequence below can only come from the
    // frame itself. Destroy is called before the step, yet the whole frame still runs and the
    // object is taken down last.
    a.Start(NoteAtEndOfFrame());
    a.Listen(World::On(Phase::Animators), Journal::Noting("animators"));
    a.After(0, Journal::Noting("routine"));
    TweenScale(a, 2, 0).Then(Journal::Noting("tween"));
    a.EveryFrame(Journal::Noting("stream"));
    a.Listen(World::On(Phase::Input), Journal::Noting("input"));
    a.Object().Destroy();
    // Two fixed steps of 0.02 seconds, hence A.fixed twice.
    World::Step(0.04f);
    EXPECT_EQ(Journal::Take(),
              "input A.start A.fixed A.fixed A.update stream tween routine animators A.late end A.disable A.destroy");
}

TEST(Frame, DoesNotReplayAStall)
{
    int steps = 0;
    QuietProbe().EveryFixedStep([&] { ++steps; });
    World::RunFor(10);
    // 10 seconds at 0.02 a step.
    EXPECT_EQ(steps, 500);
    // An hour would be 180000 steps. The frame may make up for fewer than 20 of them, or one stall
    // would cause the next.
    World::Step(3600);
    EXPECT_LT(steps, 520);
}

TEST(Frame, GoesOnAfterAFaultyHook)
{
    World::Create("Faulty").Add<Faulty>();
    Build("<Probe name='A' hooks='false' frames='true'/>");
    World::Step(0.01f);
    EXPECT_EQ(Journal::Take(), "A.update A.late");
    ExpectCaughtErrors(2);
}

TEST(Handles, TurnAbsentAtTheFramesEndAndStaySo)
{
    const Ref<Probe> probe = QuietProbe();
    const Ref<SceneObject> child = World::Create("Child", probe->Object());
    probe->Object().Destroy();
    child->Destroy();
    // Destroy only marks the objects; handles stay good until the frame ends.
    EXPECT_TRUE(probe && child);
    World::Step();

    // These take over the slots of the dead.
    for (int i = 0; i < 4; ++i)
        QuietProbe();
    EXPECT_FALSE(probe || child);
    EXPECT_EQ(probe, nullptr);
    // An absent handle throws on use and doesn't reach the new probe that may sit in the same
    // slot.
    EXPECT_THROW(probe->Object(), std::logic_error);
    EXPECT_THROW(TweenScale(child, 1, 1), std::logic_error);
}

TEST(Handles, AChildMovedOutInTimeSurvives)
{
    SceneObject& parent = World::Create("Parent");
    const Ref<SceneObject> child = World::Create("Child", parent);
    parent.Destroy();
    // The parent's children are gathered at the end of the frame, not at Destroy, so a child moved
    // to the top level before then is spared.
    child->SetParent({});
    World::Step();
    EXPECT_TRUE(child && child->IsActiveInHierarchy());
}

TEST(Ownership, DeactivationEndsRoutinesOnly)
{
    Probe& probe = QuietProbe();
    Signal<> signal;
    StartEverything(probe, signal);
    probe.SetActive(false);
    signal.Emit();
    World::Step(0.1f);
    // "routine" is missing: hiding the probe ended it, while the listener, stream, tween and
    // repeat go on without an active object.
    EXPECT_EQ(Journal::Take(), "listener stream tween repeat");
    probe.SetActive(true);
    World::Step(0.1f);
    // Showing the probe again doesn't revive the routine. The tween is done, and the repeat is
    // next due a full second after its first call.
    EXPECT_EQ(Journal::Take(), "stream");
}

TEST(Ownership, DestructionEndsEverythingEvenIfNeverActive)
{
    for (const std::string active : {"true", "false"}) {
        Probe& probe = *Build("<Probe hooks='false' active='" + active + "'/>").Get<Probe>();
        Signal<> signal;
        StartEverything(probe, signal);
        probe.Object().Destroy();
        World::Step();
        // The last frame still runs the stream. Nothing else is due yet, and the signal hasn't
        // been emitted.
        EXPECT_EQ(Journal::Take(), "stream");
        signal.Emit();
        // Long enough for the tween, the routine and the repeat to have come due, had they
        // survived.
        World::RunFor(2);
        EXPECT_EQ(Journal::Take(), "");
    }
}

TEST(Scenes, AHeldLoadLeavesTheOldSceneRunning)
{
    Scenes::Define("Main", [] { return std::make_shared<Template>("<Probe name='New'/>", "main"); });
    const Ref<Probe> old = QuietProbe();
    const Ref<Probe> kept = QuietProbe();
    kept->Object().KeepAcrossScenes();
    kept->Listen(Scenes::Loaded(), Journal::Noting("loaded"));

    const auto load = Scenes::LoadAsync("Main");
    // Holds the finished load back: the old scene keeps running and isDone stays false until this
    // is set again.
    load->allowActivation = false;
    World::RunFor(1);
    EXPECT_TRUE(old && !load->isDone);

    load->allowActivation = true;
    World::RunFor(0.1f);
    EXPECT_TRUE(!old && kept && load->isDone);
    // Loaded is emitted once the new objects are enabled, but before they start. Only a listener
    // on a kept object can hear it, as the old scene is gone.
    EXPECT_EQ(Journal::Take(), "New.create New.enable loaded New.start");
}

} // namespace
