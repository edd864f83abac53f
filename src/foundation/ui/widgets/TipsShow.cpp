/*
 * Shows a text in a box and hides it again. ShowTxt activates the box, sets the text and starts a
 * routine that adds rows if needed, waits and hides the box. A touch can hide it sooner through
 * DownHide, which shares the shown flag with that routine.
 */
#include "foundation/ui/widgets/TipsShow.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Pelcro {
namespace {

constexpr float kMeasureDelay = 0.05f;
constexpr float kShownSeconds = 5;
constexpr float kRowHeight = 52;
constexpr int kNewRowIndex = 2;

} // namespace

REGISTER_COMPONENT(TipsShow);

void TipsShow::Describe(Fields& fields)
{
    BIND(fields, sunParent, HorizonralObj, ToolTip, m_AutoSize);
}

void TipsShow::OnStart()
{
    // The list is taken once, so rows that are added later are not in it.
    if (m_AutoSize)
        objVert = sunParent->Children();
}

void TipsShow::ShowTxt(std::string text)
{
    SetActive(true);
    sunParent->SetActive(true);
    isTipsShow = true;
    ToolTip->SetText(std::move(text));
    Start(GrowThenHide());
}

Routine TipsShow::GrowThenHide()
{
    if (m_AutoSize) {
        // The height is measured a moment after the text was set, not in the same step.
        co_await Seconds(kMeasureDelay);
        AddMissingRows();
    }
    co_await Seconds(kShownSeconds);
    isTipsShow = false;
    sunParent->SetActive(false);
}

void TipsShow::AddMissingRows()
{
    // The layout must be current before the box's size is compared with the text's height.
    RefreshLayout(sunParent);
    const float excess = ToolTip->PreferredHeight() - sunParent->Size().y;
    if (excess <= 0)
        return;
    const float topMargin = sunParent->Get<LayoutGroup>()->GetPadding().top;
    // Rounding up leaves no line cut off: an excess of 50 with a top margin of 10 gives 60 / 52,
    // hence 2 rows.
    for (int rows = static_cast<int>(std::ceil((excess + topMargin) / kRowHeight)); rows > 0; --rows)
        HorizonralIntObj(HorizonralObj);
}

SceneObject& TipsShow::HorizonralIntObj(Target row)
{
    SceneObject& copy = Duplicate(row, row->Parent());
    copy.SetScale(1);
    copy.SetLocalPosition({0, 0});
    copy.SetSiblingIndex(kNewRowIndex);
    return copy;
}

void TipsShow::VerticalIntObj()
{
    // A row needs at least two children, as the second is the one copied.
    for (const Ref<SceneObject>& row : objVert)
        if (row->ChildCount() > 1)
            HorizonralIntObj(row->Child(1));
}

void TipsShow::OnUpdate()
{
    const std::span<const Touch> touches = Input::Touches();
    if (sunParent->IsActive() && touches.size() == 1 && touches[0].IsDown() && touches[0].overUi)
        DownHide();
}

void TipsShow::DownHide()
{
    isTipsShow = !isTipsShow;
    if (!isTipsShow)
        sunParent->SetActive(false);
}

} // namespace Pelcro
