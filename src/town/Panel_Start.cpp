#include "town/Panel_Start.h"

#include "data/Player.h"
#include "data/StartUpFailure.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/ui/UIMgr.h"
#include "town/Boot.h"
#include "town/MapEnvironment.h"

namespace Pelcro {
namespace {

constexpr float kPauseBeforeLoading = 0.5f;
constexpr float kPauseWhenLoaded = 1;
// A held scene stops at 90%, so from just below that the figure climbs by itself.
constexpr int kClimbFrom = 88;
constexpr int kComplete = 100;

} // namespace

REGISTER_COMPONENT(Panel_Start);
REGISTER_COMPONENT(StartUp);

void Panel_Start::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Icon_en, m_Icon_cn, Percentage_Text, Percentage_Img);
}

void Panel_Start::OnShow()
{
    // The logo follows the texts, which are English for every language but Chinese.
    const bool english = LanguageMgr::loadLuanguageName == "EN";
    m_Icon_en->SetActive(english);
    m_Icon_cn->SetActive(!english);
    PassSceneName::SceneName = kGameScene;
    Start(loadScene(kPauseBeforeLoading));
}

Routine Panel_Start::loadScene(float seconds)
{
    co_await Seconds(seconds);
    op = Scenes::LoadAsync(PassSceneName::SceneName);
    op->allowActivation = false;
}

Routine Panel_Start::AddScene(float seconds)
{
    // The ground is decoded during the pause, and held until the town has it, so that its first picture does not
    // wait. The pause is the longer, but a slow machine should see the town whole.
    const std::shared_ptr<Sprite> ground = CurrentMapRow().IsAvailable() ? MapEnvironment::Ground() : nullptr;
    if (ground)
        ground->DecodeAhead();
    co_await Seconds(seconds);
    if (ground)
        ground->FinishDecoding();
    op->allowActivation = true;
    co_await Until(HasBooted);
}

void Panel_Start::OnUpdate()
{
    if (!op)
        return;
    // A scene that arrives takes this panel away at once.
    if (op->isDone)
        StopStartUp("the scene " + PassSceneName::SceneName + " did not load");
    const int progress = static_cast<int>(op->progress * kComplete);
    if (progress < kClimbFrom)
        persents = progress;
    else if (progress < kComplete && persents < kComplete)
        ++persents;
    else if (!std::exchange(isLoad, true))
        Start(AddScene(kPauseWhenLoaded));
    Percentage_Text->SetText(Format("{0}%", persents));
    Percentage_Img->SetFillAmount(static_cast<float>(persents) / kComplete);
}

void StartUp::OnStart()
{
    UIMgr::ShowPanel<Panel_Start>();
}

} // namespace Pelcro
