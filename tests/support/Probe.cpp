/*
 * Collects words from hooks and actions in one shared string, so that a test can check the order
 * of events with a single comparison. Probes write to it as the engine calls them, and Take()
 * reads it. The build helpers make the objects under test from markup.
 */
#include "support/Probe.h"

using namespace engine;

namespace {
std::string journal;
}

void Journal::Note(std::string_view word)
{
    journal += (journal.empty() ? "" : " ") + std::string(word);
}

Action Journal::Noting(std::string word)
{
    // The word is captured by value, so the action can outlive the caller's string.
    return [word] { Note(word); };
}

std::string Journal::Take()
{
    // Leaves the journal empty, so the next check sees only what happens after this one.
    return std::exchange(journal, {});
}

REGISTER_COMPONENT(Probe);

void Probe::Describe(Fields& fields)
{
    BIND(fields, hooks, frames);
    fields.BindAction("Pong", [this] { Note(true, "pong"); });
    fields.BindAction("Ping", [this] {
        // Noted before the callback runs, so whatever onPing notes comes after the ping.
        Note(true, "ping");
        if (onPing)
            onPing();
    });
}

void Probe::Note(bool wanted, std::string_view what) const
{
    if (wanted)
        Journal::Note(Object().Name() + "." + std::string(what));
}

SceneObject& Build(std::string_view xml, Ref<SceneObject> parent)
{
    return Instantiate(Template(xml, "test"), parent);
}

Probe& QuietProbe(std::string name)
{
    return *Build("<Probe hooks='false' name='" + name + "'/>").Get<Probe>();
}

std::string BuildError(std::string_view xml)
{
    try {
        Build(xml);
    } catch (const TemplateError& error) {
        // Only template errors become text; another exception passes on to the test.
        return error.what();
    }
    return "no error";
}
