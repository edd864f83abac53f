#pragma once

#include "engine/assets/Bitmap.h"
#include "support/TempFolder.h"

#include <map>

// An assets folder of the test's own, which the game uses for as long as this lives.
class TestContent {
public:
    TestContent();
    ~TestContent();

    // Writes a bundle of files, and answers where it is.
    std::filesystem::path AddBundle(const std::string& name, const std::map<std::string, std::string>& files) const;
    // A bundle of sprites that can be loaded but not drawn.
    void AddSprites(const std::string& bundle, std::initializer_list<std::string> names) const;
    // Bundles, empty but for a text, of the fonts, materials and shaders that the game opens as it starts.
    void AddSharedBundles() const;

    // The files of a picture for AddBundle, packed as the content is, a real pixel to a logical one; and of one that
    // cannot be decoded.
    void AddPicture(std::map<std::string, std::string>& files, const std::string& name,
                    const engine::Bitmap& bitmap) const;
    static void AddDamagedPicture(std::map<std::string, std::string>& files, const std::string& name);

private:
    TempFolder m_Folder;
};
