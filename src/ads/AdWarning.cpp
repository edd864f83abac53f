/*
 * Pops a short message up from nothing, holds it and shrinks it away. Each way out ends in
 * SetActive(false), after which OnDisable destroys the object, so a toast is used once.
 */
#include "ads/AdWarning.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kNoVideoReady{29, 1};
constexpr float kSecondsShown = 2;

} // namespace

REGISTER_COMPONENT(AdWarning);

void AdWarning::Describe(Fields& fields)
{
    BIND(fields, m_Text, bg);
}

void AdWarning::OnCreate()
{
    Object().SetScale(0);
    Listen(bg->Clicked, [this] { SetActive(false); });
}

void AdWarning::Show()
{
    m_Text->SetText(LanguageMgr::GetTranstion(kNoVideoReady));
    Object().SetScale(0);
    m_Max = false;
    Start(GrowThenHide());
}

Routine AdWarning::GrowThenHide()
{
    TweenScale(Object(), 1.2f, 0.3f).Then([this] {
        TweenScale(Object(), 1, 0.15f);
        m_Max = true;
    });
    // The tweens are not awaited, so the two seconds include 0.45 of growing and settling.
    co_await Seconds(kSecondsShown);
    TweenScale(Object(), 0, 0.3f).Then([this] { SetActive(false); });
}

// A toast that is tapped while it grows stays until the next tap.
void AdWarning::OnPointerClick(const PointerEvent&)
{
    // Drops the pending hide, which would otherwise shrink a toast that the tap has just kept.
    StopRoutines();
    if (std::exchange(m_Max, true))
        SetActive(false);
    else
        Object().SetScale(1);
}

} // namespace Pelcro
