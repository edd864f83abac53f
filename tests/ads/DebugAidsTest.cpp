/*
 * Exercises the debugging screens and the device helpers in a booted town. Screens are created
 * from assets or a small template, driven by taps and keys, and judged by the text of their
 * labels. The helpers are called directly, with a given time or a log listener in place of a real
 * device's events.
 */
#include "ads/AdsTest.h"
#include "ads/debug/AdMediationTest.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/input/Input.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/device/CNetStatusLister.h"
#include "foundation/device/NotificationIOS.h"
#include "playtest/Labels.h"

#include <set>

namespace Pelcro {
namespace {

using DebugAids = AdsTest;

TEST_F(DebugAids, TheVideoScreenPlaysAVideoAndTheConsoleShowsTheLog)
{
    BootWithShops();
    for (const char* name : {"myvideotest", "debugergui"})
        Instantiate(AssetMgr::Instance().LoadAsset<Template>(name, name), UIPanelManager::Instance().Object());
    Log::Warning("the first line");
    game->Step();

    game->Tap("RewardVideo_Btn");
    game->Wait(kCardAndMore);
    EXPECT_EQ(playtest::LabelText("RewardNoticeText"), "给与奖励！");

    Input::PressKey(Key::Backquote);
    game->Wait(0.2);
    EXPECT_EQ(playtest::LabelText("DebugerGUI/Lines/m_Line[0]"), "the first line");
}

TEST_F(DebugAids, TheRollingNumberCatchesUpWithQuickPresses)
{
    BootWithShops();
    Instantiate(Template(R"(<Text name="Score" with="StrTest"/>)", "Score"), UIPanelManager::Instance().Object());
    // The presses come at 0.1, 0.2 and 2.2 seconds, so the second follows closely on the first.
    // None may be lost: the label has to end at 3.
    for (const double pause : {0.1, 0.1, 2.0}) {
        game->Wait(pause);
        Input::PressKey(Key::C);
    }
    game->Wait(1);
    EXPECT_EQ(playtest::LabelText("Score"), "3");
}

TEST_F(DebugAids, TheMediationSuiteListsBothNetworks)
{
    BootWithShops();
    AdMediationTest& suite = World::Create("Mediation").Add<AdMediationTest>();
    suite.isStart();
    suite.Show();
    EXPECT_EQ(playtest::LabelText("Panel_Tips/Detail_Text"), "适配器: first 初始化完成.\n适配器: second 初始化完成.");
}

using DeviceServices = AdsTest;

TEST_F(DeviceServices, RemindersChangeAtNoon)
{
    BootWithShops();
    const auto entriesAt = [](const char* time) {
        std::set<int> entries;
        // The pick is random. With 200 draws for at most six texts, each text that can come up
        // almost surely does.
        for (int draw = 0; draw < 200; ++draw) {
            const std::string text = NotificationIOS::PickReminder(DateTime::Parse(time));
            for (int entry = 1; entry <= 10; ++entry)
                if (text == LanguageMgr::GetTranstion(35, entry))
                    entries.insert(entry);
        }
        return entries;
    };
    // The two times are a minute apart, and 12:00 itself already belongs to the later group.
    EXPECT_EQ(entriesAt("2027-01-04T11:59:00"), (std::set{1, 2, 3, 4}));
    EXPECT_EQ(entriesAt("2027-01-04T12:00:00"), (std::set{5, 6, 7, 8, 9, 10}));
}

TEST_F(DeviceServices, TheNetworkWatcherSaysOfflineWithoutAHost)
{
    BootWithShops();
    bool failed = false;
    const int listener = Log::AddListener(
        [&](Log::Kind, std::string_view line) { failed |= line.starts_with("the connection check failed"); });
    Log::SetEnabled(true);
    CNetStatusLister::Instance().Init(0.5f);
    game->WaitUntil([&] { return failed; }, 600);
    // The listener refers to the local `failed`, so it must be gone before this function returns.
    Log::RemoveListener(listener);
    EXPECT_FALSE(CNetStatusLister::Instance().IsNetConnection());
}

} // namespace
} // namespace Pelcro
