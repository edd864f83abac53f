/*
 * Turns a quest's task type into guidance on the screen: a camera focus with a map guide on a
 * building, a hand, or a guide over a menu button. Start clears what the last quest left, records
 * the type and lets ShowTarget choose the target from the state of the town. For a shop the
 * guidance can go in two stages: the tap on the building opens its panel, and a callback then
 * points at a button inside it. End takes down the hands, the subscriptions, the focus and the
 * recorded type together.
 */
#include "tutorial/QuestPointer.h"

#include "data/tables/FactoryTables.h"
#include "data/tables/TaskTables.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "panels/hud/Panel_Status.h"
#include "panels/shop/Panel_BuildConfirm_l.h"
#include "panels/shop/Panel_Shop.h"
#include "panels/shop/UI_ShopInfo.h"
#include "shops/Shop.h"
#include "shops/station/Station.h"
#include "staff/research/Goverment.h"
#include "town/DataMgr.h"
#include "town/camera/TargetFocus.h"
#include "town/world/Factory.h"
#include "town/world/Miracle_Diamond.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/guides/MapGuide.h"
#include "tutorial/guides/Panel_Guide.h"

#include <algorithm>

namespace Pelcro {
namespace {

constexpr std::string_view kHandTemplate = "questhand";
constexpr float kGridOpeningSeconds = 0.7f;
constexpr int kFallbackShopId = 0;

// By TaskType, for the log.
constexpr std::string_view kTypeNames[] = {
    "None",         "建造店铺",       "升级店铺容量",   "服务时间",           "解锁新商品",
    "提升火车等级", "提升火车站等级", "商品升级",       "建造奇迹建筑",       "奇迹建筑产出钻石",
    "店长招聘",     "培养店长",       "完成商业活动",   "提升等级",           "建筑装饰建筑",
    "研发科技",     "解锁下一张地图", "工厂升级运输车", "工厂升级运输车载量", "工厂生产数量升级",
    "升级仓库容量"};

SceneObject& MakeHand(SceneObject& parent, Target target)
{
    const std::string name(kHandTemplate);
    SceneObject& hand = Instantiate(AssetMgr::Instance().LoadAsset<Template>(name, name), parent);
    hand.SetWorldPosition(target->WorldRect().Centre());
    return hand;
}

// Works on an empty reference too, so a hand can be cleared without asking whether one is up.
void Remove(Ref<SceneObject>& hand)
{
    if (hand)
        hand->Retire();
    hand = nullptr;
}

// Takes the first plot that is ready, in the order of the town's records. With none it gives an
// empty reference, on which GuideToShop does nothing.
Ref<Shop> PlotToBuildOn()
{
    for (const auto& [id, record] : CurrentTown().Shops)
        if (record.m_LandState == LandState::ReadyToBuild)
            return Hub().GetShopById(id);
    return {};
}

// Of equally cheap ones, the first.
template <class Level>
Ref<Shop> ShopWithCheapest(std::shared_ptr<Level> Shop::*upgrade)
{
    // `upgrade` picks the data to compare, such as capacity or storage. Closed shops and those at
    // their highest level drop out before costs are compared: with costs of 100 (at the highest
    // level), 500 and 400, the third shop is chosen. If all drop out, the result is empty.
    Ref<Shop> cheapest;
    for (const auto& [id, record] : CurrentTown().Shops) {
        const Ref<Shop> shop = record.IsOpen() ? Hub().GetShopById(id) : nullptr;
        if (!shop || (*shop.*upgrade)->m_Level >= (*shop.*upgrade)->m_MaxLevel)
            continue;
        if (!cheapest || (*shop.*upgrade)->m_LevelUpCost < (*cheapest.*upgrade)->m_LevelUpCost)
            cheapest = shop;
    }
    return cheapest;
}

// A shop with nothing left to buy for gold answers a negative price, and is chosen only when all do.
Ref<Shop> ShopWithCheapestGoods()
{
    Ref<Shop> cheapest;
    BigInt lowest;
    for (const Ref<Shop>& shop : Hub().m_ShopList) {
        if (!shop->IsOpen())
            continue;
        const BigInt price = shop->m_ProductData->GetCurrentGoodsData();
        // The first open shop is taken whatever its price. After that only a price of 0 or more
        // can replace it, and only if it is lower or the one held is negative: for -1, 50, 80 and
        // 20 the choice goes from the first shop to the second and then to the fourth.
        if (!cheapest || (price >= 0 && (lowest < 0 || price < lowest))) {
            cheapest = shop;
            lowest = price;
        }
    }
    return cheapest;
}

Ref<Shop> FirstShopThat(bool (*fits)(const ShopData&))
{
    for (const Ref<Shop>& shop : Hub().m_ShopList)
        if (fits(shop->GetShopData()))
            return shop;
    // When no shop fits, the one with the fallback id is asked for, so these quests still have
    // somewhere to lead.
    return Hub().GetShopById(kFallbackShopId);
}

bool HasManager(const ShopData& shop)
{
    return shop.m_CurrentManager != kNoId;
}

bool NeedsManager(const ShopData& shop)
{
    return shop.IsOpen() && !HasManager(shop);
}

// Each pair of panel and getter makes a plain function, which can be passed as a ButtonFinder. The
// panel is looked up when the function runs, not when the quest starts, and a panel that is not
// open gives an empty button.
template <class Panel, auto getButton>
Ref<Button> ButtonOf()
{
    return UIMgr::UIOpened<Panel>() ? (*UIMgr::GetUI<Panel>().*getButton)() : nullptr;
}

} // namespace

void QuestPointer::Start(int taskId)
{
    // A tap listener left by the last quest would otherwise act on the new one.
    questDisposables.Clear();
    ClearTownHand();
    ClearPanelHand();
    // The task has to be in the table, since its record is read straight away.
    const TaskType type = TaskText_Data::GetTaskText_DataByID(taskId)->taskType;
    m_Tutorial.m_QuestType = static_cast<int>(type);
    Log::Info("StartQuest:" + std::string(At(kTypeNames, static_cast<int>(type))));
    ShowTarget(type);
}

void QuestPointer::End()
{
    MapGuide::EndIfShown();
    questDisposables.Clear();
    m_Tutorial.m_QuestType = TutorialMgr::kNoQuest;
    ClearTownHand();
    ClearPanelHand();
    TargetFocus::Instance().ClearFocus();
}

void QuestPointer::ShowTarget(TaskType type)
{
    const MapData& town = CurrentTown();
    const Ref<Panel_Menu> menu = UIMgr::GetUI<Panel_Menu>();
    switch (type) {
        using enum TaskType;
    case 建造店铺:
        return GuideToShop(PlotToBuildOn(), ButtonOf<Panel_BuildConfirm_l, &Panel_BuildConfirm_l::GetBuildBtn>);
    case 升级店铺容量:
        return GuideToShop(ShopWithCheapest(&Shop::m_CapacityData), ButtonOf<Panel_Shop, &Panel_Shop::GetCapacityBtn>);
    case 升级仓库容量:
        return GuideToShop(ShopWithCheapest(&Shop::m_StorageData), ButtonOf<Panel_Shop, &Panel_Shop::GetStorageBtn>);
    // Both goods quests share one search, and without a button finder the pointer puts no hand in
    // the shop's panel.
    case 解锁新商品:
    case 商品升级: return GuideToShop(ShopWithCheapestGoods());
    case 店长招聘: return GuideToShop(FirstShopThat(NeedsManager));
    case 培养店长: return GuideToShop(FirstShopThat(HasManager));

    // A level below the number of rows in its table can still be raised: with 10 rows, level 9
    // gets a guide and level 10 gets none. The station and factory quests below use the same test.
    case 提升火车等级: return GuideToStation(town.TrainLevel < Train_Data::TrainDataArray.Count());
    case 提升火车站等级: return GuideToStation(town.StationLevel < Station_Data::StationDataArray.Count());
    case 工厂升级运输车: return GuideToFactory(town.plant.carNumLv < PlantCarNum_Data::PlantCarNumDataArray.Count());
    case 工厂升级运输车载量:
        return GuideToFactory(town.plant.carCapLv < PlantCarCapacity_Data::PlantCarCapacityDataArray.Count());
    case 工厂生产数量升级:
        return GuideToFactory(town.plant.shopNumLv < PlantShopNum_Data::PlantShopNumDataArray.Count());

    case 奇迹建筑产出钻石:
        // There is no map guide here, only the focus and a hand; the hand's timer ends both
        // through End.
        TargetFocus::Instance().Focus(Hub().m_Diamond->m_Sprite, true);
        return PointInTown(Hub().m_Diamond->GuidePos(), true);
    case 研发科技: {
        Goverment& hall = *Hub().m_Goverment;
        // Picking the hall is all this quest shows, so the pointer ends with that tap.
        return GuideTo(hall, hall.GuidePos(), hall.GuidePos(), [this] { End(); });
    }

    case 完成商业活动: return GuideToMenuButton(menu->GetRestManagerBtn(), menu->GetActivityBtn());
    case 建筑装饰建筑: return GuideToMenuButton(menu->GetOrnamentalBtn(), menu->GetOrnamentalBtn());
    case 提升等级: return PointOnPanel(UIMgr::GetUI<Panel_Status>()->GetLevelImage(), true);
    default: return;
    }
}

// The guide's end releases the camera.
void QuestPointer::GuideTo(IPick& building, Target sight, Target guidePos, Action opened)
{
    TargetFocus::Instance().Focus(sight, true);
    // The guide runs this at the tap, long after this call has returned, so it carries its own
    // building and callback. OnPick has to come first: `opened` may look for a button in the panel
    // that it opens.
    const auto open = [building = Ref(building), opened = std::move(opened)] {
        building->OnPick();
        if (opened)
            opened();
    };
    GameMgr::GetCurrentMapGuide()->Init(guidePos, open, false);
}

void QuestPointer::GuideToShop(Ref<Shop> shop, ButtonFinder findButton)
{
    if (!shop)
        return;
    GuideTo(*shop, shop, shop->m_ShopInfo->GuidePos(), [this, findButton] {
        // HandPoint_UI ignores an empty button, which is what the finder gives if the panel did
        // not open. Otherwise the tap on the button or the timer ends the pointer, whichever comes
        // first.
        if (findButton)
            m_Tutorial.HandPoint_UI(findButton(), true);
    });
}

void QuestPointer::GuideToStation(bool hasNextLevel)
{
    Station& station = *Hub().m_Station;
    if (hasNextLevel)
        GuideTo(station, station.Sprite_Station, station.GuidePos());
}

void QuestPointer::GuideToFactory(bool hasNextLevel)
{
    Factory& factory = *Hub().m_Factory;
    if (hasNextLevel)
        GuideTo(factory, factory.Sprite_Factory, factory.GuidePos());
}

void QuestPointer::GuideToMenuButton(Ref<Button> whenGridIsOpen, Ref<Button> afterOpening)
{
    if (UIMgr::GetUI<Panel_Menu>()->IsGridOn())
        GuideToButton(*whenGridIsOpen);
    else
        OnGrid([this, afterOpening] { GuideToButton(*afterOpening); });
}

void QuestPointer::GuideToButton(Button& button)
{
    // A button that is hidden, itself or through a parent, cannot be tapped, so the pointer ends
    // instead of putting up a guide that the player could not follow.
    if (!button.Object().IsActiveInHierarchy())
        return End();
    UIMgr::ShowPanel<Panel_Guide>()->Init(button, false);
    // Not among the pointer's subscriptions: a timer may end those while the guide is still up.
    m_GuidedTap.End();
    m_GuidedTap = m_Tutorial.Listen(button.Clicked, [this] {
        m_GuidedTap.End();
        Panel_Guide::EndIfOpen();
    });
}

void QuestPointer::OnGrid(Action action)
{
    Button& opener = *UIMgr::GetUI<Panel_Menu>()->GetGridOn_Btn();
    PointOnPanel(opener, true);
    const auto opened = [this, action = std::move(action)] {
        ClearPanelHand();
        // The grid gets 0.7 seconds to open before `action` uses the buttons in it.
        m_Tutorial.After(kGridOpeningSeconds, action);
    };
    // If the tap does not come before the hand's time is up, End drops this subscription and
    // `action` does not run.
    m_Tutorial.Listen(opener.Clicked, opened).AddTo(questDisposables);
}

void QuestPointer::PointInTown(Target target, bool autoKill)
{
    // The old hand has to go first, or the assignment below would overwrite the reference by which
    // it can be removed.
    ClearTownHand();
    m_UpgradeTip = MakeHand(GameMgr::GetCurrentWorldCanvas()->Object(), target);
    EndInAWhile(autoKill);
}

void QuestPointer::PointOnPanel(Target target, bool autoKill)
{
    ClearPanelHand();
    // Scrolling comes before the hand is made, because MakeHand reads the target's place on the
    // screen just once.
    ScrollView::ScrollIntoView(target);
    // The hand is a child of the target itself and so moves with it, while a hand in the town
    // hangs on the world canvas.
    m_UpgradeTipUI = MakeHand(*target, target);
    EndInAWhile(autoKill);
}

void QuestPointer::PointAtButton(Button& button, bool autoKill)
{
    PointOnPanel(button, autoKill);
    m_Tutorial.Listen(button.Clicked, [this] { End(); }).AddTo(questDisposables);
}

void QuestPointer::EndInAWhile(bool autoKill)
{
    // Without `autoKill` the hand stays until it is cleared or replaced, or the pointer ends.
    if (autoKill)
        m_Tutorial.After(Constants().guideHandTime, [this] { End(); });
}

void QuestPointer::ClearTownHand()
{
    Remove(m_UpgradeTip);
}

void QuestPointer::ClearPanelHand()
{
    Remove(m_UpgradeTipUI);
}

} // namespace Pelcro
