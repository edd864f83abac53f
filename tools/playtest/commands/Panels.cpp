/*
 * Prints the names of the panels now showing on one line, parted by spaces; the line is empty when
 * none shows.
 */
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIPanelManager.h"
#include "playtest/Script.h"

#include <fmt/format.h>

#include <ostream>

namespace playtest {
namespace {

// In the order they were shown.
void PrintPanels(Call& call)
{
    std::vector<std::string_view> names;
    for (const Ref<Pelcro::UIBase>& panel : Pelcro::UIPanelManager::Instance().ShowingPanels()) {
        // Through a reference, typeid yields the panel's actual class and not UIBase.
        const Pelcro::UIBase& shown = *panel;
        names.push_back(Pelcro::PanelName(typeid(shown)));
    }
    call.out << fmt::format("{}\n", fmt::join(names, " "));
}

const Command kPanels("panels", PrintPanels);

} // namespace
} // namespace playtest
