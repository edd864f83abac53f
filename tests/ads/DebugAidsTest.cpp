#include "ads/AdsTest.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/input/Input.h"
#include "foundation/assets/AssetMgr.h"
#include "playtest/Labels.h"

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

} // namespace
} // namespace Pelcro
