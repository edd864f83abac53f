#include "engine/scene/SceneObject.h"

#include "support/Probe.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// A screen, a layer stretched over it with margins, a turned panel on the layer and a badge on the panel, with a spare
// place to move things to: every link that a world placement leans on.
struct Chain {
    SceneObject& screen = Build("<Object size='720 1280' pos='360 640'/>");
    SceneObject& layer = Build("<Object stretch='10 20 30 40'/>", screen);
    SceneObject& panel = Build("<Object size='200 100' anchor='top' pos='5 -50' angle='30' scale='2'/>", layer);
    SceneObject& badge = Build("<Object size='20 20' anchor='right' pos='-4 3'/>", panel);
    SceneObject& elsewhere = Build("<Object pos='-70 11' scale='0.5'/>");
};

void ExpectSamePlacement(const SceneObject& kept, const SceneObject& fresh)
{
    EXPECT_EQ(kept.WorldPosition(), fresh.WorldPosition());
    const Affine a = kept.WorldTransform(), b = fresh.WorldTransform();
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.origin, b.origin);
}

struct Change {
    const char* what;
    std::function<void(Chain&)> apply;
};

const Change kChanges[] = {
    {"the screen moves", [](Chain& c) { c.screen.SetPosition(Vec2(100, 200)); }},
    {"the screen grows", [](Chain& c) { c.screen.SetSize(Vec2(1080, 1920)); }},
    {"the layer is stretched anew", [](Chain& c) { c.layer.Stretch(0, 0, 0, 0); }},
    {"the layer's anchors change", [](Chain& c) { c.layer.SetAnchors(Rect(Vec2(0), Vec2(0.5f, 1))); }},
    {"the layer is anchored to a point", [](Chain& c) { c.layer.SetAnchor(Vec2(1, 1)); }},
    {"the panel's pivot moves", [](Chain& c) { c.panel.SetPivot(Vec2(0, 1)); }},
    {"the panel turns", [](Chain& c) { c.panel.SetAngle(-45); }},
    {"the panel is mirrored", [](Chain& c) { c.panel.SetScale(Vec2(-1, 1)); }},
    {"the panel shrinks evenly", [](Chain& c) { c.panel.SetScale(0.25f); }},
    {"the panel is resized", [](Chain& c) { c.panel.SetSize(Vec2(50, 400)); }},
    {"the panel is placed from its parent's pivot", [](Chain& c) { c.panel.SetLocalPosition(Vec2(7, 8)); }},
    {"the badge moves", [](Chain& c) { c.badge.SetPosition(Vec2(1, 1)); }},
    {"the badge is put in the world", [](Chain& c) { c.badge.SetWorldPosition(Vec2(33, 44)); }},
    {"the badge changes parent", [](Chain& c) { c.badge.SetParent(c.elsewhere); }},
    {"the layer changes parent", [](Chain& c) { c.layer.SetParent(c.elsewhere); }},
    {"the layer goes to the top level", [](Chain& c) { c.layer.SetParent({}); }},
};

// One chain is asked first, so that it keeps its answers, and then changed; its twin is changed before anything is
// asked of it. Both must then agree to the last bit.
TEST(Placement, AKeptWorldPlacementFollowsEveryChangeFromTheObjectUp)
{
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        Chain kept, fresh;
        for (const SceneObject* object : {&kept.layer, &kept.panel, &kept.badge}) {
            object->WorldPosition();
            object->WorldTransform();
        }
        change.apply(kept);
        change.apply(fresh);
        ExpectSamePlacement(kept.badge, fresh.badge);
        ExpectSamePlacement(kept.panel, fresh.panel);
    }
}

} // namespace
