#include "tasks/comics/ComicItem.h"

#include "data/tables/TaskTables.h"
#include "engine/core/Strings.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/assets/SkeletonHelp.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/comics/Panel_Comic.h"

namespace Pelcro {
namespace {

constexpr float kPictureFadeSeconds = 2;
constexpr float kCaptionFadeSeconds = 0.5f;

void PopUp(Target button, float delay)
{
    TweenScale(button, 1.2f, 0.3f).Delay(delay).Next(TweenScale(button, 1, 0.1f));
}

} // namespace

TEMPLATE_ENUM(ComicType, Skeleton, Image);
REGISTER_COMPONENT(ComicItem);

void ComicItem::Describe(Fields& fields)
{
    BIND(fields, m_ComicType, m_NextBtn, m_PreBtn, m_ButtonShowTiming);
    for (const TemplateNode* caption : fields.Data("caption")) {
        const Ref<SceneObject> label = Object().Find(caption->Get<std::string>("text"));
        if (!label || !label->Get<Text>())
            caption->Fail("there is no such label");
        m_TextShowTiming.push_back({label->Get<Text>(), caption->Get<float>("time")});
    }
}

void ComicItem::Init(int eventId, int index)
{
    m_ComicIndex = index;
    const Comic_Property& comic = *Comic_Data::GetComic_DataByID(eventId);
    if (m_ComicType == ComicType::Image) {
        Get<Image>()->SetAlpha(0);
        if (!comic.resource.empty())
            Get<Image>()->SetSprite(SpriteMgr::GetComicSpriteByName(comic.resource));
    }
    SetCaptions(Split(comic.comicText, '_')[index]);

    m_PreBtn->SetActive(index > 0);
    Listen(m_PreBtn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        UIMgr::GetUI<Panel_Comic>()->OnPre(m_ComicIndex);
    });
    Listen(m_NextBtn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        UIMgr::GetUI<Panel_Comic>()->OnNext(m_ComicIndex);
    });
    m_PreBtn->Object().SetScale(0);
    m_NextBtn->Object().SetScale(0);
}

void ComicItem::DecodeAhead() const
{
    if (const Ref<Image> picture = Get<Image>(); m_ComicType == ComicType::Image && picture && picture->GetSprite())
        picture->GetSprite()->DecodeAhead();
}

void ComicItem::SetCaptions(std::string_view keys)
{
    const List<std::string> slotKeys = Split(keys, '|');
    for (int slot = 0; const TextShowTiming& caption : m_TextShowTiming) {
        caption.m_Text->SetText(LanguageMgr::GetTranstion(slotKeys[slot++]));
        caption.m_Text->SetAlpha(0);
    }
}

void ComicItem::Play()
{
    if (std::exchange(m_Played, true))
        return;
    if (m_ComicType == ComicType::Image) {
        TweenFade(this, 1, kPictureFadeSeconds).Ease(Ease::OutCubic);
    } else {
        Get<SkeletonHelp>()->SkeletonHelpPlay();
        Get<SkeletonGraphic>()->SetAnimation(0, CartoonName(), false);
    }
    for (const TextShowTiming& caption : m_TextShowTiming)
        TweenFade(caption.m_Text, 1, kCaptionFadeSeconds).Delay(caption.m_Timing);
    PopUp(m_PreBtn, m_ButtonShowTiming);
    PopUp(m_NextBtn, m_ButtonShowTiming);
}

void ComicItem::OnDestroy()
{
    if (m_ComicType == ComicType::Skeleton)
        AssetMgr::Instance().UnloadAsset(CartoonName());
}

std::string ComicItem::CartoonName() const
{
    return Format("cartoon{0}", m_ComicIndex + 1);
}

} // namespace Pelcro
