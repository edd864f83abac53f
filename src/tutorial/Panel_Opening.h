#pragma once

#include "foundation/ui/UIBase.h"

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

namespace Pelcro {

class SkeletonHelp;

// The welcome at the start of the first play. Its lines move on by themselves until the player taps; then the clouds
// part over the town, and the tutorial's first step is done.
class Panel_Opening : public UIBase {
public:
    // The first and the last line, as entries of the dialog texts.
    void Init(int start, int end);

    void Describe(Fields& fields) override;

private:
    void OnShow() override;
    void OnHide() override;

    Routine AdvanceByItself(int lines);
    void Advance();
    void ShowLine();
    Routine Ending();

    int m_Index = 0;
    int m_EndIndex = 0;
    float m_Delay = 3;
    Subscriptions disposables;

    Ref<SceneObject> DialogRoot_Obj;
    Ref<Text> Dialog_Text;
    Ref<Button> Confirm_Btn;
    Ref<SkeletonHelp> NPC_Skeleton;
    Ref<Animator> Guide_Anim;
};

} // namespace Pelcro
