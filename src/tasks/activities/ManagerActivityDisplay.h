#pragma once

#include "data/Kinds.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
}

namespace Pelcro {

class ChangeImageByStatus;

// One manager's place in the staffing panel. It lasts until the panel hides.
class ManagerActivityDisplay : public Component {
public:
    // The index is its key among the hub's slots.
    void Init(int index);
    // Shows so many stars: a manager's own, or unlit the fewest that the place accepts.
    void ShowRank(int rank, bool actived) const;
    static int GetManagersNum();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnDisable() override { Object().Destroy(); }
    void ShowManager(int managerId);
    void OnTap() const;

    Ref<Image> ManagerIcon_Img;
    Ref<SceneObject> ManagerAnim_Obj; // Beckons while the place is empty.
    std::vector<Ref<ChangeImageByStatus>> m_RankIcons;

    int m_ManagerId = kNoId;
    int m_TempIndex = 0;
};

} // namespace Pelcro
