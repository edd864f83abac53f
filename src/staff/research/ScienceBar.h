#pragma once

#include "data/Kinds.h"
#include "engine/scene/Component.h"
#include "staff/research/Research.h"

#include <array>

namespace engine {
class Image;
} // namespace engine

namespace Pelcro {

// The bars over the town hall that show running research, and the mark that says more can be started. It also holds
// what the research panels share, and research ends only while it exists.
class ScienceBar : public Component {
public:
    enum class Entry { TownHall = -1, Notice = 1 };

    // The loaded town's bar; absent between two towns.
    static inline Ref<ScienceBar> ScienceBarTips;

    bool isTipsShow = true;                 // False while the research panel is open.
    Observable<bool> isTipsAnim{false};     // Something can be started.
    Observable<bool> isliang{true};         // The panel's entries shine; false while a dialog covers them.
    Entry EntryMode = Entry::TownHall;      // How the research panel was opened.
    Observable<int> isTipsScienceId{kNoId}; // The item selected there.

    // For a dialog to call as it shows and hides. It is safe without a town.
    static void SetEntriesLit(bool lit);

    // Makes the mark follow the player's diamonds and research points.
    void IsTipsObjShow();
    static bool OnTipsAnim();

    void Describe(Fields& fields) override;

private:
    // One column's bar.
    struct Track {
        Ref<SceneObject> bar;
        Ref<Image> fill, icon;
        int shownId = kNoId;
    };

    void OnCreate() override { ScienceBarTips = this; }
    void OnStart() override;
    void UpdateMark();
    void UpdateTracks();
    static void IsTechShow(int id, Track& track);

    std::array<Track, kResearchColumns> m_Tracks;
    Ref<SceneObject> scienceI;
    Subscriptions m_PurseWatches;
};

} // namespace Pelcro
