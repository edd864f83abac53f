/*
 * Mirrors the built assets in a temporary folder, with real directories and a symbolic link for
 * each file, and points the game at the mirror. A test's bundles then land beside the links and
 * leave the built assets untouched. Add() goes through a bare zip, which it copies into the bundle
 * behind a run of zero bytes.
 */
#include "support/ExtraTemplates.h"

#include "engine/assets/Assets.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Folders.h"

#include <fstream>

#include <zip.h>

using namespace engine;

ExtraTemplates::ExtraTemplates()
{
    // Absolute, because a relative link target would be resolved from the link's own folder.
    const std::filesystem::path built = absolute(Folders::Assets());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(built)) {
        const std::filesystem::path twin = m_Folder.Path() / entry.path().lexically_relative(built);
        // The iterator gives a directory before its contents, so the parent of each twin exists by
        // the time it is needed.
        if (entry.is_directory())
            create_directory(twin);
        else
            create_symlink(entry.path(), twin);
    }
    Folders::SetAssets(m_Folder.Path());
}

void ExtraTemplates::Add(const std::string& name, const std::string& xml)
{
    const std::filesystem::path bundle = Assets::BundleFolder() / name;
    if (exists(bundle))
        throw std::logic_error("there is a bundle " + name + " already");

    const std::filesystem::path bare = m_Folder.Path() / "bare.zip";
    zip_t* archive = zip_open(bare.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(archive, (name + ".xml").c_str(), zip_source_buffer(archive, xml.data(), xml.size(), 0), 0);
    // libzip reads the buffer and writes the archive only here, so xml has to live until this call
    // and the copy has to follow it.
    zip_close(archive);
    std::ofstream(bundle, std::ios::binary)
        << std::string(BuildSettings::KeyByte(), '\0') << std::ifstream(bare, std::ios::binary).rdbuf();
}
