/*
 * Runs a shop row that raises one model's level. Bind ties the row to a model, after which a level
 * watch redraws the bar and a per-frame check keeps the button in step with gold and tutorial
 * progress. A tap goes through LevelUp, directly when the level is free and by way of LongLevelUp
 * when it costs gold, and a successful raise ends in OnLevelRaised, where the subclass reacts.
 * InitEffect has to come before Bind, which stops the effect it makes.
 */
#include "panels/shop/sections/LevelSection.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/effects/UIAnimation.h"
#include "shops/ShopLevel.h"
#include "shops/ShopTexts.h"
#include "town/DataMgr.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kFigure{18, 24};

} // namespace

void LevelSection::Describe(Fields& fields)
{
    BIND(fields, Level, Detail, Value, UpgradeCost, Upgrade, ProgressImg, MaxObj, m_Icon, m_EffectRoot);
}

void LevelSection::InitEffect()
{
    m_LevelupEffect = MakeUpgradeEffect(m_EffectRoot);
}

void LevelSection::Bind(std::shared_ptr<Shopping::ShopLevel> model, int tutorialStep)
{
    ClearData();
    m_Model = std::move(model);
    m_TutorialStep = tutorialStep;
    m_LevelupEffect->Stop();
    ProgressImg->SetFillAmount(0);

    RefreshButton();
    EveryFrame([this] { RefreshButton(); }).AddTo(disposables);
    Listen(Upgrade->Clicked, [this] { OnUpgradeClick(); }).AddTo(disposables);
    Watch(m_Model->m_Level, [this](int level) { ShowLevel(level); }).AddTo(disposables);
}

void LevelSection::ClearData()
{
    // The subscriptions go first, since their callbacks read m_Model.
    ShopSection::ClearData();
    // ButtonType never returns None, so the first RefreshButton after a new Bind always repaints.
    m_CurrentType = LevelUpButtonType::None;
    m_Model = nullptr;
}

void LevelSection::OnUpgradeClick()
{
    PlaySound(Sounds::kUpgrade);
    if (m_CurrentType == LevelUpButtonType::Free)
        LevelUp();
    else
        LongLevelUp();
}

void LevelSection::LongLevelUp()
{
    // The top level is tested first so that no gold is spent there.
    if (!m_Model->LevelMax() && Hub().SpendGold(m_Model->m_LevelUpCost))
        LevelUp();
}

void LevelSection::LevelUp()
{
    if (m_Model->LevelMax())
        return;
    m_Model->LevelUp();
    m_LevelupEffect->PlayAnitiom();
    // Finishing a punch still in flight lets the next one start from the icon's resting scale.
    CompleteTweens(m_Icon);
    TweenPunchScale(m_Icon, 0.35f, 0.4f, 6);
    OnLevelRaised();
}

LevelUpButtonType LevelSection::ButtonType() const
{
    if (TutorialMgr::IsTutorialOn() && !TutorialMgr::IsDone(m_TutorialStep))
        return LevelUpButtonType::Free;
    if (m_Model->LevelMax())
        return LevelUpButtonType::MaxLevel;
    return m_Model->LevelUpAllowed() ? LevelUpButtonType::Enough : LevelUpButtonType::NotEnough;
}

void LevelSection::RefreshButton()
{
    using enum LevelUpButtonType;
    const LevelUpButtonType type = ButtonType();
    // This runs every frame, so it stops unless the type or the cost has changed. The cost can
    // change while the type stays Enough.
    if (type == m_CurrentType && m_ShownCost == m_Model->m_LevelUpCost)
        return;
    m_CurrentType = type;
    m_ShownCost = m_Model->m_LevelUpCost;

    MaxObj->SetActive(type == MaxLevel);
    Upgrade->SetActive(type != MaxLevel);
    Upgrade->SetInteractable(type == Enough || type == Free);
    UpgradeCost->SetText(type == Free ? ShopTexts::Price(0) : GetLongString(m_ShownCost));
}

void LevelSection::ShowLevel(int level)
{
    // Levels count from zero, so level 4 with an m_MaxLevel of 9 reads LV.5/10 and fills half the
    // bar.
    const int levels = m_Model->m_MaxLevel + 1;
    Level->SetText(Format("LV.{0}/{1}", level + 1, levels));
    TweenFill(ProgressImg, static_cast<float>(level + 1) / static_cast<float>(levels), 0.2f).AddTo(disposables);
}

void LevelSection::ShowFigure(float figure, std::string nextGain)
{
    Value->SetText(LanguageMgr::GetTranstion(kFigure, ToText(figure, "F0")));
    Detail->SetText(m_Model->LevelMax() ? ShopTexts::TopLevel() : std::move(nextGain));
}

} // namespace Pelcro
