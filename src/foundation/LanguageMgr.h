#pragma once

#include "engine/core/Format.h"
#include "engine/platform/Locale.h"
#include "foundation/Prelude.h"

#include <optional>

namespace Pelcro {

// Where a text is: tables count from 1, entries from 0.
struct TextKey {
    int table = 0;
    int entry = 0;
};

// Every text that the player reads, in the language chosen at start-up. A key that leads nowhere, or a text whose
// placeholders the parameters do not fill, reads "Error!".
class LanguageMgr {
public:
    static constexpr std::string_view LanguageFolderName = "Language";
    static constexpr std::string_view kErrorText = "Error!";

    static inline SystemLanguage systemLanguage = SystemLanguage::English;
    // "CN", "CNT" or "EN"; empty before start-up.
    static inline std::string loadLuanguageName;

    // Looking up, by numbers or by the "table#entry" that the configuration tables hold.
    template <class... Parameters>
    static std::string GetTranstion(int table, int entry, const Parameters&... parameters)
    {
        return Resolve(TextKey{table, entry}, Arguments<Parameters...>{FormatArg(parameters)...});
    }
    template <class... Parameters>
    static std::string GetTranstion(TextKey key, const Parameters&... parameters)
    {
        return GetTranstion(key.table, key.entry, parameters...);
    }
    template <class... Parameters>
    static std::string GetTranstion(std::string_view key, const Parameters&... parameters)
    {
        return Resolve(key, Arguments<Parameters...>{FormatArg(parameters)...});
    }
    // Gives an empty text unless the key has exactly two parts, so a blank column shows nothing.
    static std::string GetTranstion(std::string_view key);

    // The same for a list made at run time. Without a list the text comes as it is stored, braces and all.
    static std::string Resolve(TextKey key, std::optional<std::span<const FormatArg>> parameters);
    static std::string Resolve(std::string_view key, std::optional<std::span<const FormatArg>> parameters);

    // Choosing the language.
    static void InitLanguage();
    // Whether the texts have been read, which they are early in the start.
    static bool IsLoaded();
    static void InitLanguageDebug(SystemLanguage language);
    static void SwitchLanguage(SystemLanguage language);
    static std::string GetSystemLanguage_STCN();

    // Loading. A failure leaves the texts as they were.
    static void LoadLanguage(SystemLanguage language);
    static void LoadLanguageInAssetBundle();
    static void LoadLanguageInEditor();
    static void InitLanguagText(std::string_view jsonValue);

private:
    template <class... Parameters>
    using Arguments = std::array<FormatArg, sizeof...(Parameters)>;
};

} // namespace Pelcro
