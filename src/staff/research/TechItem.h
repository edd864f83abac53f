#pragma once

#include "data/Found.h"
#include "data/save/ScienceData.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// One item in the research panel. It goes on listening while the panel is closed: when its research ends, it opens the
// next of its column and asks for the notice.
class TechItem : public Component {
public:
    // At every show of the panel. It makes the item's record the first time.
    void Init(int id);
    void OnButtonTechIocn() const;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void ShowState();
    void OnFinished();

    int Id = 0;
    Found<ScienceData> scienceData;

    Ref<CanvasGroup> groupItme;
    Ref<Button> IsTech_Obj;
    Ref<Image> TechIocn_Img, m_AwardIcon;
    Ref<Text> m_Name, CD_Text;
    Ref<SceneObject> liang, OnClick, Com_Obj, OnUp, m_Lock;
    Ref<SceneObject> ImgBj; // The progress bar, and its fill.
    Ref<Image> Anim_Obj;

    float m_ShownSeconds = -1;
    Subscriptions m_Watches;
};

} // namespace Pelcro
