/*
 * Picks a language file, loads it into one shared array of text lists, and answers lookups from
 * that array. LoadLanguage sets the file name first; the bundle path then reads the text and hands
 * it to InitLanguagText, which replaces the whole array at once. Lookups by number or by
 * "table#entry" meet in Lookup, whose exceptions Resolve turns into a log line and the error text.
 * Until a load has succeeded the array is empty, so even a well-formed key gives the error text.
 */
#include "foundation/LanguageMgr.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/serial/JsonData.h"
#include "foundation/assets/AssetMgr.h"

namespace Pelcro {
namespace {

using ParameterList = std::optional<std::span<const FormatArg>>;

struct LanguageData {
    std::vector<std::vector<std::string>> LanguageArray;
};

LanguageData languageData;

std::string FileNameOf(SystemLanguage language)
{
    switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return "CN";
    case SystemLanguage::ChineseTraditional: return "CNT";
    default: return "EN";
    }
}

// Built from loadLuanguageName, for instance "Language/CN", so that name has to be set before a
// load.
std::string ResourcePath()
{
    return Format("{0}/{1}", LanguageMgr::LanguageFolderName, LanguageMgr::loadLuanguageName);
}

std::string Lookup(TextKey key, ParameterList parameters)
{
    // Key 3#0 reads the first entry of LanguageArray[2]. Table 0 or a negative number becomes a
    // huge size_t, which at() rejects by throwing.
    const std::string& text = languageData.LanguageArray.at(static_cast<size_t>(key.table) - 1).at(key.entry);
    return parameters ? FormatList(text, *parameters) : text;
}

} // namespace

std::string LanguageMgr::GetTranstion(std::string_view key)
{
    if (Split(key, '#').size() != 2) {
        Log::Error("语言表ID输入错误!");
        return {};
    }
    // An empty list is not the same as no list: the text still goes through FormatList.
    return Resolve(key, std::span<const FormatArg>());
}

std::string LanguageMgr::Resolve(TextKey key, ParameterList parameters)
{
    try {
        return Lookup(key, parameters);
    } catch (const std::exception&) {
        Log::Error(Format("找不到多语言下标：{0}:{1},或者参数错误,请检查参数", key.table, key.entry));
        return std::string(kErrorText);
    }
}

// Parts after the second are ignored here, so "2#5#9" reads as "2#5".
std::string LanguageMgr::Resolve(std::string_view key, ParameterList parameters)
{
    try {
        const List<std::string> parts = Split(key, '#');
        return Lookup({ParseInt(parts[0]), ParseInt(parts[1])}, parameters);
    } catch (const std::exception&) {
        Log::Error(Format("找不到多语言数组：{0},或者参数错误,请检查参数", key));
        return std::string(kErrorText);
    }
}

void LanguageMgr::InitLanguage()
{
    systemLanguage = Locale::Language();
    Log::Info(Format("当前的语言是：{0}", NameOf(systemLanguage)));
    LoadLanguage(systemLanguage);
}

bool LanguageMgr::IsLoaded()
{
    // A file that holds an empty outer list counts as not loaded.
    return !languageData.LanguageArray.empty();
}

void LanguageMgr::InitLanguageDebug(SystemLanguage language)
{
    systemLanguage = language;
    LoadLanguage(language);
}

// Leaves systemLanguage as it was; the file name and the texts are what change.
void LanguageMgr::SwitchLanguage(SystemLanguage language)
{
    LoadLanguage(language);
}

std::string LanguageMgr::GetSystemLanguage_STCN()
{
    return std::string(NameOf(Locale::Language()));
}

void LanguageMgr::LoadLanguage(SystemLanguage language)
{
    loadLuanguageName = FileNameOf(language);
    if (AssetMgr::LoadMode() == AssetLoadMode::AssetBundleMode)
        LoadLanguageInAssetBundle();
    else
        LoadLanguageInEditor();
}

void LanguageMgr::LoadLanguageInAssetBundle()
{
    try {
        const std::optional<std::string> text = Assets::LoadResourceText(ResourcePath());
        // Thrown so that a missing file and a damaged one end in the same log line.
        if (!text)
            throw std::runtime_error(ResourcePath() + " is missing");
        InitLanguagText(*text);
    } catch (const std::exception& error) {
        Log::Error(Format("加载语言表失败:{0}", error.what()));
    }
}

void LanguageMgr::LoadLanguageInEditor()
{
    Log::Info(ResourcePath());
}

void LanguageMgr::InitLanguagText(std::string_view jsonValue)
{
    const JsonData json = JsonData::Parse(jsonValue);
    if (!json.IsArray())
        return;
    // Filled aside and moved in at the end, so an exception halfway leaves the old texts whole.
    LanguageData loaded;
    for (const JsonData& table : json) {
        // What is not a list takes no table number: after one list and one null, the next list is
        // table 2.
        if (!table.IsArray())
            continue;
        std::vector<std::string>& entries = loaded.LanguageArray.emplace_back();
        // A null entry is kept as an empty text, so the entries after it keep their numbers.
        for (const JsonData& entry : table)
            entries.push_back(entry.IsNull() ? "" : entry.ToString());
    }
    languageData = std::move(loaded);
}

} // namespace Pelcro
