#pragma once

#include "staff/cards/NpcMangerUIData.h"

namespace Pelcro {

// A card of the replacement panel. It also tells where its manager works.
class ReplaceNpc : public NpcMangerUIData {
public:
    void SettingAtt(int i) override;
    void Describe(Fields& fields) override;

private:
    void OnReplaceNpcObjBtn();
    void OnStudyObjBtn();

    Ref<Text> shopName, Replace;
    Ref<Image> shopsIcon;
    Ref<SceneObject> vacancy_Obj, Npc_Obj;
};

} // namespace Pelcro
