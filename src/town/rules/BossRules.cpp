#include "town/rules/BossRules.h"

#include "data/save/TimerName.h"
#include "engine/core/Numbers.h"
#include "engine/navigation/PathFollower.h"
#include "engine/ui/Image.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "shops/Shop.h"
#include "shops/customers/AI.h"
#include "shops/customers/AIMgr.h"
#include "tasks/events/Panel_BossDialog.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"
#include "town/rules/LevelRules.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro::APPStaticFunction {

Ref<SceneObject> boss_Obj;
int bossId = kNoId;
bool isBoss = false;

namespace {

constexpr const char* kBossTemplate = "boss";
// The boss stays away from a town that is this near its limit of customers.
constexpr int kElbowRoom = 5;
constexpr float kBossSpeed = 1;

bool IsDialogShowing()
{
    return UIMgr::UIOpened<Panel_BossDialog>();
}

bool MayBossCome()
{
    const Ref<AIMgr> spawner = GameMgr::GetCurrentAIMgr();
    return spawner && spawner->m_AiNumTotel + kElbowRoom < Constants().customerCountLimit &&
           GetShopCount() >= Constants().bossShopNum && Player().Level >= TownLevels().bossActiveLevel &&
           !CDMgr::IsRunning(TimerName::kBoss) && !IsDialogShowing() && !TutorialMgr::Instance().m_OnTutorial;
}

// The HUD still shows the empty purse of a boss who is no longer in the town.
bool HasLeftInSight(const Boss& saved)
{
    const Ref<Panel_Menu> menu = UIMgr::GetUI<Panel_Menu>();
    return boss_Obj && !boss_Obj->IsActive() && saved.isComplete && menu && menu->bossBar_Img->IsActive() &&
           menu->bossBar_Img->FillAmount() <= 0;
}

void Restore(Boss& saved)
{
    AiData& boss = CreateBoss(saved.id, saved.money, {saved.pos_x, saved.pos_y}).m_AiData;
    boss.UpdateHp();
    // The way on is searched after the navigation index: after the shop it was done with, or just before the one it
    // had not yet paid at. One that has been at no shop of this town starts from the first. The record stays as it is
    // until the boss reaches its next shop, so a second restore on the way resumes alike.
    const Ref<Shop> shop = Hub().GetShopById(saved.shopId);
    boss.NavigationIndex = shop ? shop->m_ShopIndex - (saved.isShopAdd ? 0 : 1) : kNoId;
}

void Resume(Boss& saved)
{
    bossId = saved.id;
    if (bossId == kNoId) {
        CurrentTown().Boss.Remove(Boss::kKey);
        return;
    }
    isBoss = true;
    if (saved.isComplete)
        ShowBossResult(saved.money <= 0);
    else
        Restore(saved);
}

// The better the town is spoken of, the grander its visitor.
void Announce()
{
    const float like = GetBossLike();
    bossId = kNoId;
    for (const Boss_Property& row : Boss_Data::BossDataArray)
        if (row.likeMin <= like && like < row.likeMax)
            bossId = row.customer;
    if (bossId == kNoId)
        return;
    isBoss = true;
    UIMgr::ShowPanel<Panel_BossDialog>({.type = BossDialogType::Arrival}, UIMgr::OverHud());
}

} // namespace

float GetBossLike()
{
    const List<bool>& verdicts = CurrentTown().favorableRate;
    if (verdicts.Count() < Constants().favorableRateMin)
        return 100;
    return verdicts.empty() ? 0 : 100.0f * std::ranges::count(verdicts, true) / verdicts.Count();
}

void RecordSatisfaction(bool satisfied)
{
    List<bool>& verdicts = CurrentTown().favorableRate;
    if (!verdicts.empty() && verdicts.Count() >= Constants().favorableRateMax)
        verdicts.RemoveAt(0);
    verdicts.Add(satisfied);
}

void BossAppear()
{
    if (!MayBossCome())
        return;
    Boss* saved = CurrentTown().Boss.Find(Boss::kKey);
    if (saved && HasLeftInSight(*saved)) {
        isBoss = true;
        ShowBossResult(saved->money <= 0);
    } else if (!boss_Obj && !isBoss) {
        saved ? Resume(*saved) : Announce();
    }
}

AI& CreateBoss(int kind, const Decimal& purse, Vec2 position)
{
    const TemplatePtr source = AssetMgr::Instance().LoadAsset<Template>(kBossTemplate, kBossTemplate);
    boss_Obj = Instantiate(source, GameMgr::GetCurrentAIMgr()->m_AiRoot);
    boss_Obj->SetWorldPosition(position);
    AI& boss = *boss_Obj->Get<AI>();
    boss.Init(AiData(kind, purse, AiType::Boss));
    boss.m_Path().SetMaxSpeed(kBossSpeed);
    return boss;
}

void ShowBossResult(bool satisfied)
{
    const BossDialogType farewell = satisfied ? BossDialogType::Satisfied : BossDialogType::Unsatisfied;
    if (!IsDialogShowing())
        UIMgr::ShowPanel<Panel_BossDialog>({.type = farewell}, UIMgr::OverHud());
}

void BossPos()
{
    Boss* saved = boss_Obj ? CurrentTown().Boss.Find(Boss::kKey) : nullptr;
    if (!saved)
        return;
    const AI& boss = *boss_Obj->Get<AI>();
    if (bossId != kNoId)
        saved->id = bossId;
    // A shop other than the one it last paid at is one it has yet to pay at.
    if (boss.m_CurrentShop && boss.m_CurrentShop->m_ShopId != saved->shopId) {
        saved->shopId = boss.m_CurrentShop->m_ShopId;
        saved->isShopAdd = false;
    }
    const Vec2 position = boss_Obj->WorldPosition();
    saved->pos_x = position.x;
    saved->pos_y = position.y;
    saved->pos_z = 0;
    saved->money = boss.m_AiData.Money;
}

void MapRemoved()
{
    if (const Ref<Panel_Menu> menu = UIMgr::GetUI<Panel_Menu>())
        menu->Boss_ObjHP(0, false);
    bossId = kNoId;
    isBoss = false;
    if (std::exchange(boss_Obj, nullptr))
        AssetMgr::Instance().UnloadAsset(kBossTemplate);
}

void DismissBoss()
{
    if (boss_Obj)
        boss_Obj->Destroy();
    MapRemoved();
}

std::string dialogBoss(int kind)
{
    const Boss_Property& row = *Boss_Data::GetBoss_DataByIndex(kind);
    return LanguageMgr::GetTranstion(row.dialog, Format("{0}%", row.likeMin), ToInt(row.exp * PlayerLevelRow().exp));
}

} // namespace Pelcro::APPStaticFunction
