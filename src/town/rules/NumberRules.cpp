/*
 * Builds the time, colour and strike-out texts that panels show, and answers two yes-or-no
 * questions from the player's record and the constants.
 */
#include "town/rules/NumberRules.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace Pelcro::APPStaticFunction {

std::string FormatIntToStringDate(int time)
{
    constexpr int kMinute = 60, kHour = 60 * kMinute;
    // 90061 seconds give 25:01:01.
    return Format("{0:D2}:{1:D2}:{2:D2}", time / kHour, time % kHour / kMinute, time % kMinute);
}

std::string SetColor(std::string_view str1, std::string_view str2, bool isTap, std::span<const std::string> color)
{
    if (color.empty())
        return std::string(str1).append(str2);
    std::string format = "<color=#{0}>";
    // Both texts become part of the format string, so braces inside them are parsed too, and the
    // colours fill the placeholders by position.
    format.append(str1).append("</color><color=#{1}>").append(isTap ? "\n" : "").append(str2).append("</color>");
    try {
        return FormatList(format, std::vector<FormatArg>(color.begin(), color.end()));
    } catch (const FormatError&) {
        return "Error!";
    }
}

std::string SetColorStr(std::string_view color, std::string_view txt)
{
    return Format("<color=#{0}>{1}</color>", color, txt);
}

void SetStrickoutText(Text& label)
{
    constexpr Vec2 kOffset{-5, 0};
    // A dash is about two digits wide.
    std::string dashes;
    // Five characters take three dashes, added at 0, 2 and 4; an empty label gets none.
    for (int covered = 0; covered < CharacterCount(label.GetText()); covered += 2)
        dashes += "一";

    Text& line = Duplicate(Ref(label), label.Object());
    line.Object().Stretch();
    line.Object().SetScale(1);
    line.Object().SetPosition(kOffset);
    line.SetColor(label.GetColor());
    line.SetText(dashes);
}

bool GetNewComplete(int tastId)
{
    // A step without an entry counts as not done.
    const Observable<bool>* done = Player().TutorialStep.Find(tastId);
    return done && done->Get();
}

bool IAPDiamondEntrance()
{
    return Constants().diamondConfirm == 1 && Player().Level >= Constants().iapStoreUnlockLevel;
}

} // namespace Pelcro::APPStaticFunction
