/*
 * Runs one spin of a four-prize wheel, given in return for a video offer. OnInit turns the table's
 * rates into running totals, and each showing that does not fall within a spin fixes the displayed
 * prizes' amounts in m_Amounts. When the offer is granted, Reward draws a prize by those totals,
 * turns the wheel to its sector and leaves the id in kid for the end of the tween, where OnEffects
 * pays the stored amount. m_Spinning lasts from the draw to the payment, and the event's timer is
 * held while the panel is up.
 */
#include "tasks/events/Panel_Turntable_l.h"

#include "ads/AnalyticsMgr.h"
#include "ads/VideoOffer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/MusicMgr.h"
#include "foundation/Scaling.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "tasks/events/RandomEvent.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kSpin{7, 3};

// The wheel's angle at which each prize's sector comes under the pointer, and how wide one is.
constexpr std::array kSectorStart{270, 90, 0, 180};
constexpr int kSectorDegrees = 90;
// Eleven whole turns (11 x 360), so subtracting them leaves the resting angle as it was: 120
// becomes -3840, which points the same way.
constexpr int kWindUpDegrees = 3960;
constexpr float kSpinSeconds = 5;
constexpr float kAdmireSeconds = 0.5f;
constexpr float kRareIconScale = 1.7f;

const Turntable_Property& Prize(int id)
{
    return *Turntable_Data::GetTurntable_DataByID(id);
}

// The shop bonus raises gold and science only. With a bonus of 0.5 and a num of 10, gold pays 15
// times the minute bonus, while diamonds still pay 10.
BigInt AmountOf(const Turntable_Property& prize)
{
    const float boost = 1 + DataMgr::GetShopBonus();
    switch (prize.tyep) {
    case ExpType::gold: return BigMultiply(GetMinuteBonus(), boost * static_cast<float>(prize.num));
    case ExpType::science: return BigInt(boost * static_cast<float>(CheckLevelByMap() * prize.num));
    default: return prize.num;
    }
}

} // namespace

REGISTER_COMPONENT(Panel_Turntable_l);

void Panel_Turntable_l::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, award, ImageRotate, m_Whirl, m_ImageGold, m_ImageDime, m_ImageKjd);
    BIND(fields, Colse_Btn, ButtonStart_Btn, needDiamonds_Text, txtTime_Text, progressbar_Img, AdsIcon_Img, m_Offer);
}

void Panel_Turntable_l::OnInit()
{
    // Stores running totals: rates of 10, 20, 30 and 40 are kept as 10, 30, 60 and 100. A repeated
    // id is passed over and does not raise rateMax, so the last total equals rateMax.
    for (const Turntable_Property& prize : Turntable_Data::TurntableDataArray)
        if (!ItmeRate.Contains(prize.id))
            ItmeRate.Add(prize.id, rateMax += static_cast<float>(prize.rate));

    m_Offer->Init({RewardSceneID::转盘, Perk::kLuckyWheel, ButtonStart_Btn, needDiamonds_Text, AdsIcon_Img, kSpin});
    Listen(ButtonStart_Btn->Clicked, [this] {
        OnRewardVideoClick();
        PlaySound(Sounds::kClick);
    });
    Listen(Colse_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        RandomEvent::End();
        Close();
    });
}

void Panel_Turntable_l::OnShow()
{
    RandomEvent::Hold(true);
    txtTime_Text->SetText(CDMgr::OnCdText(TimerName::kRandomEvent));
    progressbar_Img->SetFillAmount(RandomEvent::ShareLeft());
    // Shown again during a spin, the wheel must keep its angle, and the amounts must stay those
    // that the drawn prize will be paid from.
    if (m_Spinning)
        return;
    ImageRotate->SetAngle(0);
    for (const Ref<SceneObject>& display : award)
        ShowPrize(*display);
}

void Panel_Turntable_l::OnHide()
{
    RandomEvent::Hold(false);
}

void Panel_Turntable_l::ShowPrize(SceneObject& display)
{
    // The object's name must begin with a number, or std::stoi throws, and that number must be a
    // prize's id.
    const Turntable_Property& prize = Prize(std::stoi(display.Name()));
    AwardNum(prize.id, AmountOf(prize));

    const bool isGold = prize.tyep == ExpType::gold;
    SceneObject& icon = display.Child(0);
    icon.Get<Image>()->SetSprite(isGold ? m_ImageGold : prize.tyep == ExpType::diamond ? m_ImageDime : m_ImageKjd);
    icon.SetScale(isGold ? 1 : kRareIconScale);
    display.Child(1).Get<Text>()->SetText(GetLongString(m_Amounts.At(prize.id)));
}

int Panel_Turntable_l::DrawPrize() const
{
    // The first total to reach the draw wins: with totals of 10, 30, 60 and 100, a draw of 25
    // takes the second prize.
    const float draw = Random::Range(1.0f, rateMax);
    for (const auto& [id, weight] : ItmeRate)
        if (weight >= draw)
            return id;
    // Reached only when no total is as large as the draw, as with an empty table; the former prize
    // then stands.
    return kid;
}

void Panel_Turntable_l::OnRewardVideoClick()
{
    m_Offer->Request([this] { Reward(); });
}

void Panel_Turntable_l::Reward()
{
    m_Spinning = true;
    Colse_Btn->SetActive(false);
    ButtonStart_Btn->SetActive(false);
    m_Offer->SetStripLocked(true);

    kid = DrawPrize();
    Log::Info(Format("抽到:{0}", kid));
    // The sectors are indexed by prize id, so at() throws for an id outside 0 to 3. Prize 1 comes
    // to rest between 90 and 180 degrees.
    const int sector = kSectorStart.at(static_cast<size_t>(kid));
    OneRotate(ImageRotate, Random::Range(sector, sector + kSectorDegrees));
    CountVideoReward(AdKind::LuckyWheel);
}

// The tween only brings the prize round, by the shortest way. The whole turns are a clip of the wheel's mount.
void Panel_Turntable_l::OneRotate(Target image, int z)
{
    m_Whirl->SetTrigger("Spin");
    TweenRotate(image, static_cast<float>(z - kWindUpDegrees), kSpinSeconds).Then([this] { OnEffects(kid); });
}

void Panel_Turntable_l::OnEffects(int id)
{
    Colse_Btn->SetActive(true);
    m_Offer->SetStripLocked(false);
    Later(kAdmireSeconds, [this, id] {
        // Cleared before Close, so that the next showing sets the wheel back and prices the prizes
        // anew.
        m_Spinning = false;
        UI_AnimCompletion::Give({m_Amounts.At(id), Prize(id).tyep});
        RandomEvent::End();
        ButtonStart_Btn->SetActive(true);
        Close();
    });
}

} // namespace Pelcro
