/*
 * Binds one shop to the panel and its upgrade sections, and handles the ways out to the manager
 * and goods panels. OnShow resets the panel, then LoadShopData must supply the shop that the
 * figures, sections and button handlers read. The ways out set a flag before they leave, and
 * OnHide reads it to decide what to keep for the panel that follows.
 */
#include "panels/shop/Panel_Shop.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CCoroutineManager.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/effects/UIAnimation.h"
#include "foundation/ui/UIMgr.h"
#include "panels/shop/goods/GoodsSlot.h"
#include "panels/shop/sections/Capacity.h"
#include "panels/shop/sections/Product.h"
#include "panels/shop/sections/Service.h"
#include "panels/shop/sections/Storage.h"
#include "panels/town/Panel_Plant.h"
#include "shops/ShopTexts.h"
#include "staff/cards/ShopNpc.h"
#include "staff/managers/Panel_JobsNpc_l.h"
#include "staff/managers/Panel_StudyNpc_l.h"
#include "town/DataMgr.h"
#include "town/rules/ShopRules.h"
#include "tutorial/guides/Panel_Guide.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_Shop);

void Panel_Shop::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Product, m_Service, m_Capacity, m_Storage, m_CapacityLock, m_StorageLock);
    BIND(fields, ShopName_Text, Building_Img, Earn_Text, m_EffectRoot, Gold_Text, ResearchPoint_Text);
    BIND(fields, goldExp_Text, shopExp_Text, capacity_Text, shopNum_Text, ServiceDetail_Text);
    BIND(fields, ShopInfo);
    BIND(fields, NoManager_Btn, SwitchManager_Btn, SupplyAnim_Obj, Close_Btn, Block_Img);
    BIND_ACTION(fields, EnterFactory);
    BIND_ACTION(fields, BlockPanel);
}

void Panel_Shop::OnInit()
{
    Listen(Close_Btn->Clicked, [this] { OnCloseClick(); });
    Listen(NoManager_Btn->Clicked, [this] { OnManagerClick(); });
    Listen(SwitchManager_Btn->Clicked, [this] { OnManagerClick(); });
}

void Panel_Shop::OnPreLoad()
{
    m_IncomeEffect = MakeUpgradeEffect(m_EffectRoot);
    m_Capacity->InitEffect();
    m_Product->InitEffect();
    m_Storage->InitEffect();
}

void Panel_Shop::OnShow()
{
    // Stays set through a visit to the manager panels; OnHide clears it on the other ways out.
    Hub().ShopPanelShowing = true;
    m_EnterGoodsPanel = m_EnterJobNpc = false;
    CoverUntaughtSections();
    Block_Img->SetActive(false);
}

void Panel_Shop::LoadShopData(Ref<Shop> data)
{
    // With no shop, the panel keeps whatever it held before.
    if (!data)
        return;
    // Loading a second shop without hiding would otherwise leave the first one's watches writing
    // to the same labels.
    disposables.Clear();
    m_Shop = data;
    m_ShopId = data->m_ShopId;
    Hub().m_CurrentShopDataId = m_ShopId;
    SpriteMgr::LoadGoodsAsset(m_ShopId);

    ShopName_Text->SetText(ShopTexts::Name(m_ShopId));
    // Taken once per load. ShowStock and the serving note use this copy, while OnManagerClick asks
    // the shop itself.
    shopNpcId = data->GetShopData().m_CurrentManager;
    ShopInfo->SettingAtt(shopNpcId);
    m_Product->Init(data->m_ProductData);
    m_Service->Init(data->m_ServiceData);
    m_Capacity->Init(data->m_CapacityData);
    m_Storage->Init(data->m_StorageData);
    // Comes after the sections are set up and shopNpcId is known, because ShowStock uses both the
    // manager's bonus and the product section's heading.
    WatchFigures();

    PointAtQuest();
    OnGuide();
}

void Panel_Shop::OnHide()
{
    // There is no shop if the panel was shown but never loaded. On the way to the goods panel the
    // build effect is left alone.
    if (m_Shop && !m_EnterGoodsPanel)
        m_Shop->PlayBuildEffect(false);
    LeaveQuest();
    StopRestockPulse();

    // The manager panels come back to this one, so popups go on waiting and the pictures stay.
    if (!m_EnterJobNpc)
        CCoroutineManager::Instance().DoCoroutine(SpriteMgr::UnloadGoodsAssetDelay(m_ShopId));
    // There may be no town at this moment, and then there are no flags to reset.
    if (const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr()) {
        hub->ShopPanelShowing = m_EnterJobNpc;
        hub->m_CurrentShopDataId = kNoId;
    }
    // The watches read m_Shop, so they end before it is emptied below.
    disposables.Clear();
    m_Guide.Clear();
    ClearSections();
    m_Shop = nullptr;
}

void Panel_Shop::ClearSections()
{
    m_Product->ClearData();
    m_Service->ClearData();
    m_Capacity->ClearData();
    m_Storage->ClearData();
}

// The manager pictures are released here and not in OnHide, so that they survive a change to
// another panel. The shop must be used before Close, since OnHide lets go of it.
void Panel_Shop::OnCloseClick()
{
    Panel_Guide::EndIfOpen();
    MusicMgr::Instance().StopEffect();
    PlaySound(Sounds::kClick);
    APPStaticFunction::m_ShopList();
    m_Shop->m_LevelupHint->SetActive(false);
    SpriteMgr::NPCSpUnloadAsset(shopNpcId);
    SpriteMgr::ManagerMaxIconUnloadAsset();
    SpriteMgr::ManagerIconUnloadAsset();
    Close();
}

void Panel_Shop::OnManagerClick()
{
    PlaySound(Sounds::kClick);
    if (TutorialMgr::BtnUnable(Constants().managerUnlockLevel))
        return;
    const int managerId = m_Shop->GetShopData().m_CurrentManager;
    // While the manager step is still open, a tap is ignored if the tutorial already stands at a
    // later step. Otherwise, a shop that has a manager completes the step.
    if (TutorialMgr::IsTutorialOn() && !TutorialMgr::IsDone(TutorialSteps::kManager)) {
        if (TutorialMgr::Instance().m_CurrentTutorialStep > TutorialSteps::kManager)
            return;
        if (managerId != kNoId)
            TutorialMgr::Complete(TutorialSteps::kManager);
    }
    Panel_Guide::EndIfOpen();
    // Set before the next panel is shown, so that OnHide finds it however soon it runs.
    m_EnterJobNpc = true;
    // The first panel needs the shop, to find it a manager; the second needs the manager who is
    // already there.
    if (managerId == kNoId)
        UIMgr::ShowPanel<Panel_JobsNpc_l>()->AddShop(m_ShopId, StaffOpener::ShopPanel);
    else
        UIMgr::ShowPanel<Panel_StudyNpc_l>()->StudyNpcId(managerId);
}

void Panel_Shop::IsNPCEffect()
{
    ShopInfo->NPCEffect();
}

void Panel_Shop::EnterFactory()
{
    if (TutorialMgr::BtnUnable(Constants().factoryUnlockLevel))
        return;
    // Must be set before Close, because OnHide reads m_EnterGoodsPanel.
    m_EnterGoodsPanel = m_SkipQuest = true;
    PlaySound(Sounds::kClick);
    // In this order, so that no waiting popup slips in between the two.
    UIMgr::ShowPanel<Panel_Plant>();
    Close();
}

void Panel_Shop::BlockPanel()
{
    // The cover stays until the next OnShow takes it off.
    Block_Img->SetActive(true);
}

Ref<Button> Panel_Shop::GetCapacityBtn() const
{
    return m_Capacity->GetUpgradeBtn();
}

Ref<Button> Panel_Shop::GetStorageBtn() const
{
    return m_Storage->GetUpgradeBtn();
}

Ref<SceneObject> Panel_Shop::GetGoodsSlot(int index) const
{
    // The product section may have no tile for this index, and then the answer is null.
    const Ref<GoodsSlot> tile = m_Product->GetGoodsSlot(index);
    return tile ? &tile->Object() : nullptr;
}

} // namespace Pelcro
