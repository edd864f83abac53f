#pragma once

#include "data/Found.h"
#include "data/save/ManagerData.h"
#include "foundation/ui/UIBase.h"
#include "staff/managers/SkillText.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// The manager card, which fills itself from a manager's id. Each place that shows one has its own kind, and a card's
// template may leave out any of the parts below.
class NpcMangerUIData : public UIBase {
public:
    Observable<int> id{kNoId};
    Found<ManagerData> NpcData;

    // Shows a manager, or nobody for kNoId.
    virtual void SettingAtt(int i);
    // The starred skill or the base skill of the manager shown.
    SkillText GetParam(bool isStar) const;

    void Describe(Fields& fields) override;

protected:
    static void OnTextIsNull(const Ref<Text>& label, std::string text);
    void OnHide() override;

    Ref<SceneObject> AnimSkeletonPos;

private:
    void ShowNobody();
    void ShowSkill(bool isStar, const Ref<Text>& label, const Ref<Text>& value) const;
    void ShowSalary() const;
    void ShowStars(int stars) const;

    Ref<Text> NpcName_Text, describe_Text;
    List<Ref<Image>> HeadIocn, HeadMaxIocn;
    // Where a label is left out, its value's text takes both, in the two colours of attributeColor.
    Ref<Text> AttTitle_Tex, attributeOne_Text;
    Ref<Text> unbSkillsName_Text, unbSkillsNum_Text;
    Ref<Text> SalaryName_Text, SalaryNum_Text;
    std::vector<std::string> attributeColor;
    Ref<SceneObject> StarParent;
    Subscription m_StarWatch;
};

// The card at the head of the training panel.
class UpStarNpc : public NpcMangerUIData {};

} // namespace Pelcro
