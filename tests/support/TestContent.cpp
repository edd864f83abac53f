/*
 * Gives a test an assets folder that holds nothing but what the test puts there. The picture
 * functions only fill a map of file names and bytes, which AddBundle() then packs into a zip and
 * copies into a bundle behind a run of zero bytes. The scratch files lie in the root of the
 * temporary folder and are overwritten by the next call.
 */
#include "support/TestContent.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Png.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/assets/AssetMgr.h"

#include <fmt/format.h>
#include <zip.h>

#include <fstream>

using namespace engine;

TestContent::TestContent()
{
    Folders::SetAssets(m_Folder.Path());
    // Asked for only after SetAssets(), because the bundle folder belongs to the assets folder in
    // use.
    std::filesystem::create_directories(Assets::BundleFolder());
}

TestContent::~TestContent()
{
    // The game lets go of the folder first: m_Folder is destroyed, and the folder removed, only
    // after this body has run.
    Folders::SetAssets({});
}

std::filesystem::path TestContent::AddBundle(const std::string& name,
                                             const std::map<std::string, std::string>& files) const
{
    const std::filesystem::path plain = m_Folder.Path() / "plain.zip";
    // Truncating drops the entries of the bundle made before, which used the same scratch file.
    zip_t* archive = zip_open(plain.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [file, bytes] : files) {
        // The source refers to the caller's bytes without copying them, so the map must stay
        // unchanged until zip_close().
        const auto index =
            zip_file_add(archive, file.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    // The archive reaches the disk only here, so reading it back has to wait for this.
    zip_close(archive);

    std::filesystem::path bundle = Assets::BundleFolder() / name;
    // The temporary stream is closed at the end of the statement, so the bundle is complete when
    // its path is returned.
    std::ofstream(bundle) << std::string(BuildSettings::KeyByte(), '\0') << Files::Read(plain).value();
    return bundle;
}

void TestContent::AddSprites(const std::string& bundle, std::initializer_list<std::string> names) const
{
    std::map<std::string, std::string> files;
    for (const std::string& name : names) {
        // The description beside it is well formed, so only decoding the picture can fail.
        files[name + ".png"] = "not a picture";
        files[name + ".sprite"] = "40 20 1.5 0.5 0 1 2 3 4";
    }
    AddBundle(bundle, files);
}

void TestContent::AddSharedBundles() const
{
    for (const std::string_view name :
         {Pelcro::ShareAssetABName::fonts, Pelcro::ShareAssetABName::materials, Pelcro::ShareAssetABName::shaders})
        // A zip of no files is not written at all.
        AddBundle(std::string(name), {{"nothing.txt", ""}});
}

void TestContent::AddPicture(std::map<std::string, std::string>& files, const std::string& name,
                             const Bitmap& bitmap) const
{
    const std::filesystem::path file = m_Folder.Path() / "picture.png";
    SavePng(bitmap, file);
    // The bytes are taken at once, because the next picture overwrites the scratch file.
    files[name + ".png"] = Files::Read(file).value();
    // A bitmap of 64 by 32 gives "64 32 1 0.5 0.5 0 0 0 0".
    files[name + ".sprite"] = fmt::format("{} {} 1 0.5 0.5 0 0 0 0", bitmap.width, bitmap.height);
}

void TestContent::AddDamagedPicture(std::map<std::string, std::string>& files, const std::string& name)
{
    files[name + ".png"] = "not a picture";
    files[name + ".sprite"] = "40 20 1 0.5 0.5 0 0 0 0";
}
