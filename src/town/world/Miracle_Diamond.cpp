/*
 * Runs the town's statue through two stages, building and gathering diamonds. Init asks CDMgr for
 * the building timer and either watches it or goes straight to Finish. Finish sets the member
 * timeDiamond, which lets the per-frame Check count down the town's cooldown and add batches.
 * Batches go into the town's record, and a watch on it refreshes the picture of what is waiting.
 * The member is a flag, while the town's field of the same name is a number that quests read.
 */
#include "town/world/Miracle_Diamond.h"

#include "ads/VideoController.h"
#include "ads/videos/Panel_AdsDiamond.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/effects/EffectMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "town/CDMgr.h"
#include "town/GameMgr.h"
#include "town/rules/NumberRules.h"

namespace Pelcro {
namespace {

// The statue's two pictures.
constexpr int kUnderConstruction = 0;
constexpr int kFinished = 1;

std::string BuildTimer()
{
    // The name includes the map, so each town's statue has its own timer.
    return TimerName::StatueBuild(GetCurrentMapId());
}

bool IsFull()
{
    return CurrentTown().statueDiamondAdd >= Constants().statueDiamond;
}

std::string TimeToNextBatch()
{
    return APPStaticFunction::FormatIntToStringDate(std::max(ToInt(CurrentTown().DiamondCoolDown), 0));
}

} // namespace

REGISTER_COMPONENT(Miracle_Diamond);

void Miracle_Diamond::Describe(Fields& fields)
{
    BIND(fields, m_Sprite, EffDime_Obj, m_GuidePos);
    BIND(fields, Root_BuildCD, Text_BuildCD, Root_DiamondCD, Text_DiamondCD, Transform_DiamondEffct, Text_Iocn);
    BIND_ACTION(fields, OnButTimeCd);
}

void Miracle_Diamond::Init()
{
    // The cooldown stays hidden during building; DiamondAdd shows it at the end unless the store
    // is already full.
    Root_DiamondCD->SetActive(false);
    Watch(CurrentTown().statueDiamondAdd, [this](int diamonds) { ShowWaiting(diamonds); });

    const CDItme& building = CDMgr::AddTimesCD(BuildTimer(), ToInt(Constants().miracleDiamondBuildTime), true);
    if (building.m_CD > 0)
        WatchBuilding(building.m_CD);
    else
        Finish();

    EveryFrame([this] {
        if (timeDiamond)
            Check();
    });
}

void Miracle_Diamond::WatchBuilding(const Observable<float>& secondsLeft)
{
    m_Sprite->SetSprite(SpriteMgr::GetMiracleSpriteById(GetCurrentMapId(), kUnderConstruction));
    Root_BuildCD->SetActive(true);
    EffDime_Obj->SetActive(false);
    Watch(secondsLeft, [this](float seconds) {
        if (seconds > 0) {
            // The flag lets the ribbon and Finish run once, even if the timer reports again at
            // zero. A statue already built when Init runs skips the ribbon.
            Text_BuildCD->SetText(CDMgr::OnCdText(BuildTimer()));
        } else if (!timeDiamond) {
            EffectMgr::Instance().FullScreenRibbon();
            Finish();
        }
    });
}

void Miracle_Diamond::Finish()
{
    timeDiamond = true;
    // The quests go by this.
    CurrentTown().timeDiamond = 0;
    EffDime_Obj->SetActive(true);
    Root_BuildCD->SetActive(false);
    DiamondAdd();
}

void Miracle_Diamond::DiamondAdd()
{
    Root_DiamondCD->SetActive(!IsFull());
    Text_DiamondCD->SetText(TimeToNextBatch());
    // The construction picture is not needed after this point, so it is released before the
    // finished one is set.
    SpriteMgr::UnloadMiracleSpriteById(GetCurrentMapId(), kUnderConstruction);
    m_Sprite->SetSprite(SpriteMgr::GetMiracleSpriteById(GetCurrentMapId(), kFinished));
}

void Miracle_Diamond::Check()
{
    timer += World::DeltaTime();
    if (timer < 1)
        return;
    timer = 0;

    Observable<double>& cooldown = CurrentTown().DiamondCoolDown;
    --cooldown;
    Text_DiamondCD->SetText(TimeToNextBatch());
    // The countdown goes on when the statue is full; AddBatch then leaves the amount at the limit.
    // The new cooldown is read from the level row each time, so a change of level applies from the
    // next batch.
    if (cooldown <= 0) {
        AddBatch();
        cooldown = Level_Data::GetLevel_DataByID(CheckLevelByMap())->diamondCD;
    }
}

void Miracle_Diamond::AddBatch()
{
    const int batch = ToInt(1 + GetScienceAttId(ResearchKind::StatueDiamonds));
    // With 18 waiting, a batch of 3 and a limit of 20, the town ends with 20.
    CurrentTown().statueDiamondAdd = std::min(DiamAll() + batch, Constants().statueDiamond);
}

void Miracle_Diamond::ShowWaiting(int diamonds)
{
    if (IsFull()) {
        diamonds = Constants().statueDiamond;
        // A saved amount above the limit is cut in the record too, not just in the text: 25 with a
        // limit of 20 becomes 20.
        CurrentTown().statueDiamondAdd = diamonds;
        Root_DiamondCD->SetActive(false);
    }
    Transform_DiamondEffct->SetActive(diamonds > 0);
    Text_Iocn->SetText(ToText(diamonds));
}

int Miracle_Diamond::DiamAll()
{
    return CurrentTown().statueDiamondAdd;
}

void Miracle_Diamond::OnPick()
{
    if (!timeDiamond || DiamAll() <= 0)
        return;
    if (const auto panel = UIMgr::ShowPanel<Panel_AdsDiamond>()) {
        panel->AddInfo(Guarded([this] {
            // ShowWaiting hides the cooldown at the limit, so the panel's callback has to show it
            // again.
            Root_DiamondCD->SetActive(true);
            Transform_DiamondEffct->SetActive(false);
        }));
    }
}

void Miracle_Diamond::OnButTimeCd()
{
    const auto speedUp = Guarded([] {
        // Both records must drop by the same amount: the town's number is what quests count, and
        // the CDMgr timer is what decides when building ends.
        CurrentTown().timeDiamond -= Constants().miracleDiamondSpeedup;
        CDMgr::OnCDReduce(BuildTimer(), Constants().miracleDiamondSpeedup);
    });
    if (!VideoController::Instance().PlayRewardVideo(speedUp, RewardSceneID::钻石雕像)) {
        GameMgr::ShowAdWarning(UIMgr::GetUI<Panel_Menu>());
        Log::Info("视频未准备好！");
    }
}

} // namespace Pelcro
