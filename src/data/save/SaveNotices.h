#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace Pelcro {

// What the player is told, in the game, about the save files: that progress cannot be saved, and why; that a save
// was kept aside, and where. Notices wait until the game can show them, and no lesson, guide, dialog, comic or opening
// story has the screen, and then come one after another.
class SaveNotices {
public:
    // A save failed. Told once until a save works again. The file system's error, where there is one, is told in
    // the player's language when it is one of the usual ones.
    static void CannotSave(const std::filesystem::path& folder, const std::string& reason, std::error_code failure);
    static void Saved();

    // A save that could not be read was moved there, and a new game begins.
    static void SetAside(const std::filesystem::path& kept);
    // A save that was damaged was copied there, and the game goes on with what it could read.
    static void CopiedAside(const std::filesystem::path& kept);

    // Shows the next notice that is waiting, if any. Only once the game's panels can be shown.
    static void ShowWaiting();
};

} // namespace Pelcro
