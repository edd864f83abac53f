#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class SkeletonHelp;

// The card of one kind of customer: what it spends, or else the level that brings it. Its kit part is CustomerCard.
class CustomerShow : public Component {
public:
    // `unk` is the player level from which the kind comes.
    void Info(int id, int unk);

    void Describe(Fields& fields) override;

private:
    void ShowLocked(int picture);
    void ShowPortrait(int picture);

    Ref<Image> Customer_Img;
    Ref<SkeletonHelp> Customer_Anim;
    Ref<SceneObject> goldIocn;
    Ref<Text> Atr_Text, unk_Text;
};

} // namespace Pelcro
