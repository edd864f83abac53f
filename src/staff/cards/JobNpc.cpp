/*
 * Adds a price and a name plate to the manager card and plays its entrance. SettingAtt lets the
 * base class set id and NpcData before it uses them. FlipIn hides the button and does not bring it
 * back, so Settle has to follow.
 */
#include "staff/cards/JobNpc.h"

#include "data/Player.h"
#include "engine/core/Random.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "staff/PriceOffer.h"
#include "staff/managers/Hiring.h"
#include "staff/managers/Panel_JobsNpc_l.h"

namespace Pelcro {
namespace {

constexpr std::string_view kPriceColor = "54A249";

constexpr float kWrappedScale = 0.4f;
constexpr float kBurstScale = 1.1f;
constexpr float kBurstSeconds = 0.4f;
constexpr float kSettleSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(JobNpc);

void JobNpc::Describe(Fields& fields)
{
    NpcMangerUIData::Describe(fields);
    BIND(fields, m_Body, buyDiamond_But, buyDiamond_Textpro, nameBgIocn, nameBgSprite, NpcJobEffect);
    BIND_ACTION(fields, DialogShowBut);
}

void JobNpc::SettingAtt(int i)
{
    NpcMangerUIData::SettingAtt(i);
    // Ended before the test for nobody, or the old watch would write a price into the label just
    // emptied.
    m_PriceWatch.End();
    if (id == kNoId)
        return buyDiamond_Textpro->SetText("");

    buyDiamond = HirePrice(id);
    m_PriceWatch = Watch(Player().Diamond, [this] { ShowPrice(); });

    const int skill = static_cast<int>(NpcData->GetSkillType(true));
    const int plates = static_cast<int>(nameBgSprite.size());
    // The skill's number is the index of its plate: with 4 plates, 0 to 3 have their own and any
    // other number draws one at random.
    nameBgIocn->SetSprite(At(nameBgSprite, skill >= 0 && skill < plates ? skill : Random::Range(0, plates)));
}

Routine JobNpc::FlipIn()
{
    Object().MoveToFront();
    SetActive(true);
    buyDiamond_But->SetActive(false);
    PlaySound(Sounds::kManagerAssigned);
    OnNpcJobEffect();
    m_Body->SetScale(kWrappedScale);
    co_await NextFrame();
    TweenScale(m_Body, kBurstScale, kBurstSeconds).Next(TweenScale(m_Body, 1, kSettleSeconds));
    // Lasts as long as both tweens together: 0.4 + 0.2 = 0.6 seconds.
    co_await Seconds(kBurstSeconds + kSettleSeconds);
}

void JobNpc::Settle()
{
    // A tween left running would overwrite the scale set next.
    KillTweens(m_Body);
    m_Body->SetScale(1);
    buyDiamond_But->SetActive(true);
}

void JobNpc::OnNpcJobEffect()
{
    NpcJobEffect->Play();
}

void JobNpc::ShowPrice()
{
    ShowDiamondOffer(*buyDiamond_But, *buyDiamond_Textpro, buyDiamond, kPriceColor);
}

void JobNpc::DialogShowBut()
{
    // The card has to sit under this panel, since the result is used without a test.
    Object().GetInParent<Panel_JobsNpc_l>()->DialogShowBut(*this);
}

} // namespace Pelcro
