/*
 * Gathers the texts that are on show below an object and looks for faults in them. LabelText takes
 * the first one's words, while the two checks hand CheckEach a function that names a label's fault
 * or answers null. CheckEach runs it over the whole scene and throws one Failure with a line for
 * each fault.
 */
#include "playtest/Labels.h"

#include "engine/ui/Text.h"
#include "playtest/Objects.h"

#include <fmt/format.h>

namespace playtest {
namespace {

constexpr std::string_view kMissingText = "Error!";

// Goes depth first with a parent before its children, so an object's own label comes ahead of
// those below it. An inactive child is left out with everything under it.
void CollectShown(const SceneObject& object, std::vector<const Text*>& labels)
{
    if (const Ref<Text> label = object.Get<Text>(); label && label->IsRunning())
        labels.push_back(label.Get());
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive())
            CollectShown(object.Child(i), labels);
    }
}

std::vector<const Text*> ShownLabels(const SceneObject& top)
{
    std::vector<const Text*> labels;
    CollectShown(top, labels);
    return labels;
}

// Fails with every label in which the test finds a fault, so that one run shows them all.
void CheckEach(const char* (*findFault)(const Text&))
{
    std::vector<std::string> faults;
    for (const Text* label : ShownLabels(World::Root())) {
        if (const char* fault = findFault(*label))
            faults.push_back(fmt::format("the label {} {}: \"{}\"", label->Object().Path(), fault, label->GetText()));
    }
    if (!faults.empty())
        throw Failure(fmt::format("{}", fmt::join(faults, "\n")));
}

} // namespace

std::string LabelText(std::string_view path)
{
    const SceneObject& object = FindObject(path);
    const std::vector<const Text*> labels = ShownLabels(object);
    if (labels.empty())
        throw Failure(object.Path() + " shows no label");
    return labels.front()->GetText();
}

void CheckLabelWords()
{
    CheckEach([](const Text& label) {
        // The words may stand anywhere in the text, so a label that only contains them fails too.
        return label.GetText().find(kMissingText) != std::string::npos ? "lacks its text" : nullptr;
    });
}

void CheckLabelLooks()
{
    CheckEach([](const Text& label) -> const char* {
        // Only one fault is named for a label: a missing glyph hides an overflow.
        if (label.Arranged().LacksGlyph())
            return "lacks a glyph";
        return label.Arranged().Overflows() ? "overflows its box" : nullptr;
    });
}

} // namespace playtest
