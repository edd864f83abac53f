#include "data/save/SaveNotices.h"

#include "foundation/LanguageMgr.h"
#include "foundation/ui/Panel_Tips.h"
#include "foundation/ui/UIMgr.h"

#include <deque>

namespace Pelcro {
namespace {

constexpr TextKey kCannotSaveTitle{14, 40};
constexpr TextKey kCannotSave{14, 41};
constexpr TextKey kKeptTitle{14, 42};
constexpr TextKey kSetAside{14, 43};
constexpr TextKey kCopiedAside{14, 44};

struct Notice {
    TextKey title;
    TextKey detail;
    std::string where;
    std::string reason;
};

std::deque<Notice> waiting;
bool failing = false;

} // namespace

void SaveNotices::CannotSave(const std::filesystem::path& folder, const std::string& reason)
{
    if (!std::exchange(failing, true))
        waiting.push_back({kCannotSaveTitle, kCannotSave, folder.string(), reason});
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
    const Ref<Panel_Tips> panel = UIMgr::ShowPanel<Panel_Tips>();
    if (!panel)
        return;
    const Notice notice = waiting.front();
    waiting.pop_front();
    const std::string detail = notice.reason.empty()
                                   ? LanguageMgr::GetTranstion(notice.detail, notice.where)
                                   : LanguageMgr::GetTranstion(notice.detail, notice.where, notice.reason);
    // The next one waits until this one has closed, a frame after the tap.
    panel->Init(LanguageMgr::GetTranstion(notice.title), detail, [panel] { panel->Later(0, ShowWaiting); });
}

} // namespace Pelcro
