#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
} // namespace engine

namespace Pelcro {

class QuestItem;

// The main quests, three cards at a time. Finished ones get a place first.
class Panel_MainQuest : public UIBase {
public:
    // Chooses the cards afresh, and offers new quests while there is room.
    void Info();
    // Shows a quest's card, if there is room and the player has the level for it.
    void InsObj(int id);
    int TaskShowNum() const;
    // Drops a claimed quest's card, and fills its place.
    void Replace(int id);

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OfferFromTable();
    bool IsFull() const;

    Ref<QuestItem> IsTaskMain_Obj; // The cards' model.
    Ref<SceneObject> com_Text;
    Ref<Button> Close_Btn;
    OrderedMap<int, Ref<QuestItem>> m_TaskMain; // By quest id.
};

} // namespace Pelcro
