/*
 * Keeps a card for each achievement that its table shows and, at every activation, measures them
 * all before it sorts them.
 */
#include "tasks/achievements/Panel_Achievement.h"

#include "data/tables/TaskTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "tasks/TaskList.h"
#include "tasks/achievements/AchievementIocn_Obj.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_Achievement);

void Panel_Achievement::Describe(Fields& fields)
{
    BIND(fields, m_Model, m_List);
}

void Panel_Achievement::OnPreLoads()
{
    for (const Achievement_Property& row : Achievement_Data::AchievementDataArray) {
        // An id that already has a card is skipped, so a repeated call adds no duplicates.
        if (!row.IsShown() || m_Achievement.Contains(row.id))
            continue;
        AchievementIocn_Obj& card = Duplicate(m_Model, m_Model->Object().Parent());
        card.Object().SetName("Achievement" + std::to_string(row.id));
        m_Achievement.Add(row.id, card);
    }
}

void Panel_Achievement::Show()
{
    for (const auto& [id, card] : m_Achievement) {
        card->Init(id);
        card->Object().MoveToFront();
    }
    // Runs after the first loop has lined up all the cards in map order. Each claimable card goes
    // to index 0, so of two such cards the later one ends on top.
    for (const auto& [id, card] : m_Achievement)
        TaskList::Place(card->Object(), card->achievementInfo->isComplete, card->achievementInfo->IsFinished());
    TaskList::Rewind(*m_List);
}

} // namespace Pelcro
