/*
 * Drives the marker over an unbuilt plot from a single value, m_ActiveState. Init watches it, and
 * ShowState swaps the smile bar and the price to match each state. While the plot is ready to
 * build, a check on every frame lights the price up or dims it as the town's gold crosses m_Price.
 * Lock clears the subscriptions, so the marker stops reacting until Init runs again.
 */
#include "shops/LandEffect.h"

#include "data/tables/ShopTables.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shops/ShopTexts.h"
#include "town/DataMgr.h"

namespace Pelcro::Shopping {
namespace {

constexpr Vec2 kBob{0, 15};

} // namespace

REGISTER_COMPONENT(LandEffect);

void LandEffect::Describe(Fields& fields)
{
    BIND(fields, m_UnlockRoot, m_LandEffect, m_UnlockBtn, m_CostText);
    BIND(fields, m_LockRoot, m_LockSliderBg, m_LockSmileText, m_LockSliderImg);
}

void LandEffect::Init(int shopId, int landId, Vec2 size, int smile)
{
    disposables.Clear();
    m_UnlockBtnOriginPos = m_UnlockRoot->LocalPosition();
    m_UnlockSmile = smile;
    m_Price = ShopLevelUp_Data::GetShopLevelUp_DataByID(shopId)->price;
    m_LandEffect->SetScale(size);
    // The plots of stage 0 have no smiles to collect and go straight to the price.
    if (landId == 0)
        m_ActiveState = LandState::ReadyToBuild;

    Watch(m_ActiveState, [this, shopId](LandState state) { ShowState(state, shopId); }).AddTo(disposables);
    EveryFrame([this] {
        if (m_ActiveState == LandState::ReadyToBuild)
            Actived(CurrentTown().Gold >= m_Price);
    }).AddTo(disposables);
}

void LandEffect::ShowState(LandState state, int shopId)
{
    Object().Child(0).SetActive(state != LandState::Locked);
    m_LockRoot->SetActive(state == LandState::CollectingSmiles);
    m_UnlockRoot->SetActive(state == LandState::ReadyToBuild);
    Actived(false);
    if (state == LandState::ReadyToBuild)
        m_CostText->SetText(ShopTexts::Price(m_Price));
    else if (state == LandState::CollectingSmiles)
        Watch(DataMgr::GetShopDataById(shopId)->m_LandUnlockSmile, [this](int smiles) {
            ShowSmiles(smiles);
        }).AddTo(disposables);
}

void LandEffect::ShowSmiles(int smiles)
{
    // A goal of 0 would divide by zero, so the bar is left alone and only the text changes.
    if (m_UnlockSmile != 0)
        TweenFill(m_LockSliderImg, static_cast<float>(smiles) / static_cast<float>(m_UnlockSmile), 0.2f);
    m_LockSmileText->SetText(Format("{0}/{1}", smiles, m_UnlockSmile));
    KillTweens(m_LockSliderBg);
    TweenScale(m_LockSliderBg, 1.2f, 0.125f).Next(TweenScale(m_LockSliderBg, 1, 0.125f));
}

void LandEffect::Actived(bool isOn)
{
    // The glow is set before the early return, so it follows `isOn` even when the button already
    // matches.
    m_LandEffect->SetActive(isOn);
    if (m_UnlockBtn->IsInteractable() == isOn)
        return;
    m_UnlockBtn->SetInteractable(isOn);
    // The old bob has to stop before the position is reset, or it would go on moving the root.
    // Each new bob then starts from the resting place and cannot drift.
    m_Bob.Kill();
    m_UnlockRoot->SetLocalPosition(m_UnlockBtnOriginPos);
    if (isOn)
        m_Bob = TweenLocalMove(m_UnlockRoot, m_UnlockBtnOriginPos + kBob, 0.5f).Loops(Tween::kForever, LoopType::Yoyo);
}

void LandEffect::Lock()
{
    m_CostText->SetText("");
    SetActive(false);
    disposables.Clear();
}

} // namespace Pelcro::Shopping
