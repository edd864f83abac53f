/*
 * Shows the ornaments that the town owns and keeps track of whether another can be paid for. Init
 * fills the stalls from the saved counts without any effect, while AddItem raises a count and
 * unveils the new ones with a camera glide. Stalls fill from the front, so a count of n stands for
 * the first n of its list. A repeating check refreshes m_Enough from prices and balances.
 */
#include "town/world/Ornamental.h"

#include "ads/AnalyticsMgr.h"
#include "data/Player.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "foundation/effects/EffectMgr.h"
#include "town/camera/CameraMgr.h"
#include "town/world/OrnamentalStall.h"

namespace Pelcro {
namespace {

using enum OrnamentalType;

constexpr OrnamentalType kKinds[kOrnamentKinds] = {Balloon, Icecream, Hotdog, Airship};
constexpr float kCostCheckPeriod = 5;
constexpr float kCameraSeconds = 1;

Observable<int>& Owned(OrnamentalType kind)
{
    return CurrentTown().Ornamental.Count(kind);
}

bool CanPay(Currency currency, const BigInt& price)
{
    switch (currency) {
    // Gold and research points belong to the town, diamonds to the player.
    case Currency::Gold: return CurrentTown().Gold >= price;
    case Currency::Diamond: return BigInt(Player().Diamond.Get()) >= price;
    case Currency::Research: return BigInt(CurrentTown().ResearchPoints.Get()) >= price;
    default: return false;
    }
}

} // namespace

REGISTER_COMPONENT(Ornamental);

void Ornamental::Describe(Fields& fields)
{
    BIND(fields, List_Balloon, List_Icecream, List_Hotdog, List_Airship);
}

void Ornamental::Init()
{
    // GetOrnamentalStallsByType indexes this by the enum's value, so the lists must stand in the
    // enum's order.
    m_OrnamentalLists = {List_Balloon, List_Icecream, List_Hotdog, List_Airship};
    for (const Stalls& stalls : m_OrnamentalLists)
        for (int id = 0; id < stalls.Count(); ++id)
            stalls[id]->Init(id);
    for (const OrnamentalType kind : kKinds)
        SetItemView(GetOrnamentalStallsByType(kind), Owned(kind), false);

    // Sets the flag now instead of leaving it unset until the first repeat.
    CheckOrnamentalCost();
    Repeat(kCostCheckPeriod, kCostCheckPeriod, [this] { CheckOrnamentalCost(); });
}

void Ornamental::AddItem(OrnamentalType type, int count)
{
    // The count goes up first because SetItemView takes the total. Going from 2 to 3, it passes
    // over stalls 0 and 1, already active, and unveils stall 2.
    Owned(type) += count;
    SetItemView(GetOrnamentalStallsByType(type), Owned(type), true);
    ReportLater(AnalyticsMgr::OnDecorationAnalytics, type, Owned(type));
}

void Ornamental::SetItemView(const Stalls& list, int count, bool creat)
{
    if (list.Count() < count)
        Log::Error("装饰物数量不匹配");
    // Owning more than the scene has stalls for is logged, and the surplus is not shown.
    for (int id = 0; id < std::min(count, list.Count()); ++id) {
        if (!creat)
            list[id]->m_Actived = true;
        else if (!list[id]->m_Actived)
            Unveil(list[id]);
    }
}

// The ornament keeps its own time, so it appears also when something else takes the camera away.
void Ornamental::Unveil(Ref<OrnamentalStall> stall)
{
    CameraMgr::Instance().GlideTo(stall->Object().WorldPosition(), kCameraSeconds).OwnedBy(this);
    Later(kCameraSeconds, [stall] {
        // A second purchase within the delay can queue the same stall again, as it is not active
        // yet. The later callback stops here, so the effect plays once.
        if (stall->m_Actived)
            return;
        stall->m_Actived = true;
        EffectMgr::Instance().OrnamentalCreat(stall, {0, 0});
    });
}

void Ornamental::CheckOrnamentalCost()
{
    m_Enough = std::ranges::any_of(kKinds, [](OrnamentalType kind) { return OrnamentalCost(Owned(kind), kind); });
}

bool Ornamental::OrnamentalCost(int count, OrnamentalType index)
{
    const Ornamentals& row = APPStaticFunction::Ornamental(GetCurrentMapId(), index);
    // The count is also the index of the next price: owning 2 reads costValue[2], the third. This
    // test must come first, to keep the index below the maximum.
    if (count >= row.max)
        return false;
    // A negative price would pass CanPay with an empty purse, so it is refused before that.
    if (row.costValue[count] < 0) {
        Log::Error("装饰物消耗配置有误!!!");
        return false;
    }
    return CanPay(row.costType, row.costValue[count]);
}

const Ornamental::Stalls& Ornamental::GetOrnamentalStallsByType(OrnamentalType type) const
{
    return m_OrnamentalLists[static_cast<int>(type)];
}

int Ornamental::GetMaxCount(OrnamentalType type) const
{
    // The range test relies on Balloon and Airship being the first and last kinds; a value outside
    // gives 0 instead of a bad index.
    return type >= Balloon && type <= Airship ? GetOrnamentalStallsByType(type).Count() : 0;
}

int Ornamental::GetCurrentCount(Target parent)
{
    return static_cast<int>(std::ranges::count_if(parent->Children(), [](auto child) { return child->IsActive(); }));
}

} // namespace Pelcro
