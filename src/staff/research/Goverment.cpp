/*
 * Hangs the research bar on the town hall when the object is created, and opens the research panel
 * when the hall is tapped.
 */
#include "staff/research/Goverment.h"

#include "data/Player.h"
#include "data/tables/AppConst.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/scene/Fields.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/ui/UIMgr.h"
#include "staff/research/Panel_Science_l.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

constexpr const char* kBarTemplate = "sciencebar";
constexpr Vec2 kBarPosition{0, 2};
constexpr float kBarScale = 2;

} // namespace

REGISTER_COMPONENT(Goverment);

void Goverment::Describe(Fields& fields)
{
    BIND(fields, m_GuidePos);
    BIND_OPTIONAL(fields, ScienceBar_Obj, ScienceBar_pos);
}

void Goverment::OnCreate()
{
    // Both fields are optional in the scene: without an anchor the bar hangs on this object
    // itself, and a bar that is already bound keeps its own place and scale.
    if (!ScienceBar_pos)
        ScienceBar_pos = Object();
    if (ScienceBar_Obj)
        return;
    ScienceBar_Obj = Instantiate(AssetMgr::Instance().LoadAsset<Template>(kBarTemplate, kBarTemplate), ScienceBar_pos);
    ScienceBar_Obj->SetPosition(kBarPosition);
    ScienceBar_Obj->SetScale(kBarScale);
}

void Goverment::OnPick()
{
    // A refused tap leaves here, before the panel and its sound.
    if (m_Tutorial || TutorialMgr::BtnUnable(Constants().scienceUnlock_Level))
        return;
    UIMgr::ShowPanel<Panel_Science_l>();
    PlaySound(Sounds::kTapTownHall);
}

} // namespace Pelcro
