/*
 * Draws the shared interface parts offscreen in two languages and checks the labels on each page.
 * Every page is made after the language is set, then drawn, checked and hidden before the next
 * one. The tips panel comes last, and a final check covers the assets requested by all of them.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Png.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PieGraph.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/ui/Panel_Tips.h"
#include "foundation/ui/UIMgr.h"
#include "playtest/Labels.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

// Set ACORN_SHOTS to a folder to look at what is drawn.
void Draw(Renderer& renderer, const std::string& name)
{
    World::RunFor(0.5f);
    const Bitmap picture = renderer.Capture();
    // Pictures are written only on request, and the language in the name keeps one run's pictures
    // from overwriting each other.
    if (const char* folder = std::getenv("ACORN_SHOTS"))
        SavePng(picture, std::filesystem::path(folder) / (name + "-" + LanguageMgr::loadLuanguageName + ".png"));
    // A bad label is reported with the page name and the run goes on, so one run lists the faults
    // of every page.
    EXPECT_NO_THROW(playtest::CheckLabelWords()) << name;
    EXPECT_NO_THROW(playtest::CheckLabelLooks()) << name;
}

TEST(Kit, EveryPartLoadsAndItsLabelsFitInEachLanguage)
{
    Application application("kit");
    Renderer& renderer = application.OpenWindow(Window::Kind::Offscreen);
    AssetMgr::Instance().Init(AssetLoadMode::AssetBundleMode);
    SceneObject& root = Instantiate(Assets::Resolve<Template>("uiroot"));

    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::ChineseTraditional}) {
        LanguageMgr::InitLanguageDebug(language);
        for (const std::string name : {"kit_sample", "kit_gallery"}) {
            SceneObject& page = Instantiate(Assets::Resolve<Template>(name), root);
            // Only a page with a pie gets slices. The first four shares add up to 100, and the
            // last tries a negative one.
            if (const Ref<PieGraph> pie = page.GetInChildren<PieGraph>())
                for (const int share : {40, 25, 20, 15, -5})
                    pie->AddSlice(share, Format("Shop {0}%", share));
            Draw(renderer, name);
            // Keeps this page from showing behind the next.
            page.SetActive(false);
        }
    }
    UIMgr::ShowPanel<Panel_Tips>()->Init("Not yet", "This opens when you reach level 12.",
                                         Panel_Tips::CostType::Diamond, 20, {});
    Draw(renderer, "panel_tips");
    EXPECT_TRUE(Assets::Missing().empty());
}

} // namespace
} // namespace Pelcro
