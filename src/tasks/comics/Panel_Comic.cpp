#include "tasks/comics/Panel_Comic.h"

#include "data/Player.h"
#include "data/tables/TaskTables.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/effects/TextTyper.h"
#include "tasks/comics/ComicItem.h"
#include "town/TownMusic.h"

namespace Pelcro {
namespace {

constexpr float kSubtitleDelay = 0.5f;
constexpr float kSecondsALetter = 0.05f;

} // namespace

REGISTER_COMPONENT(Panel_Comic);

void Panel_Comic::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Subtitle_Btn, Subtitle_Text, Comic_Obj);
}

void Panel_Comic::OnInit()
{
    m_Typer = Subtitle_Text->Get<TextTyper>();
    Listen(Subtitle_Btn->Clicked, [this] { TapSubtitle(); });
}

void Panel_Comic::OnShow()
{
    Subtitle_Btn->SetEnabled(false);
    Subtitle_Text->SetText("");
    MusicMgr::Instance().PlayMusicBG(Sounds::kComicMusic);
}

void Panel_Comic::OnHide()
{
    DropPages();
    PlayTownMusic();
}

void Panel_Comic::Init(int eventId, Action action)
{
    DropPages();
    m_Action = std::move(action);
    const TableRow<Comic_Property> comic = Comic_Data::GetComic_DataByID(eventId);
    if (!comic)
        return Finish();

    for (int index = 0; const std::string& page : Split(comic->comic, '_')) {
        const std::string name = "comic_" + page;
        const Ref<ComicItem> item =
            Instantiate(AssetMgr::Instance().LoadAsset<Template>(name, name), Comic_Obj).Get<ComicItem>();
        item->Init(eventId, index);
        item->SetActive(index++ == 0);
        m_Comics.push_back(item);
    }
    if (comic->hasSubtitle == 1)
        StartSubtitle(LanguageMgr::GetTranstion(comic->subtitle));
    else
        StartPages();
}

void Panel_Comic::StartSubtitle(std::string subtitle)
{
    Subtitle_Btn->SetActive(true);
    Comic_Obj->SetActive(false);
    m_Typer->m_Content = std::move(subtitle);
    m_Typer->m_DeltaTime = kSecondsALetter;
    After(kSubtitleDelay, [this] {
        Subtitle_Btn->SetEnabled(true);
        m_Typer->Play();
    });
}

void Panel_Comic::TapSubtitle()
{
    if (m_Typer->isPlay)
        m_Typer->m_DeltaTime = 0;
    else
        StartPages();
}

void Panel_Comic::StartPages()
{
    Subtitle_Btn->SetActive(false);
    Comic_Obj->SetActive(true);
    PlayPage(0);
}

void Panel_Comic::PlayPage(int index)
{
    At(m_Comics, index)->Play();
    if (index + 1 < std::ssize(m_Comics))
        At(m_Comics, index + 1)->DecodeAhead();
}

void Panel_Comic::OnNext(int index)
{
    if (index + 1 < std::ssize(m_Comics))
        TurnPage(index, index + 1);
    else
        Finish();
}

void Panel_Comic::OnPre(int index)
{
    if (index > 0)
        TurnPage(index, index - 1);
}

void Panel_Comic::TurnPage(int from, int to)
{
    At(m_Comics, from)->SetActive(false);
    At(m_Comics, to)->SetActive(true);
    PlayPage(to);
}

void Panel_Comic::Finish()
{
    const Action action = std::exchange(m_Action, nullptr);
    Close();
    if (action)
        action();
}

void Panel_Comic::DropPages()
{
    Comic_Obj->DestroyChildren();
    m_Comics.clear();
}

} // namespace Pelcro
