/*
 * Shows the town's factory: stock, cars, output, the upgrade rows and the production cycle. While
 * open, the panel runs the cycle itself: OnShow pauses the factory timer and takes over its
 * progress, OnUpdate advances it and makes the batches, and OnHide writes the time left back and
 * resumes the timer. The displays follow the plant's values through watches that are dropped on
 * hiding, while gold is compared on each update.
 */
#include "panels/town/Panel_Plant.h"

#include "data/tables/FactoryTables.h"
#include "engine/core/Numbers.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/widgets/ChangeImageByStatus.h"
#include "panels/town/Itme_Obj.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"
#include "town/rules/NumberRules.h"
#include "town/rules/ShopRules.h"
#include "town/world/Factory.h"
#include "tutorial/guides/MapGuide.h"
#include "tutorial/guides/Panel_Guide.h"

namespace Pelcro {
namespace {

constexpr TextKey kCarLoad{32, 5};
constexpr TextKey kInStore{32, 9};
constexpr TextKey kCyclePercent{32, 10};
constexpr std::string_view kUpgradeLine = "1#53";
constexpr std::string_view kCloseLine = "1#54";

// The tint of a car that the town does not own.
constexpr Color carCor{0.71f, 0.71f, 0.71f, 1};
constexpr float kSwellScale = 1.2f;
constexpr float kSwellSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(Panel_Plant);

void Panel_Plant::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, GoldNum_Text, Store_Text, MaxIocn_Obj, StoreRata_Text, shopCd_Img, num_Text, Factory_Img,
         NewViewStars);
    BIND(fields, carCapShow_Text, carParent, Itme_Obj1, Itme_Obj2, Itme_Obj3, RedTips, RedTips1, RedTips2, close_Btn);
}

void Panel_Plant::OnInit()
{
    CloseOnTap(close_Btn);
    // These two watch the panel's own values and stay out of disposables, so they outlast a hide.
    // Setting m_RedTips or m_ViewId is enough to redraw the marks or the stars.
    Watch(m_RedTips, [this](PlantTip tip) { RedTipsShow(tip); });
    Watch(m_ViewId, [this](int view) { ShowStars(view); });
}

void Panel_Plant::OnShow()
{
    Itme_Obj1->OnInit(PlantType::shopNum);
    Itme_Obj2->OnInit(PlantType::carNum);
    Itme_Obj3->OnInit(PlantType::carCap);

    const Plant& plant = CurrentTown().plant;
    // Drops watches from an earlier show, which may belong to another town's plant.
    disposables.Clear();
    Watch(plant.carNumLv, [this](int level) { ShowCars(level); }).AddTo(disposables);
    Watch(plant.storeTotel, [this](int stock) { ShowStore(stock); }).AddTo(disposables);
    Watch(plant.shopNumLv, [this](int level) { ShowProduction(level); }).AddTo(disposables);
    Watch(plant.carCapLv, [this](int level) {
        carCapShow_Text->SetText(
            Format("{0}: {1}", LanguageMgr::GetTranstion(kCarLoad), kCarCapacityLine.ValueAt(level)));
    }).AddTo(disposables);
    ShowGold();

    TakeOverCycle();
    OnGuide();
}

void Panel_Plant::OnHide()
{
    // Hands the time back first, so the factory timer goes on from where the panel stopped.
    HandBackCycle();
    m_Guide.Clear();
    Panel_Guide::EndIfOpen();
    disposables.Clear();
    // The panel may be hidden when there is no current hub, hence the check.
    if (const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr())
        hub->m_Factory->PlayEffect();
}

// The cycle. There is no timer, and nothing is made, until the first shop has opened.

void Panel_Plant::TakeOverCycle()
{
    // The paused timer still holds its old value, so taking over twice would throw away the
    // progress made in between.
    if (m_RunsCycle)
        return;
    const Found<CDItme> cycle = CDMgr::GetTimesCD(TimerName::kFactory);
    m_RunsCycle = static_cast<bool>(cycle);
    // The timer stores time left, while the panel counts time elapsed. With a cycle of 10 and 4
    // left, the count starts at 6; one second later HandBackCycle writes back 10 - 7 = 3. Without
    // a timer the count stays at 0.
    timer = cycle ? Constants().plantShopCD - cycle->m_CD : 0;
    CDMgr::SetPaused(TimerName::kFactory, true);
    ShowCycle();
}

void Panel_Plant::HandBackCycle()
{
    // Clears the flag while reading it, so a second call, or a show that found no timer, writes
    // nothing back.
    if (!std::exchange(m_RunsCycle, false))
        return;
    CDMgr::GetTimesCD(TimerName::kFactory)->m_CD = Constants().plantShopCD - timer;
    CDMgr::SetPaused(TimerName::kFactory, false);
}

void Panel_Plant::OnUpdate()
{
    // Compared with the amount last drawn, so the text is rebuilt just when gold changes.
    if (CurrentTown().Gold != m_ShownGold)
        ShowGold();
    if (!m_RunsCycle)
        return;

    timer += World::DeltaTime();
    if (timer >= Constants().plantShopCD) {
        // Time beyond the end of the cycle is dropped, and one update makes at most one batch,
        // however long the frame was.
        timer = 0;
        ProduceBatch();
    }
    ShowCycle();
}

void Panel_Plant::ShowCycle()
{
    const float progress = timer / Constants().plantShopCD;
    shopCd_Img->SetFillAmount(progress);
    // The exchange stores the new percentage and returns the old one, so the text is rebuilt when
    // the whole number changes. With 2 of 8 seconds gone it shows 25.
    if (const int percent = ToInt(progress * 100); percent != std::exchange(m_ShownPercent, percent))
        StoreRata_Text->SetText(LanguageMgr::GetTranstion(kCyclePercent, percent));
}

// The displays.

void Panel_Plant::ShowGold()
{
    m_ShownGold = CurrentTown().Gold;
    GoldNum_Text->SetText(GetLongString(m_ShownGold));
}

void Panel_Plant::ShowStore(int stock)
{
    const bool full = stock >= Constants().plantShopMaxNum;
    if (full) {
        stock = Constants().plantShopMaxNum;
        // The cap is applied to the town's data as well as to the screen: with a cap of 100, a
        // stock of 120 is stored and shown as 100.
        CurrentTown().plant.storeTotel = stock;
    }
    MaxIocn_Obj->SetActive(full);
    const std::string count = APPStaticFunction::SetColorStr(full ? "FF0000" : "f6ff62", ToText(stock));
    Store_Text->SetText(LanguageMgr::GetTranstion(kInStore, count));

    // Low stock replaces whatever tip is showing. Once stock recovers, just the production tip is
    // withdrawn, so a tip about cars stays.
    if (stock <= Constants().plantShopTipsMinNum)
        m_RedTips = PlantTip::Production;
    else if (m_RedTips == PlantTip::Production)
        m_RedTips = PlantTip::None;
}

void Panel_Plant::ShowCars(int level)
{
    const int carNumSHow = kCarNumberLine.ValueAt(level);
    // Slots are filled in child order: with 3 cars, slots 0 to 2 are owned and the rest are grey
    // and tinted. A slot needs an Image and at least one child, which is shown while the car isn't
    // owned.
    for (int id = 0; id < carParent->ChildCount(); ++id) {
        const bool owned = id < carNumSHow;
        SceneObject& slot = carParent->Child(id);
        slot.Get<Image>()->SetGrey(!owned);
        slot.Get<Image>()->SetColor(owned ? kWhite : carCor);
        slot.Child(0).SetActive(!owned);
    }
}

void Panel_Plant::ShowProduction(int level)
{
    // The level must have a row in the table, as the result is dereferenced unchecked.
    const PlantShopNum_Property& row = *PlantShopNum_Data::GetPlantShopNum_DataByID(level);
    num_Text->SetText(Format("+{0}", row.shopNum));
    // The number swells to 1.2 times its size, then snaps back to 1 when the tween ends.
    TweenScale(num_Text, kSwellScale, kSwellSeconds).Then([this] { num_Text->Object().SetScale(1); });
    Factory_Img->SetSprite(SpriteMgr::GetFactorySpriteById(GetCurrentMapId(), row.view));
    // Redraws the stars through the watch made in OnInit.
    m_ViewId = row.view;
}

void Panel_Plant::ShowStars(int view)
{
    // A view of 2 lights stars 0 and 1.
    for (int star = 0; star < NewViewStars.Count(); ++star)
        NewViewStars[star]->m_IsOn = star < view;
}

// Better cars are recommended only while a shop is waiting for goods.
void Panel_Plant::RedTipsShow(PlantTip showType)
{
    // A single tip is held at a time, so at most one of the three marks is active.
    RedTips->SetActive(showType == PlantTip::Production);
    RedTips1->SetActive(showType == PlantTip::CarCapacity && APPStaticFunction::IsGoodsShopNum());
    RedTips2->SetActive(showType == PlantTip::CarNumber && APPStaticFunction::IsGoodsShopNum());
}

// The tutorial and the quests.

void Panel_Plant::OnGuide()
{
    if (TutorialMgr::IsRunning(TutorialSteps::kFactory)) {
        // The tutorial points at the first row's upgrade button, and after the purchase it leads
        // to the close button.
        m_Guide.Purchase(TutorialSteps::kFactory, {Itme_Obj1->UpgradeBtn(), kUpgradeLine}, [this] {
            m_Guide.LeadOut({close_Btn, kCloseLine});
        });
    }
    PointAtQuest();
}

void Panel_Plant::PointAtQuest()
{
    TutorialMgr& tutorial = TutorialMgr::Instance();
    // Tested before the cast, so that the no-quest value isn't taken for a kind of task.
    if (tutorial.m_QuestType == TutorialMgr::kNoQuest)
        return;

    const auto quest = static_cast<TaskType>(tutorial.m_QuestType.Get());
    // The names mean, in order: upgrade the factory's output, upgrade its transport cars, upgrade
    // the load of those cars. They match the rows set up in OnShow.
    const Ref<Itme_Obj> row = quest == TaskType::工厂生产数量升级     ? Itme_Obj1
                              : quest == TaskType::工厂升级运输车     ? Itme_Obj2
                              : quest == TaskType::工厂升级运输车载量 ? Itme_Obj3
                                                                      : nullptr;
    // A quest that concerns none of the rows is ended here, without pointing at a button.
    if (!row)
        return tutorial.EndQuest();
    // Ends the map's guide, if it is shown, before the hand points at the row.
    MapGuide::EndIfShown();
    tutorial.HandPoint_UI(row->UpgradeBtn(), true);
}

} // namespace Pelcro
