#pragma once

#include "support/TempFolder.h"

// While it lives, the game's assets are the built ones plus the templates that a test adds.
class ExtraTemplates {
public:
    ExtraTemplates();

    // In a bundle of the same name, which the game must not have.
    void Add(const std::string& name, const std::string& xml);

private:
    TempFolder m_Folder;
};
