#include "data/save/SaveNotices.h"

#include "foundation/LanguageMgr.h"
#include "foundation/ui/Panel_Tips.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/comics/Panel_Comic.h"
#include "town/DataMgr.h"
#include "tutorial/Panel_Dialog.h"
#include "tutorial/Panel_Opening.h"

#include <cerrno>
#include <deque>
#include <optional>

namespace Pelcro {
namespace {

constexpr TextKey kCannotSaveTitle{14, 40};
constexpr TextKey kCannotSave{14, 41};
constexpr TextKey kKeptTitle{14, 42};
constexpr TextKey kSetAside{14, 43};
constexpr TextKey kCopiedAside{14, 44};
constexpr TextKey kNoPermission{14, 45};
constexpr TextKey kNoRoom{14, 46};
constexpr TextKey kTooLarge{14, 47};

struct Notice {
    TextKey title;
    TextKey detail;
    std::string where;
    std::string reason;
    std::optional<TextKey> usualReason;
};

std::optional<TextKey> UsualReason(std::error_code failure)
{
    if (failure == std::errc::permission_denied || failure == std::errc::operation_not_permitted ||
        failure == std::errc::read_only_file_system)
        return kNoPermission;
    // The quota has no portable name, and its number means the quota only in the system's own categories.
    const bool overQuota = failure.value() == EDQUOT && (failure.category() == std::system_category() ||
                                                         failure.category() == std::generic_category());
    if (failure == std::errc::no_space_on_device || overQuota)
        return kNoRoom;
    // A file past the size that the system allows one, which is no full disk: there may be room for others.
    if (failure == std::errc::file_too_large)
        return kTooLarge;
    return std::nullopt;
}

std::deque<Notice> waiting;
bool failing = false;

// A lesson's guide and the dialogs lie above the notices, and would hide this one and take the taps meant for it, or
// take it for the lesson's own. The comics and the opening story, which no guide holds, move on by themselves and
// would go on unseen beneath it.
bool IsScreenTaken(const DataMgr& hub)
{
    return hub.IsScreenBusy() || UIMgr::UIOpened<Panel_Dialog>() || UIMgr::UIOpened<Panel_Comic>() ||
           UIMgr::UIOpened<Panel_Opening>();
}

Routine ShowOnceTheScreenIsFree(Ref<DataMgr> hub)
{
    while (IsScreenTaken(*hub))
        co_await EndOfFrame();
    SaveNotices::ShowWaiting();
}

} // namespace

void SaveNotices::CannotSave(const std::filesystem::path& folder, const std::string& reason, std::error_code failure)
{
    if (!std::exchange(failing, true))
        waiting.push_back({kCannotSaveTitle, kCannotSave, folder.string(), reason, UsualReason(failure)});
}

void SaveNotices::Saved()
{
    failing = false;
}

void SaveNotices::SetAside(const std::filesystem::path& kept)
{
    waiting.push_back({kKeptTitle, kSetAside, kept.string()});
}

void SaveNotices::CopiedAside(const std::filesystem::path& kept)
{
    waiting.push_back({kKeptTitle, kCopiedAside, kept.string()});
}

void SaveNotices::ShowWaiting()
{
    if (waiting.empty() || UIMgr::UIOpened<Panel_Tips>())
        return;
    // It waits for them, as the popups do.
    if (const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr(); hub && IsScreenTaken(*hub)) {
        hub->Start(ShowOnceTheScreenIsFree(hub));
        return;
    }
    const Ref<Panel_Tips> panel = UIMgr::ShowPanel<Panel_Tips>();
    if (!panel)
        return;
    const Notice notice = waiting.front();
    waiting.pop_front();
    const std::string reason = notice.usualReason ? LanguageMgr::GetTranstion(*notice.usualReason) : notice.reason;
    const std::string detail = reason.empty() ? LanguageMgr::GetTranstion(notice.detail, notice.where)
                                              : LanguageMgr::GetTranstion(notice.detail, notice.where, reason);
    // The next one waits until this one has closed, a frame after the tap.
    panel->Init(LanguageMgr::GetTranstion(notice.title), detail, [panel] { panel->Later(0, ShowWaiting); });
}

} // namespace Pelcro
