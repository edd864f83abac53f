#pragma once

#include <filesystem>
#include <fstream>

namespace playtest {

// The bot's record of a game, from which its pace is measured. A line an event, with tabs between: the seconds played,
// the town, the level, the takings of a minute, the share of happy customers, and what happened.
class Journal {
public:
    // Carries on where the file ends, so that one journal spans restarts. Without a file it keeps nothing.
    explicit Journal(const std::filesystem::path& file);

    void Note(std::string_view event);

private:
    std::ofstream m_File;
    double m_EarlierSeconds = 0;
};

} // namespace playtest
