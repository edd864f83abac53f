#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pelcro {

// The tutorial's speakers. A value below Img_Mouse is a manager's id, and any manager may speak.
enum class NpcType { Skeleton_Owl = 13, Skeleton_Cat = 21, Skeleton_Dog = 22, Img_Mouse = 100, Img_Lion = 101 };

// One line of a dialog: a text key such as "1#46", and who says it.
struct DialogInfo {
    DialogInfo(std::string_view text, NpcType npc) : DialogText(text), DialogNpc(static_cast<int>(npc)) {}
    // A line whose text has placeholders. It also shows the speaker's name.
    DialogInfo(std::string_view text, int npc, std::vector<std::string> param)
        : DialogName(true), DialogText(text), DialogNpc(npc), Params(std::move(param))
    {
    }

    bool DialogName = false;
    std::string DialogText;
    int DialogNpc;
    std::vector<std::string> Params;
};

using Dialog = std::vector<DialogInfo>;

} // namespace Pelcro
