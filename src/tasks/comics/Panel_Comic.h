#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

class ComicItem;
class TextTyper;

// Plays a story comic: a typed subtitle, if it has one, and then its pages.
class Panel_Comic : public UIBase {
public:
    // Comic ids: the opening of the game, and the arrival in a town.
    static constexpr int kOpening = 0;
    static constexpr int ArrivalIn(int mapId) { return mapId + 1; }

    // The action runs once the panel has closed after the last page.
    void Init(int eventId, Action action);

    // Called by the page of that index.
    void OnNext(int index);
    void OnPre(int index);

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    void StartSubtitle(std::string subtitle);
    void TapSubtitle();
    void StartPages();
    void TurnPage(int from, int to);
    // Plays a page, and has the next one's picture decoded meanwhile.
    void PlayPage(int index);
    void Finish();
    void DropPages();

    std::vector<Ref<ComicItem>> m_Comics;
    Action m_Action;
    Ref<TextTyper> m_Typer;
    Ref<Button> Subtitle_Btn;
    Ref<Text> Subtitle_Text;
    Ref<SceneObject> Comic_Obj;
};

} // namespace Pelcro
