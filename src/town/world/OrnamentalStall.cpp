/*
 * Runs one ornament of a town: its picture, its place in the customers' rounds and, for the kinds
 * with a till, the gold it collects. Init restores the saved gold and visit count and sets the
 * watchers that later changes rely on. Each finished visit goes through GoldStorageAdd, which
 * raises the count and the store, and OnPick pays the store out and resets both. The collider
 * decides when a tap can land, and ShowReadiness recomputes that from the visit count and the
 * store.
 */
#include "town/world/OrnamentalStall.h"

#include "data/tables/OrnamentTables.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/input/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SpawnPool.h"
#include "foundation/ActionExtension.h"
#include "foundation/MusicMgr.h"
#include "foundation/Scaling.h"
#include "foundation/effects/BuildingEffect.h"
#include "foundation/effects/ShootTextProController.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIMgr.h"
#include "shops/customers/MapPool.h"
#include "shops/customers/ShopCustomerInfo.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

// A balloon is taken in passing.
constexpr float kBalloonVisitSeconds = 0.1f;

} // namespace

TEMPLATE_ENUM(OrnamentalType, Balloon, Icecream, Hotdog, Airship);

REGISTER_COMPONENT(OrnamentalStall);

void OrnamentalStall::Describe(Fields& fields)
{
    BIND(fields, m_Type, m_Sprite, m_ShoppingEnabled, m_MultiTargets, m_ShopIndex, m_ShopIndexList, m_StallIndex);
    BIND(fields, m_GoldEffectTemplate, m_GoldsRotateTemplate);
    BIND_OPTIONAL(fields, m_StandbyPos, m_ShopEnterPos, m_EffectRoot, m_Canvas);
}

void OrnamentalStall::Init(int id)
{
    m_CustomerInside = false;
    m_OrnamentalId = id;
    // Stays off until UpdateStorage finds something to collect.
    if (const Ref<Collider> collider = Get<Collider>())
        collider->SetEnabled(false);

    Watch(m_Actived, [this](bool bought) {
        m_Sprite->SetActive(bought);
        // m_ShoppingEnabled is read only when m_Actived reports, so it has to be set before the
        // purchase does.
        if (bought && m_ShoppingEnabled)
            OfferToCustomers();
    });
    if (HasTill())
        OpenTill();
}

void OrnamentalStall::OpenTill()
{
    const OrnamentalStorageData& saved = CurrentTown().Ornamental.Storage(m_Type, m_OrnamentalId);
    m_GoldStorage = saved.m_GoldStorage;
    m_VisitCount = saved.m_VisitTimes;

    // Both limits have to be known before the count is watched, because ShowReadiness compares
    // against them.
    const Ornamentals& row = OrnamentRow(GetCurrentMapId(), m_Type);
    m_MaxGoldStorage = row.maxGoldStorage;
    m_VisitCountLimit = row.visitCount;
    Watch(m_VisitCount, [this] {
        ShowReadiness();
        SaveVisitTimes();
    });

    SceneObject& effect = Instantiate(m_GoldEffectTemplate, m_EffectRoot);
    m_GoldEffect = effect.Get<BuildingEffect>();
    m_ShootText = effect.GetInChildren<ShootTextProController>();
}

void OrnamentalStall::OfferToCustomers()
{
    for (const int shopIndex : m_MultiTargets ? m_ShopIndexList : std::vector{m_ShopIndex})
        AddToAiList(shopIndex);
}

void OrnamentalStall::AddToAiList(int shopIndex)
{
    // emplace does not overwrite: of two stalls with the same index after one shop, the first
    // keeps its place and the second is only logged.
    if (!GameMgr::GetCurrentAIMgr()->m_OrnamentalStallDict[shopIndex].emplace(m_StallIndex, this).second)
        Log::Error("装饰物序号冲突");
}

void OrnamentalStall::GenerateCD(AI& ai)
{
    // Set before the bar below is handed the customer. When the pool gives no bar, the visit goes
    // on without one.
    if (m_Type == OrnamentalType::Balloon)
        ai.m_ShoppingTime = kBalloonVisitSeconds;
    if (const Ref<SceneObject> bar = MapPool::Get()->Spawn(MapPool::kStallBar, m_Canvas)) {
        bar->SetLocalPosition({0, 0});
        bar->Get<ShopCustomerInfo>()->Init(ai);
    }
}

BigInt OrnamentalStall::GoldStorageAdd()
{
    // The watcher saves the new count, and a visit to a full stall counts too, though it pays
    // nothing.
    ++m_VisitCount;
    if (StorageFull())
        return 0;

    const BigInt takings = BigMultiply(Hub().GetEarnPerMinute(), OrnamentRow(GetCurrentMapId(), m_Type).goldStorage);
    // Only what still fits is stored and paid: with 950 of 1000 in the till, takings of 80 give
    // 50.
    BigInt stored = std::min(takings, m_MaxGoldStorage - m_GoldStorage);
    m_GoldStorage += stored;
    SaveGoldData();
    // The count's watcher ran before this gold was added, and the gold may just have filled the
    // till.
    ShowReadiness();
    return stored;
}

void OrnamentalStall::OnPick()
{
    if (!HasTill())
        return;
    PlaySound(Sounds::kClick);

    OrnamentalData& ornaments = CurrentTown().Ornamental;
    // The two bonuses add up before they multiply: 0.1 and 0.2 turn a store of 1000 into 1300.
    // They apply at collection, so the store itself is kept without them.
    const float factor =
        1 + ornaments.GetBuffValue(OrnamentalType::Balloon) + ornaments.GetBuffValue(OrnamentalType::Hotdog);
    const BigInt gold = BigMultiply(m_GoldStorage, factor);
    PlayGoldEffect("+" + GetLongString(gold));
    Hub().GainGold(gold);

    // Emptied before the count is reset, since the count's watcher checks StorageFull and would
    // otherwise still find a full till.
    m_GoldStorage = 0;
    SaveGoldData();
    m_VisitCount = 0;
    ShowReadiness();
}

// Nobody visits a full stall, so it cannot wait for more visits.
void OrnamentalStall::ShowReadiness()
{
    UpdateStorage(m_VisitCount >= m_VisitCountLimit || StorageFull());
}

void OrnamentalStall::UpdateStorage(bool isOn)
{
    Get<Collider>()->SetEnabled(isOn);
    // Made on the first call, even one that hides it, and reused from then on.
    if (!m_GoldsRotate)
        m_GoldsRotate = Instantiate(m_GoldsRotateTemplate, m_EffectRoot);
    m_GoldsRotate->SetActive(isOn);
}

void OrnamentalStall::PlayGoldEffect(const std::string& value)
{
    if (!m_GoldEffect)
        return;
    m_GoldEffect->Play();
    m_ShootText->SetDelayMoveTime(0);
    m_ShootText->textAnimationType = TextAnimationType::Normal;
    m_ShootText->CreatShootText(value, this, TextPosType::Normal);
}

// The gold is not watched as the count is, so every change to m_GoldStorage must be followed by
// this call.
void OrnamentalStall::SaveGoldData() const
{
    CurrentTown().Ornamental.Storage(m_Type, m_OrnamentalId).m_GoldStorage = m_GoldStorage;
}

void OrnamentalStall::SaveVisitTimes() const
{
    CurrentTown().Ornamental.Storage(m_Type, m_OrnamentalId).m_VisitTimes = m_VisitCount;
}

} // namespace Pelcro
