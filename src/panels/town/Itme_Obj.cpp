/*
 * Runs one upgradable line of the plant panel. OnInit chooses the line and watches its level, and
 * each change passes through ShowLevel, Txts and ShowBar, which redraw the item, while gold keeps
 * the price of the next step. A purchase only raises the level and leaves the redrawing to that
 * watch. OnUpdate keeps the button and the recommendation current, the latter through m_RedTips,
 * which items of the same panel share.
 */
#include "panels/town/Itme_Obj.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/effects/UIAnimation.h"
#include "panels/town/Panel_Plant.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kCurrentValue{32, 7};
constexpr TextKey kMax{32, 12};
constexpr TextKey kLevelPrefix{32, 13};
constexpr TextKey kTopLevelReached{32, 14};
constexpr TextKey kUpgrade{2, 22};
constexpr TextKey kFree{14, 3};

constexpr float kBarSeconds = 0.3f;
constexpr float kSwellScale = 1.2f;
constexpr float kSwellSeconds = 0.2f;

struct Wording {
    TextKey name;
    TextKey gain;
    PlantTip tip;
};

const Wording& WordingOf(PlantType type)
{
    // PlantType's value is the index, so the entries must stay in the order of its enumerators.
    static constexpr Wording kByType[] = {
        {{32, 1}, {32, 2}, PlantTip::Production},
        {{32, 3}, {32, 4}, PlantTip::CarNumber},
        {{32, 5}, {32, 6}, PlantTip::CarCapacity},
    };
    return At(kByType, static_cast<int>(type));
}

} // namespace

REGISTER_COMPONENT(Itme_Obj);

void Itme_Obj::Describe(Fields& fields)
{
    BIND(fields, ItmeName_Text, Details_Text, DetailsNum_Text, lv_Text, Gold_Text, Bar_Text, ImageBar_Img, Max_Obj);
    BIND(fields, Itme_Btn, m_ClickEffect, m_AddEffect);
}

void Itme_Obj::OnCreate()
{
    m_Panel = Object().GetInParent<Panel_Plant>();
    Listen(Itme_Btn->Clicked, [this] { Upgrade(); });
}

void Itme_Obj::OnInit(PlantType type)
{
    const PlantLine line{type};
    PType = type;
    maxLv = line.TopLevel();
    // Without this a second OnInit would leave the watch on the previous line running.
    disposable.Clear();
    Watch(line.Level(), [this](int level) { ShowLevel(std::min(level, maxLv)); }).AddTo(disposable);
}

void Itme_Obj::OnUpdate()
{
    if (!OnMax(PType))
        ButtonBle();
}

void Itme_Obj::ShowLevel(int level)
{
    const PlantLine line{PType};
    const Wording& wording = WordingOf(PType);
    const int value = line.ValueAt(level);
    // A value of 50 now and 65 at the next level gives a gain of 15. At the top no further level
    // is looked up.
    const int gain = OnMax(PType) ? value : line.ValueAt(level + 1) - value;
    gold = line.Price();
    Itme_Btn->SetInteractable(Hub().UseGold(gold, false));
    Txts(LanguageMgr::GetTranstion(wording.name), LanguageMgr::GetTranstion(wording.gain, GetLongString(gain)),
         LanguageMgr::GetTranstion(kCurrentValue, GetLongString(value)), gold, level);
}

void Itme_Obj::Txts(std::string name, std::string Details, std::string curDetailsAdd, const BigInt& needGold, int i)
{
    ItmeName_Text->SetText(std::move(name));
    Details_Text->SetText(std::move(Details));
    DetailsNum_Text->SetText(std::move(curDetailsAdd));
    lv_Text->SetText(LanguageMgr::GetTranstion(kUpgrade));
    Gold_Text->SetText(needGold <= 0 ? LanguageMgr::GetTranstion(kFree) : GetLongString(needGold));
    Max_Obj->SetActive(false);
    Itme_Btn->SetActive(true);
    ShowBar(i);
    // MaxCont overwrites texts and button state set above, so it runs last.
    if (i >= maxLv)
        MaxCont();
}

void Itme_Obj::ShowBar(int level)
{
    Bar_Text->SetText(Format("{0}{1}/{2}", LanguageMgr::GetTranstion(kLevelPrefix), level + 1, maxLv + 1));
    // Levels count from zero, so level 4 with a maxLv of 9 reads 5/10 and fills half the bar.
    const float fill = static_cast<float>(level + 1) / static_cast<float>(maxLv + 1);
    // While isOne is false the bar is set at once, and later calls animate it.
    if (std::exchange(isOne, true))
        TweenFill(ImageBar_Img, fill, kBarSeconds);
    else
        ImageBar_Img->SetFillAmount(fill);
}

void Itme_Obj::MaxCont()
{
    Max_Obj->SetActive(true);
    Itme_Btn->SetActive(false);
    Itme_Btn->SetInteractable(false);
    Gold_Text->SetText("--");
    lv_Text->SetText(LanguageMgr::GetTranstion(kMax));
    Details_Text->SetText(LanguageMgr::GetTranstion(kTopLevelReached));
}

// Also withdraws the line's own recommendation at the top, since it can no longer be followed.
bool Itme_Obj::OnMax(PlantType type)
{
    if (!PlantLine{type}.IsAtTop())
        return false;
    if (m_Panel->m_RedTips == WordingOf(type).tip)
        m_Panel->m_RedTips = PlantTip::None;
    return true;
}

// When goods pile up in the store, the cars are what is lacking. Another car is recommended before a bigger load.
void Itme_Obj::ButtonBle()
{
    const bool affordable = Hub().UseGold(gold, false);
    Itme_Btn->SetInteractable(affordable);
    if (PType == PlantType::shopNum)
        return;

    Observable<PlantTip>& tip = m_Panel->m_RedTips;
    const PlantTip own = WordingOf(PType).tip;
    // An item clears only its own tip. With the store above plantShopTipsNum an affordable one
    // puts its tip up unless CarNumber is there, so CarNumber can replace CarCapacity but not the
    // reverse.
    if (!affordable && tip == own)
        tip = PlantTip::None;
    else if (affordable && CurrentTown().plant.storeTotel > Constants().plantShopTipsNum && tip != PlantTip::CarNumber)
        tip = own;
}

void Itme_Obj::GoldInfo()
{
    // OnInit clears disposable, so these watches last only if GoldInfo is called after it. Other
    // lines are watched too because a purchase on one of them spends the same gold.
    for (const PlantLine line : kPlantLines)
        Watch(line.Level(), [this] { ButtonBle(); }).AddTo(disposable);
}

void Itme_Obj::Upgrade()
{
    PlayUpgradeEffects();
    // UseGold with true spends, while the calls with false only ask. Testing the top first keeps
    // gold from being spent there.
    if (const PlantLine line{PType}; !line.IsAtTop() && Hub().UseGold(gold, true))
        ++line.Level();
}

void Itme_Obj::PlayUpgradeEffects()
{
    PlaySound(Sounds::kUpgrade);
    if (!m_StationLevelupEffect)
        m_StationLevelupEffect = MakeUpgradeEffect(Details_Text->Object());
    m_StationLevelupEffect->PlayAnitiom();
    m_AddEffect->Play();
    m_ClickEffect->Play();
    TweenScale(DetailsNum_Text, kSwellScale, kSwellSeconds).Then([this] { DetailsNum_Text->Object().SetScale(1); });
}

} // namespace Pelcro
