#include "tasks/daily/DailyChest.h"

#include "data/tables/TaskTables.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Pelcro {
namespace {

constexpr float kShakeAngle = 10;
constexpr float kSwingSeconds = 0.08f;
constexpr int kSwings = 3;
constexpr float kDetailSeconds = 2;

// The label's parent holds its icon too.
void ShowAmount(Text& label, int amount)
{
    label.SetText(std::to_string(amount));
    label.Object().Parent()->SetActive(amount != 0);
}

} // namespace

REGISTER_COMPONENT(DailyChest);

void DailyChest::Describe(Fields& fields)
{
    BIND(fields, Chest_Btn, Shut, Opened, Halo, Detail, Points_Text, Diamond_Text, Gold_Text);
}

void DailyChest::Init(const DailyTaskReward_Property& row)
{
    Points_Text->SetText(std::to_string(row.count));
    ShowAmount(*Diamond_Text, row.rewardDiamond);
    ShowAmount(*Gold_Text, row.rewardGold);
}

void DailyChest::SetOpened(bool isOpened)
{
    Chest_Btn->SetEnabled(!isOpened);
    Shut->SetActive(!isOpened);
    Opened->SetActive(isOpened);
}

void DailyChest::Shake()
{
    m_Shake.Kill();
    Halo->SetActive(true);
    Chest_Btn->Object().SetAngle(-kShakeAngle);
    m_Shake = TweenRotate(Chest_Btn, kShakeAngle, kSwingSeconds)
                  .Ease(Ease::Linear)
                  .Loops(kSwings, LoopType::Yoyo)
                  .Then([this] { Chest_Btn->Object().SetAngle(0); });
}

void DailyChest::Calm()
{
    m_Shake.Kill();
    Halo->SetActive(false);
    Chest_Btn->Object().SetAngle(0);
}

void DailyChest::ShowDetail()
{
    Detail->SetActive(true);
    m_DetailTimeout = After(kDetailSeconds, [this] { HideDetail(); });
}

void DailyChest::HideDetail()
{
    m_DetailTimeout.End();
    Detail->SetActive(false);
}

} // namespace Pelcro
