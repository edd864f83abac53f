#pragma once

#include "staff/cards/NpcMangerUIData.h"

namespace engine {
class Button;
class SkeletonGraphic;
} // namespace engine

namespace Pelcro {

// One shop in the list of shops and their managers, with buttons to train, replace and hire.
class ShopNpcShow : public NpcMangerUIData {
public:
    int shaopId = kNoId;

    void SettingAtt(int i) override;
    void OnStudyNpcButtonDiam();
    BigInt StarGold() const;

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnUpdate() override;
    void ShowTraining();

    Ref<Text> ShopName_Text, Act_Text, TextGold;
    Ref<Image> m_ShopIcon;
    Ref<SceneObject> Npc_obj, NotNpc_Obj, MAX_Img;
    Ref<Button> Replace_Btn; // Trains.
    Ref<Button> ReplaceTop_Btn, NotNpc_Btn;
    Ref<SkeletonGraphic> txiaoSkeleton;
    BigInt m_Price;
};

} // namespace Pelcro
