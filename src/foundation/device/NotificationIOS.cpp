/*
 * When the game loses focus, picks a translated reminder by the time of day and hands it to
 * NotificationMessage for alertHour, on the hour and daily.
 */
#include "foundation/device/NotificationIOS.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "foundation/LanguageMgr.h"
#include "foundation/TimeHelp.h"

namespace Pelcro {
namespace {

constexpr int kReminderTable = 35;
constexpr int kFirstMorningText = 1;
constexpr int kFirstLaterText = 5;
constexpr int kLastText = 10;
constexpr int kNoon = 12;

} // namespace

REGISTER_COMPONENT(NotificationIOS);

void NotificationIOS::Describe(Fields& fields)
{
    BIND(fields, alertHour);
}

std::string NotificationIOS::PickReminder(DateTime now)
{
    // The upper bound is left out of the range, hence the + 1: entries 1 to 4 before noon, 5 to 10
    // from noon on.
    const int entry = now.Hour() < kNoon ? Random::Range(kFirstMorningText, kFirstLaterText)
                                         : Random::Range(kFirstLaterText, kLastText + 1);
    return LanguageMgr::GetTranstion(kReminderTable, entry);
}

void NotificationIOS::OnFocus(bool focused)
{
    if (!focused)
        NotificationMessage(PickReminder(TimeHelp::GetNowTime()), alertHour, 0, true);
}

} // namespace Pelcro
