#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "engine/scene/Template.h"
#include "town/IPick.h"

namespace Pelcro {

class AI;
class BuildingEffect;
class ShootTextProController;

// One ornament. All but an airship are stalls: customers stop there, and after enough visits a tap collects the till.
class OrnamentalStall : public IPick {
public:
    OrnamentalType m_Type = OrnamentalType::None;
    // It has been bought, and is shown.
    Observable<bool> m_Actived{false};
    Observable<bool> m_ShoppingEnabled{false};
    // Its order among the stalls of one stretch of the road.
    int m_StallIndex = 0;

    // For the customers, who visit one at a time.
    bool m_CustomerInside = false;
    Ref<SceneObject> m_StandbyPos, m_ShopEnterPos;
    bool StorageFull() const { return m_GoldStorage >= m_MaxGoldStorage; }
    // Shows the progress of a visit.
    void GenerateCD(AI& ai);
    // Counts a finished visit, and answers what the customer is to pay.
    BigInt GoldStorageAdd();

    // The id is its index within its kind.
    void Init(int id);
    void OnPick() override;

    void Describe(Fields& fields) override;

private:
    bool HasTill() const { return m_Type != OrnamentalType::Airship && m_Type != OrnamentalType::None; }
    void OpenTill();
    void OfferToCustomers();
    void AddToAiList(int shopIndex);

    void UpdateStorage(bool isOn);
    void ShowReadiness();
    void PlayGoldEffect(const std::string& value);
    void SaveGoldData() const;
    void SaveVisitTimes() const;

    // Where on the customers' road it stands: after the shop of this index, or after each of several.
    bool m_MultiTargets = false;
    int m_ShopIndex = 0;
    std::vector<int> m_ShopIndexList;

    int m_OrnamentalId = 0;
    BigInt m_GoldStorage;
    BigInt m_MaxGoldStorage = 1000;
    Observable<int> m_VisitCount{0};
    int m_VisitCountLimit = 0;

    Ref<SceneObject> m_Sprite, m_EffectRoot, m_Canvas;
    TemplatePtr m_GoldEffectTemplate, m_GoldsRotateTemplate;
    Ref<BuildingEffect> m_GoldEffect;
    Ref<ShootTextProController> m_ShootText;
    Ref<SceneObject> m_GoldsRotate;
};

} // namespace Pelcro
