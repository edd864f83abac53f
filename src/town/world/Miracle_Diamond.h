#pragma once

#include "town/IPick.h"

namespace engine {
class SpriteRenderer;
class Text;
} // namespace engine

namespace Pelcro {

// The town's statue. It takes a while to build, and from then on gathers diamonds for the player to collect.
class Miracle_Diamond : public IPick {
public:
    Ref<SpriteRenderer> m_Sprite;

    void Init();
    void OnPick() override;
    // Offers a video that takes time off the building.
    void OnButTimeCd();

    static int DiamAll();
    Ref<SceneObject> GuidePos() const { return m_GuidePos; }

    void Describe(Fields& fields) override;

private:
    void ShowWaiting(int diamonds);
    void WatchBuilding(const Observable<float>& secondsLeft);
    void Finish();
    void DiamondAdd();
    void Check();
    void AddBatch();

    Ref<SceneObject> Root_BuildCD, Root_DiamondCD, Transform_DiamondEffct, EffDime_Obj, m_GuidePos;
    Ref<Text> Text_BuildCD, Text_DiamondCD, Text_Iocn;
    // It is finished.
    bool timeDiamond = false;
    float timer = 0;
};

} // namespace Pelcro
