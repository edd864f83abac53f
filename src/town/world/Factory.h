#pragma once

#include "engine/core/List.h"
#include "town/world/GrowingBuilding.h"

#include <set>

namespace engine {
class Text;
}

namespace Pelcro {

struct SupplyCar;

// One car's bay: where it waits its turn, and where it loads.
class FactoryParkingPos : public Component {
public:
    Ref<SceneObject> m_StandbyPos, m_EnterPos;

    void Describe(Fields& fields) override;
};

// The building that makes the shops' stock and sends it out by car. It is hidden until the tutorial lets it be seen.
// The production cycle itself is a timer of CDMgr.
class Factory : public GrowingBuilding {
public:
    Ref<SpriteRenderer> Sprite_Factory;

    // The ids of the cars that wait to load. Only the first loads, and it takes itself out when it is full.
    List<int> m_SupplyQueue;

    void Init();
    void OnPick() override;
    Ref<SceneObject> GuidePos() const { return m_GuidePos; }

    // The cars. A bay's index is its car's id.
    Vec2 GetParkingPos(int index, bool standby) const;
    void JoinQueue(int carId);
    static void UpdateSupplyInEfficiency();

    void Describe(Fields& fields) override;

private:
    enum class TipPhase { Idle, Showing, Resting };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Open();
    void StartSupplying();
    void UnlockCars(int count);
    Routine CreatSupplyCar(const SupplyCar* supplyCar);

    void ShowStock(int stock);
    void NoticeObjShow();

    Ref<SceneObject> m_GuidePos;

    // What floats above it: the stock, the hint that an upgrade would help, and the tip that the store is empty.
    Ref<Text> Store_Text;
    Ref<SceneObject> maxImage_Obj, m_Notice, aiNumTips;
    TipPhase TipType = TipPhase::Idle;
    float timer = 0;

    // The cars.
    Observable<int> m_CarNumber{0};
    List<Ref<SceneObject>> m_Locks;
    List<Ref<FactoryParkingPos>> m_Parking;
    std::set<int> m_CarsInService;
};

} // namespace Pelcro
