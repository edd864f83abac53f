/*
 * Plays a short chain of steps: the paper's entrance, an event in that animation that starts the
 * headline, the stamp, and a pause before closing. Each step starts the next and keeps its
 * subscription in disposables, so hiding the panel cuts the chain wherever it stands. Meanwhile
 * the camera turns to the shop.
 */
#include "panels/shop/Panel_News.h"

#include "engine/motion/ParticleSystem.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/SkeletonHelp.h"
#include "shops/Shop.h"
#include "shops/ShopTexts.h"
#include "town/DataMgr.h"
#include "town/camera/TargetFocus.h"

namespace Pelcro {
namespace {

constexpr TextKey kHeadline{10, 40};
constexpr const char* kPaperBundle = "hf";
constexpr const char* kStampBundle = "pd_1";
constexpr const char* kEntrance = "pd";
constexpr float kTypingSeconds = 1;
// Counted from the stamp. With the typing, the panel closes about 3.5 seconds after the paper's
// event.
constexpr float kReadingSeconds = 2.5f;

} // namespace

REGISTER_COMPONENT(Panel_News);

void Panel_News::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, AnimPos_Obj, AnimPd_Obj, AnimTitle_Text, Left_Btn, Right_Btn);
}

void Panel_News::OnInit()
{
    Listen(Left_Btn->Clicked, [this] { --m_Index; });
    Listen(Right_Btn->Clicked, [this] { ++m_Index; });
}

void Panel_News::OnShow()
{
    // The shop id belongs to the town where the news broke. If the player has moved on since, it
    // could name a different shop here.
    if (mPanelData.mapId != Player().MapIndex)
        return Close();

    disposables.Clear();
    // Blank and transparent until Eve, so the last headline doesn't show on the arriving paper.
    AnimTitle_Text->SetText("");
    AnimTitle_Text->SetAlpha(0);
    const SkeletonGraphic& paper = SkeletonHelp::Show(AnimPos_Obj, kPaperBundle, kEntrance, false);
    Listen(paper.Current(0)->Event, [this] { Eve(); }).AddTo(disposables);

    const Ref<Shop> shop = Hub().GetShopById(mPanelData.shopId);
    // This callback is not in disposables, so it can run after the panel has gone. That is why it
    // holds its own reference to the shop and tests it first.
    TargetFocus::Instance().Focus(shop->Sprite_Land, false, [shop] {
        if (shop)
            shop->m_effectUpLv->Play();
    });
}

void Panel_News::Eve()
{
    const std::string headline = LanguageMgr::GetTranstion(kHeadline, ShopTexts::Name(mPanelData.shopId));
    // The fade and the typing run side by side over the same second, but only the end of the
    // typing leads on to the stamp.
    TweenFade(AnimTitle_Text, 1, kTypingSeconds).AddTo(disposables);
    TweenText(AnimTitle_Text, headline, kTypingSeconds).Then([this] { Stamp(); }).AddTo(disposables);
}

void Panel_News::Stamp()
{
    AnimPd_Obj->SetActive(true);
    SkeletonHelp::Show(AnimPd_Obj, kStampBundle, kEntrance, false);
    After(kReadingSeconds, [this] { Close(); }).AddTo(disposables);
}

void Panel_News::OnHide()
{
    disposables.Clear();
    // Hides the stamp again, so that the next paper arrives without it.
    AnimPd_Obj->SetActive(false);
}

} // namespace Pelcro
