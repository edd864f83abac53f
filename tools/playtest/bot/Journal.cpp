/*
 * Appends a line to a text file for each event, with the game's state at that moment and a playing
 * time that runs on from earlier sessions.
 */
#include "playtest/bot/Journal.h"

#include "data/Player.h"
#include "playtest/Game.h"
#include "town/rules/BossRules.h"

#include <fmt/format.h>

namespace playtest {

using namespace Pelcro;

Journal::Journal(const std::filesystem::path& file)
{
    if (file.empty())
        return;
    std::ifstream earlier(file);
    // The last line wins; stod reads its leading number and stops at the tab.
    for (std::string line; std::getline(earlier, line);)
        m_EarlierSeconds = std::stod(line);
    // If the file ends at 500 and the clock shows 20, this leaves 480, so a note at 30 says 510.
    m_EarlierSeconds -= World::Time();
    m_File.open(file, std::ios::app);
    if (!m_File)
        throw Failure("cannot write " + file.string());
}

void Journal::Note(std::string_view event)
{
    if (m_File.is_open())
        m_File << fmt::format("{:.1f}\t{}\t{}\t{:.3g}\t{:.0f}\t{}\n", m_EarlierSeconds + World::Time(),
                              GetCurrentMapId(), Player().Level.Get(), CurrentTown().GetEarnPerMinute().ToDouble(),
                              APPStaticFunction::GetBossLike(), event);
}

} // namespace playtest
