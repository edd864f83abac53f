#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage { Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42 };

std::string_view NameOf(SystemLanguage language);

// The user's language, from LC_ALL, LC_MESSAGES or LANG.
namespace Locale {

SystemLanguage Language();
// Stands in for the environment, in either spelling: "zh_TW.UTF-8" or "zh-TW".
void Override(std::string name);

} // namespace Locale
} // namespace engine
