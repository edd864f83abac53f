/*
 * Drives the panel manager through small panels that log their own hooks. A shown panel is made
 * from its template once and then reused, and a popup with conditions may have to wait until the
 * way is clear. The tests compare the list of showing panels and the logged hooks after each step.
 * The fixture has to add the templates first and build the root next, as the root preloads one of
 * them.
 */
#include "foundation/ui/UIMgr.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "foundation/assets/AssetMgr.h"
#include "support/Errors.h"
#include "support/ExtraTemplates.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

struct Note {
    int Number = 0;
};

// Logs each hook in the order it runs, and lets a test act from inside a show or hide. That is how
// the tests reach calls that change the panel lists while the manager is still working on them.
class Probe : public PanelWith<Note> {
public:
    int Number() const { return mPanelData.Number; }

    std::string hooks;
    Action onShow, onHide;

private:
    void OnInit() override { hooks += "init "; }
    void OnPreLoad() override { hooks += "preload "; }
    void OnShow() override { Run("show ", onShow); }
    void OnHide() override { Run("hide ", onHide); }

    void Run(const char* hook, const Action& action)
    {
        // Logged before the action runs, so hooks set off by the action come after this one in the
        // log.
        hooks += hook;
        if (action)
            action();
    }
};

// The classes add nothing, but panels are looked up by type, so each panel needs a type of its
// own.
class Menu : public Probe {};
class First : public Probe {};
class Second : public Probe {};
class Third : public Probe {};
class Modal : public Probe {};
REGISTER_COMPONENT(Menu);
REGISTER_COMPONENT(First);
REGISTER_COMPONENT(Second);
REGISTER_COMPONENT(Third);
REGISTER_COMPONENT(Modal);

// Lets a popup come up only while Menu is showing.
const ShowConditions kOverHud(List<std::string>{"Menu"});

class Panels : public testing::Test {
protected:
    void SetUp() override
    {
        // Menu sits on the Top level, which is why it stays when Modal or HideAll clears the other
        // panels.
        templates.Add("menu", R"(<Menu uiLevel="Top"/>)");
        templates.Add("first", "<First/>");
        templates.Add("second", "<Second/>");
        templates.Add("third", "<Third/>");
        templates.Add("modal", R"(<Modal showMode="HideAllExceptTop"/>)");
        AssetMgr::Instance().Init(AssetLoadMode::AssetBundleMode);
        // Third is preloaded and so exists before any test shows it. Most levels point at the root
        // itself, but the view level has its own object, so its children can be counted
        // separately.
        Instantiate(Template(R"(<UIPanelManager with="Canvas" PreloadUIPanel="true" PreLoadPanelAB_Name="Third"
                WorldToScreenTrans="." EffectTrans="." TopTrans="." DialogTrans="." GuideTrans="." TipsTrans=".">
              <Object name="ViewTrans" stretch="0"/><Image name="UIBlock" blocks="true" stretch="0"/>
            </UIPanelManager>)",
                             "root"));
        UIMgr::Init();
    }

    // Lists the panels in showing order and marks one that is listed while its object is switched
    // off, so a mismatch between the two breaks the comparison.
    static std::string Showing()
    {
        std::string names;
        for (const Ref<UIBase>& panel : UIPanelManager::Instance().ShowingPanels())
            names += panel->Object().Name() + (panel->IsActive() ? " " : "(inactive) ");
        return names;
    }

    ExtraTemplates templates;
};

TEST_F(Panels, APanelIsMadeOnceAndKeepsItsRecordUntilAShowBringsAnother)
{
    EXPECT_FALSE(UIMgr::GetUI<First>());
    EXPECT_EQ(UIMgr::GetUI<Third>()->hooks, "init preload ");
    EXPECT_FALSE(UIMgr::UIOpened<Third>());

    const Ref<Third> panel = UIMgr::ShowPanel<Third>({.Number = 1});
    // Third is already open, so this show gives back the same panel, runs no hook and drops its
    // record. The number is therefore still 1 after the panel is closed and shown without a
    // record.
    EXPECT_EQ(UIMgr::ShowPanel<Third>({.Number = 2}), panel);
    panel->Close();
    UIMgr::ShowPanel<Third>();
    EXPECT_EQ(panel->Number(), 1);
    EXPECT_EQ(panel->hooks, "init preload show hide show ");
    EXPECT_EQ(panel->Object().WorldRect(), (Rect{{0, 0}, kScreenSize}));
}

TEST_F(Panels, WaitingPopupsComeOneAtATimeWithTheirLatestRecords)
{
    // Menu is not showing, so the popup is refused outright and is not put on the waiting list
    // either.
    EXPECT_FALSE(UIMgr::ShowPanel<First>(kOverHud));
    EXPECT_TRUE(UIPanelManager::Waitinglist().empty());

    UIMgr::ShowPanel<Menu>();
    EXPECT_TRUE(UIMgr::ShowPanel<First>({.Number = 1}, kOverHud));
    EXPECT_FALSE(UIMgr::ShowPanel<Second>({.Number = 2}, kOverHud));
    // First is open with record 1, yet this request waits for a later turn with record 3.
    EXPECT_FALSE(UIMgr::ShowPanel<First>({.Number = 3}, kOverHud));
    // Second is already waiting, so its record changes from 2 to 4 and it keeps its place ahead of
    // First.
    EXPECT_FALSE(UIMgr::ShowPanel<Second>({.Number = 4}, kOverHud));

    UIMgr::ShowPanel<Modal>();
    EXPECT_EQ(Showing(), "Menu Modal ");
    // This leaves Menu up and lets no waiting popup in. Hiding Modal afterwards changes nothing,
    // as it is already gone.
    UIMgr::HideAll(false);
    UIMgr::HideUI<Modal>();
    EXPECT_EQ(Showing(), "Menu ");

    // Closing a panel that is really open lets the next popup in. Second comes with record 4, and
    // closing it brings First with record 3.
    UIMgr::ShowPanel<Third>()->Close();
    EXPECT_EQ(Showing(), "Menu Second ");
    EXPECT_EQ(UIMgr::GetUI<Second>()->Number(), 4);
    UIMgr::HideUI<Second>();
    EXPECT_EQ(Showing(), "Menu First ");
    EXPECT_EQ(UIMgr::GetUI<First>()->Number(), 3);
    EXPECT_TRUE(UIPanelManager::Waitinglist().empty());
}

TEST_F(Panels, HooksMayShowAndHidePanelsWhileTheListsAreWalked)
{
    UIMgr::ShowPanel<Menu>();
    const Ref<First> first = UIMgr::ShowPanel<First>();
    const Ref<Second> second = UIMgr::ShowPanel<Second>();
    // First hides Second, whose own hook hides First again, so the manager must not run a hide
    // hook twice. Third opens during the sweep and has to survive it.
    first->onHide = [] {
        UIMgr::HideUI<Second>();
        UIMgr::ShowPanel<Third>();
    };
    second->onHide = [] { UIMgr::HideUI<First>(); };
    UIMgr::HideAll(false);
    EXPECT_EQ(Showing(), "Menu Third ");
    EXPECT_EQ(first->hooks + second->hooks, "init show hide init show hide ");

    // A waiting popup that closes at once starts another pass inside the first.
    first->onHide = second->onHide = nullptr;
    first->onShow = [=] { first->Close(); };
    UIMgr::ShowPanel<First>(kOverHud);
    UIMgr::ShowPanel<Second>(kOverHud);
    // Both popups wait behind Third. Closing it shows First, which closes itself at once and so
    // lets Second in before the outer pass is done.
    UIMgr::HideUI<Third>();
    EXPECT_EQ(Showing(), "Menu Second ");
    EXPECT_EQ(first->hooks, "init show hide show hide ");
    EXPECT_TRUE(UIPanelManager::Waitinglist().empty());
}

TEST_F(Panels, AFailedCreationLeavesNothingBehind)
{
    // One template has no panel on it and the next names a level that does not exist. The third
    // name used below has no template at all.
    templates.Add("bare", "<Object/>");
    templates.Add("faulty", R"(<First uiLevel="Attic"/>)");
    ExpectCaughtErrors(1);
    // Each failure says so as it passes up from the bundle to the panel.
    ExpectLoggedErrors(7);
    UIPanelManager& root = UIPanelManager::Instance();
    for (const char* name : {"Bare", "Faulty", "Unknown"})
        root.ShowUI(name);
    World::Step();
    EXPECT_EQ(Showing(), "");
    // The one child is the preloaded Third, so the failed panels left nothing on this level.
    EXPECT_EQ(root.GetPanelParen(UILevel::View)->ChildCount(), 1);
}

TEST_F(Panels, HidingAPanelEndsTheClickBlockThatItHolds)
{
    int guides = 0;
    const Ref<First> panel = UIMgr::ShowPanel<First>();
    panel->BlockClicksThen(0.3f, [&] { ++guides; });
    EXPECT_TRUE(Input::IsOverUi({5, 5}));
    panel->Close();
    EXPECT_FALSE(Input::IsOverUi({5, 5}));

    // The first block was cut short by the close and never ran its action, so the count of 1 comes
    // from this one.
    UIMgr::ShowPanel<First>()->BlockClicksThen(0.3f, [&] { ++guides; });
    World::RunFor(1);
    EXPECT_EQ(guides, 1);
    EXPECT_FALSE(Input::IsOverUi({5, 5}));

    // This block is set on the manager and belongs to no panel, so closing one must leave it on.
    UIPanelManager::Instance().m_BlockClick = true;
    panel->Close();
    EXPECT_TRUE(Input::IsOverUi({5, 5}));
}

} // namespace
} // namespace Pelcro
