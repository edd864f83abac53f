#pragma once

#include "data/tables/OrnamentTables.h"
#include "engine/scene/Component.h"

namespace Pelcro {

class OrnamentalStall;

namespace APPStaticFunction {

inline const Ornamentals& Ornamental(int mapid, OrnamentalType id)
{
    return OrnamentRow(mapid, id);
}

} // namespace APPStaticFunction

// All of a town's ornaments. Each has its place from the start, and is shown once it is bought.
class Ornamental : public Component {
public:
    using Stalls = List<Ref<OrnamentalStall>>;

    // Whether the player could buy one now.
    Observable<bool> m_Enough{false};

    void Init();
    // Adds ornaments that have been paid for. The camera goes to see each appear.
    void AddItem(OrnamentalType type, int count);
    // Whether the player can afford the next of a kind, owning `count` of it.
    static bool OrnamentalCost(int count, OrnamentalType index);

    const Stalls& GetOrnamentalStallsByType(OrnamentalType type) const;
    int GetMaxCount(OrnamentalType type) const;
    static int GetCurrentCount(Target parent);

    void Describe(Fields& fields) override;

private:
    void CheckOrnamentalCost();
    void SetItemView(const Stalls& list, int count, bool creat);
    void Unveil(Ref<OrnamentalStall> stall);

    Stalls List_Balloon, List_Icecream, List_Hotdog, List_Airship;
    List<Stalls> m_OrnamentalLists;
};

} // namespace Pelcro
