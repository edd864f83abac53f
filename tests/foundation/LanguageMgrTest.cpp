/*
 * Looks up texts by row and column, first in a table given as JSON and then in the language files.
 * Lookups that fail give "Error!" or an empty text and log it instead of throwing.
 */
#include "foundation/LanguageMgr.h"

#include "support/Errors.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

TEST(LanguageMgr, ResolvesKeysAndNeverThrows)
{
    // Each key that finds no text says so.
    ExpectLoggedErrors(9);
    EXPECT_EQ(LanguageMgr::GetTranstion(1, 0), "Error!");
    // Rows count from 1 and columns from 0. The 5 is no row and is not counted, so 2#0 finds the
    // third entry, whose doubled braces become single.
    LanguageMgr::InitLanguagText(R"([["Shop", "Day {0}", null, 7], 5, ["{{x}}"]])");
    // This is not an array, so the table above must stay in place.
    LanguageMgr::InitLanguagText("{}");

    const std::pair<const char*, const char*> bareKeys[] = {
        {"1#0", "Shop"},   {" 1#0 ", "Shop"},  {"1#2", ""},       {"1#3", "7"},      {"2#0", "{x}"}, {"1#1", "Error!"},
        {"0#0", "Error!"}, {"1#-1", "Error!"}, {"3#0", "Error!"}, {"1#x", "Error!"}, {"1", ""},      {"1#0#0", ""}};
    for (const auto& [key, text] : bareKeys)
        EXPECT_EQ(LanguageMgr::GetTranstion(key), text) << key;

    EXPECT_EQ(LanguageMgr::GetTranstion(TextKey{1, 1}, 3), "Day 3");
    EXPECT_EQ(LanguageMgr::GetTranstion("1#1#9", "3"), "Day 3");
    EXPECT_EQ(LanguageMgr::GetTranstion("1", "3"), "Error!");
    // Without an argument Resolve leaves {0} as it stands, where GetTranstion gives "Error!" for
    // the same key.
    EXPECT_EQ(LanguageMgr::Resolve("1#1", std::nullopt), "Day {0}");
}

TEST(LanguageMgr, LoadsTheFileOfTheSystemsLanguageOrKeepsWhatItHas)
{
    constexpr TextKey kDayOne{3, 5};
    std::set<std::string> texts;
    for (const auto& [locale, file] : {std::pair{"zh_TW", "CNT"}, {"zh", "CN"}, {"ja_JP", "EN"}}) {
        Locale::Override(locale);
        LanguageMgr::InitLanguage();
        EXPECT_EQ(LanguageMgr::loadLuanguageName, file);
        EXPECT_NE(LanguageMgr::GetTranstion(kDayOne), "Error!");
        texts.insert(LanguageMgr::GetTranstion(kDayOne));
    }
    EXPECT_GE(texts.size(), 2);

    // The last locale, ja_JP, has no file of its own here and fell back to EN.
    const std::string english = LanguageMgr::GetTranstion(kDayOne);
    // Puts empty content in place of the real files, so the switch finds nothing and the old texts
    // must remain.
    const TestContent empty;
    ExpectLoggedErrors(1);
    LanguageMgr::SwitchLanguage(SystemLanguage::Chinese);
    EXPECT_EQ(LanguageMgr::GetTranstion(kDayOne), english);
}

} // namespace
} // namespace Pelcro
