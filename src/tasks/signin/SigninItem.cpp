/*
 * Fills one cell of the sign-in calendar from its reward row, then keeps the cell's backgrounds in
 * step with the state of the saved day. Init sets the texts and the currency once and starts the
 * watch that runs ShowState. Disabling the cell ends that watch, so the cell needs Init again to
 * follow its day.
 */
#include "tasks/signin/SigninItem.h"

#include "data/Player.h"
#include "data/tables/TaskTables.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"

namespace Pelcro {
namespace {

// The other days' names follow it.
constexpr TextKey kFirstDay{3, 5};

} // namespace

REGISTER_COMPONENT(SigninItem);

void SigninItem::Describe(Fields& fields)
{
    BIND(fields, Diamond_Img, m_Diamond, m_Gold, TodayBG_Img, ResignBG_Img, SignedBG_Img);
    BIND(fields, numDay_Text, DiamondValue_Text, DiamondValue_Text2);
}

void SigninItem::Init(int index, DateTime date)
{
    // A date the saved calendar lacks leaves the cell as it was.
    const SigninItemData* day = Player().SignInDictionary.Find(date);
    if (!day)
        return;

    // Days count from 1 and reward rows from 0: day 2 reads row 1, and text entry 5 + 2 - 1 = 6.
    const DailyLoginReward_Property& reward = *DailyLoginReward_Data::GetDailyLoginReward_DataByID(index - 1);
    numDay_Text->SetText(LanguageMgr::GetTranstion(kFirstDay.table, kFirstDay.entry + index - 1));
    for (const Ref<Text>& label : {DiamondValue_Text, DiamondValue_Text2})
        label->SetText("x" + GetLongString(reward.number));
    m_Diamond->SetActive(reward.type == Currency::Diamond);
    m_Gold->SetActive(reward.type == Currency::Gold);

    m_StateWatch.End();
    m_StateWatch = Watch(day->m_State, [this](SignInState state) { ShowState(state); });
}

void SigninItem::ShowState(SignInState state)
{
    // None leaves the pictures as they last stood.
    if (state == SignInState::None)
        return;
    const bool isSigned = state == SignInState::Signed;
    SignedBG_Img->SetActive(isSigned);
    TodayBG_Img->SetActive(state == SignInState::DueToday);
    ResignBG_Img->SetActive(state == SignInState::Missed || state == SignInState::Later);
    Diamond_Img->SetActive(!isSigned);
    DiamondValue_Text->SetActive(!isSigned);
}

} // namespace Pelcro
