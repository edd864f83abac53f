/*
 * Plays the unveiling of one goods item and runs an optional action when it is dismissed. Each
 * showing passes through ShowGoods, which fills in the pictures and texts, Veil, which puts the
 * pieces back to their hidden start, and Reveal, which the card's shake and spin call at their
 * end. Veil relies on the positions that OnInit records, so these must be read before a tween
 * moves the objects.
 */
#include "panels/shop/goods/ImageNotice.h"

#include "data/tables/GoodsDictionary.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/SpriteMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kPriceBonus{18, 30};
constexpr TextKey kUnitsSold{18, 26};

constexpr float kTitleY = -232;
// How far past the middle a line slides before it swings back.
constexpr float kOvershootX = 148;

// Swells the target to 1.2 and settles it at 1. atFullSize runs between the two tweens, so
// whatever it starts overlaps the settling.
void PopUp(Target target, Action atFullSize)
{
    TweenScale(target, 1.2f, 0.2f).Ease(Ease::Linear).Then(std::move(atFullSize)).Next(TweenScale(target, 1, 0.1f));
}

} // namespace

REGISTER_COMPONENT(ImageNotice);

void ImageNotice::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Gx_Anim, Board_Img, IconUnlocked_Img, IconLocked_Img, ConfirmClose_Btn);
    BIND(fields, Title_Text, Detail_Text, Name_Text, DetailAtc_Text, DetailAtc2_Text);
}

void ImageNotice::OnInit()
{
    OriginPos = Title_Text->LocalPosition();
    OriginPosAtc = DetailAtc_Text->Object().LocalPosition();
    OriginPosAtc2 = DetailAtc2_Text->Object().LocalPosition();
    m_BoardPos = Board_Img->LocalPosition();
    Listen(ConfirmClose_Btn->Clicked, [this] { OnConfirm(); });
}

void ImageNotice::OnConfirm()
{
    // The local copy stays valid even if the action replaces mPanelData.
    if (const Action action = mPanelData.ClickAction)
        action();
    Close();
}

void ImageNotice::PlayAnimation()
{
    ShowGoods();
    Veil();
    TweenShakePosition(Board_Img, 1.5f, 20, 20, 90, false)
        .Ease(Ease::Linear)
        .Next(TweenFlip(Board_Img, 0, 360, 0.1f).Ease(Ease::Linear).Loops(5))
        .Then([this] { Reveal(); });
}

void ImageNotice::ShowGoods()
{
    const auto& row = *GetGoodsDictionaryData(mPanelData.ShopId)->GetGoodsDictionaryDataByID(mPanelData.GoodsId);
    const SpritePtr picture = SpriteMgr::GetGoodsIconSpriteById(mPanelData.ShopId, mPanelData.GoodsId);
    IconLocked_Img->SetSprite(picture);
    IconUnlocked_Img->SetSprite(picture);
    Name_Text->SetText(LanguageMgr::GetTranstion(row.name));
    DetailAtc_Text->SetText(LanguageMgr::GetTranstion(kPriceBonus, Format("+{0}%", row.goldTxt)));
    DetailAtc2_Text->SetText(LanguageMgr::GetTranstion(kUnitsSold, row.consumer));
}

void ImageNotice::Veil()
{
    // A tween left from an earlier showing would go on moving the pieces, or still call Reveal,
    // after the reset below.
    KillTweensWithin(this);
    Gx_Anim->SetActive(false);
    Board_Img->SetLocalPosition(m_BoardPos);
    Board_Img->SetScale(1);
    IconUnlocked_Img->SetActive(false);
    IconLocked_Img->SetActive(true);

    Title_Text->SetLocalPosition(OriginPos);
    DetailAtc_Text->Object().SetLocalPosition(OriginPosAtc);
    DetailAtc_Text->SetActive(false);
    DetailAtc2_Text->Object().SetLocalPosition(OriginPosAtc2);
    DetailAtc2_Text->SetActive(false);
    Detail_Text->SetScale(0);
    Name_Text->Object().SetScale(0);
    ConfirmClose_Btn->Object().SetScale(0);
}

void ImageNotice::Reveal()
{
    IconLocked_Img->SetActive(false);
    IconUnlocked_Img->SetActive(true);
    Gx_Anim->SetActive(true);
    Gx_Anim->Play("animation");

    TweenLocalMove(Title_Text, {OriginPos.x, kTitleY}, 0.3f).Ease(Ease::Linear);
    PopUp(Name_Text, {});
    PopUp(ConfirmClose_Btn, {});
    // The detail swells for 0.2 s, then the first line reaches its turn at 0.4 s and the second at
    // 0.6 s, settling at 0.7 s.
    PopUp(Detail_Text, [this] { SlideIn(DetailAtc_Text, [this] { SlideIn(DetailAtc2_Text, {}); }); });
}

// Moves a line level to x 148 and back to 0. atTurn runs at the far point, which is how Reveal
// starts the second line before the first has settled.
void ImageNotice::SlideIn(Ref<Text> line, Action atTurn)
{
    const float y = line->Object().LocalPosition().y;
    line->SetActive(true);
    TweenLocalMove(line, {kOvershootX, y}, 0.2f)
        .Ease(Ease::Linear)
        .Then(std::move(atTurn))
        .Next(TweenLocalMove(line, {0, y}, 0.1f));
}

} // namespace Pelcro
