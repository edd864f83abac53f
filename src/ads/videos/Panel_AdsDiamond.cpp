#include "ads/videos/Panel_AdsDiamond.h"

#include "ads/VideoOffer.h"
#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "panels/rewards/UI_AnimCompletion.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_AdsDiamond);

void Panel_AdsDiamond::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, DetailTitleDiam_Text, WatchVideoDiam_Text, WatchVideo_Btn, Close_Btn, m_Offer);
}

void Panel_AdsDiamond::OnInit()
{
    // This offer has no perk row of its own, and borrows one for the strip's looks.
    m_Offer->Init({.perk = Perk::kEfficientService});
    Listen(Close_Btn->Clicked, [this] { Reward(0); });
    Listen(WatchVideo_Btn->Clicked, [this] { OnRewardVideoClick(); });
}

void Panel_AdsDiamond::OnShow()
{
    WatchVideoDiam_Text->SetText(ToText(Constants().mAdsItemNum));
    disposables.Clear();
    Watch(CurrentTown().statueDiamondAdd, [this](int stored) {
        DetailTitleDiam_Text->SetText(ToText(stored));
    }).AddTo(disposables);
}

void Panel_AdsDiamond::OnRewardVideoClick()
{
    const Action withBonus = Guarded([this] { Reward(Constants().mAdsItemNum); });
    if (Player().AdsFree)
        withBonus();
    else
        PlayVideoOrWarn(this, RewardSceneID::钻石雕像, withBonus);
}

void Panel_AdsDiamond::Reward(int n)
{
    if (mAction)
        mAction();
    // The store is emptied now, so that what the statue gathers during the flight is neither lost nor paid twice.
    const int stored = CurrentTown().statueDiamondAdd;
    CurrentTown().statueDiamondAdd = 0;
    UI_AnimCompletion::Give({stored + n, ExpType::diamond});
    Close();
}

} // namespace Pelcro
