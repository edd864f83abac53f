/*
 * Derives the user's language from the name of a locale. An override comes before the environment;
 * the name is then cut and respelled so that both spellings compare alike.
 */
#include "engine/platform/Locale.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

std::string overridden;

std::string LocaleName()
{
    if (!overridden.empty())
        return overridden;
    // The first variable that is set and not empty wins.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "C";
}

} // namespace

std::string_view NameOf(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::English: return "English";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    default: return "Unknown";
    }
}

SystemLanguage Locale::Language()
{
    std::string name = LocaleName();
    // "zh_TW.UTF-8" loses its encoding and "zh-TW" gets an underscore, so both end as "zh_TW".
    name = name.substr(0, name.find_first_of(".@"));
    std::ranges::replace(name, '-', '_');
    const std::string language = name.substr(0, name.find('_'));
    if (language == "en" || language == "C" || language == "POSIX")
        return SystemLanguage::English;
    if (language != "zh")
        return SystemLanguage::Unknown;
    // A bare "zh" names neither script.
    if (name == language)
        return SystemLanguage::Chinese;
    // The prefix also covers names such as "zh_Hant_HK". What remains, such as "zh_CN", counts as
    // simplified.
    const bool traditional = name.starts_with("zh_Hant") || name == "zh_TW" || name == "zh_HK" || name == "zh_MO";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

void Locale::Override(std::string name)
{
    overridden = std::move(name);
}

} // namespace engine
