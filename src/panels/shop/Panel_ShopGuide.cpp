/*
 * Leads the player through the shop panel, both in the tutorial and on quests. OnGuide finds the
 * step being guided, and its routine uses m_Guide to talk, point at a button and wait for the
 * purchase, with callbacks that save and lead the player out. CoverUntaughtSections decides which
 * sections are open at all. PointAtQuest and LeaveQuest work as a pair from the tutorial's
 * m_QuestType: the first places the hand, the second takes it away.
 */
#include "data/Player.h"
#include "engine/ui/Button.h"
#include "panels/shop/Panel_Shop.h"
#include "panels/shop/sections/Capacity.h"
#include "panels/shop/sections/Product.h"
#include "panels/shop/sections/Storage.h"
#include "tutorial/guides/MapGuide.h"

namespace Pelcro {
namespace {

using namespace TutorialSteps;

constexpr std::string_view kRaiseGoods = "1#45";
constexpr std::string_view kRaiseCapacity = "1#59";
constexpr std::string_view kCapacityRaised = "1#60";
constexpr std::string_view kRaiseStorage = "1#62";
constexpr std::string_view kStorageRaised = "1#63";
constexpr std::string_view kHireManager = "1#67";

} // namespace

void Panel_Shop::CoverUntaughtSections()
{
    // The gates are kStation and kFactory, not kCapacity and kStorage, so a section can already be
    // open while its own purchase is being guided.
    const auto uncoverAfter = [](int step, Target section, Target cover) {
        const bool taught = !TutorialMgr::IsTutorialOn() || TutorialMgr::IsDone(step);
        section->SetActive(taught);
        cover->SetActive(!taught);
    };
    uncoverAfter(kStation, m_Capacity, m_CapacityLock);
    uncoverAfter(kFactory, m_Storage, m_StorageLock);
}

void Panel_Shop::OnGuide()
{
    if (TutorialMgr::IsGuiding(kGoods)) {
        GuideGoods();
    } else if (TutorialMgr::IsGuiding(kCapacity)) {
        GuideCapacity();
    } else if (TutorialMgr::IsGuiding(kStorage)) {
        GuideStorage();
    } else if (TutorialMgr::IsGuiding(kManager)) {
        TutorialMgr::Instance().panelShopOpened = true;
        m_Guide.Point({NoManager_Btn, kHireManager});
    }
}

void Panel_Shop::GuideGoods()
{
    // Copied into the callbacks below, since a reference to this local would dangle if they ran
    // after GuideGoods had returned.
    const auto leave = [this] {
        TutorialMgr::Instance().Save();
        m_Guide.LeadOut({Close_Btn});
    };
    // A restart may have brought the step back after the goods were raised.
    if (m_Shop->GetShopData().m_Goods.At(0).m_GoodsId != 0) {
        m_Guide.Complete(kGoods);
        return leave();
    }
    m_Guide.Say({kRaiseGoods, NpcType::Skeleton_Dog},
                [this, leave] { m_Guide.Purchase(kGoods, {m_Product->UpgradeButton()}, leave); });
}

void Panel_Shop::GuideCapacity()
{
    TutorialMgr::Instance().panelShopOpened = true;
    m_Guide.Purchase(kCapacity, {GetCapacityBtn(), kRaiseCapacity, NpcType::Skeleton_Dog, true}, [this] {
        TutorialMgr::Instance().Save();
        m_Guide.LeadOut({Close_Btn, kCapacityRaised});
    });
}

void Panel_Shop::GuideStorage()
{
    // In this routine the flag is cleared by LeadOut's callback alone, so at managerUnlockLevel or
    // above it stays set and the player is not sent to Close_Btn.
    TutorialMgr::Instance().panelShopOpened = true;
    m_Guide.Purchase(kStorage, {GetStorageBtn(), kRaiseStorage, NpcType::Skeleton_Cat, true}, [this] {
        // With managers unlocked, the next step goes on in this panel.
        if (Player().Level < Constants().managerUnlockLevel)
            m_Guide.LeadOut({Close_Btn, kStorageRaised, NpcType::Skeleton_Cat},
                            [] { TutorialMgr::Instance().panelShopOpened = false; });
    });
}

void Panel_Shop::PointAtQuest()
{
    TutorialMgr& tutorial = TutorialMgr::Instance();
    if (tutorial.m_QuestType == TutorialMgr::kNoQuest)
        return;
    const auto pointAt = [&tutorial](Ref<Button> button) {
        MapGuide::EndIfShown();
        tutorial.HandPoint_UI(button, true);
    };
    switch (static_cast<TaskType>(tutorial.m_QuestType.Get())) {
    case TaskType::解锁新商品:
    case TaskType::商品升级: return pointAt(m_Product->UpgradeButton());
    case TaskType::店长招聘:
    case TaskType::培养店长: return pointAt(NoManager_Btn);
    // A quest of a type with no button to point at here is ended at once.
    default: return tutorial.EndQuest();
    }
}

void Panel_Shop::LeaveQuest() const
{
    TutorialMgr& tutorial = TutorialMgr::Instance();
    switch (static_cast<TaskType>(tutorial.m_QuestType.Get())) {
    // With m_SkipQuest set, just the hand goes and the quest stays current. The types listed below
    // end whatever that flag says.
    case TaskType::商品升级: return m_SkipQuest ? tutorial.ClearHandPointUI() : tutorial.EndQuest();
    case TaskType::升级店铺容量:
    case TaskType::解锁新商品:
    case TaskType::店长招聘:
    case TaskType::培养店长:
    case TaskType::工厂生产数量升级: return tutorial.EndQuest();
    default: break;
    }
}

} // namespace Pelcro
