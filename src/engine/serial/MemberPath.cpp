/*
 * Finds a member by walking a dotted path one step at a time, then reads, writes or compares it as
 * text. Find calls Child for each step, and Child looks up a field, index or key according to the
 * type it stands on. The result is an address with its type, pointing into the caller's own
 * object, so a write changes that object directly. Only SetMember lets a missing map key be added.
 */
#include "engine/serial/MemberPath.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

using namespace serial;

constexpr std::string_view kNull = "null";

enum class MissingKey { Fails, IsAdded };

std::optional<Typed> Child(Typed parent, const std::string& step, MissingKey missingKey)
{
    if (const auto* nullable = parent.type.As<NullableType>()) {
        // A nullable uses up no step: the same step is looked up in its target. If it is null
        // there is no target, and the path fails.
        if (void* target = nullable->Target(parent.address))
            return Child({target, nullable->Element()}, step, missingKey);
    } else if (const auto* record = parent.type.As<RecordType>()) {
        if (const auto field = record->FindField(step))
            return Typed{record->Members(parent.address)[*field], record->Fields()[*field].type()};
    } else if (const auto* list = parent.type.As<ListType>()) {
        const std::vector<void*> elements = list->Elements(parent.address);
        // A step that is no number becomes -1, so it fails the same range check as a negative
        // index or one past the end.
        if (const int index = TryParseInt(step).value_or(-1); index >= 0 && index < std::ssize(elements))
            return Typed{elements[index], list->Element()};
    } else if (const auto* map = parent.type.As<MapType>()) {
        // The step is read as the map's key type, so keys are compared by value and not by
        // spelling.
        const Scalar key = ParseScalar(map->KeyKind(), step);
        for (const MapType::Entry& entry : map->Entries(parent.address)) {
            if (entry.key == key)
                return Typed{entry.value, map->Element()};
        }
        // Only scalar elements are added. A missing key in a map of records, lists or maps stays
        // an error.
        if (missingKey == MissingKey::IsAdded && map->Element().As<ScalarType>())
            return Typed{map->Add(parent.address, key), map->Element()};
    }
    return std::nullopt;
}

Typed Find(Typed parent, std::span<const std::string> steps, MissingKey lastKey)
{
    if (steps.empty())
        return parent;
    // Only the last step may add a key, so a wrong key in the middle of a path changes nothing.
    const auto child = Child(parent, steps.front(), steps.size() == 1 ? lastKey : MissingKey::Fails);
    if (!child)
        throw std::invalid_argument(Format("there is no '{0}' in this {1}", steps.front(), parent.type.Name()));
    return Find(*child, steps.subspan(1), lastKey);
}

// Gives no value for a null, which callers must tell apart from an error. Lists and maps give
// their size, and a record throws, even when reached through a nullable.
std::optional<Scalar> Read(Typed member)
{
    if (const auto* scalar = member.type.As<ScalarType>())
        return scalar->Get(member.address);
    if (const auto* list = member.type.As<ListType>())
        return static_cast<int>(list->Elements(member.address).size());
    if (const auto* map = member.type.As<MapType>())
        return static_cast<int>(map->Entries(member.address).size());
    if (const auto* nullable = member.type.As<NullableType>()) {
        void* target = nullable->Target(member.address);
        return target ? Read({target, nullable->Element()}) : std::nullopt;
    }
    throw std::invalid_argument(Format("a {0} is a record: name one of its members", member.type.Name()));
}

void Write(Typed member, std::string_view text)
{
    const auto* nullable = member.type.As<NullableType>();
    const auto* scalar = (nullable ? nullable->Element() : member.type).As<ScalarType>();
    if (!scalar)
        throw std::invalid_argument(Format("a {0} cannot be set from a text", member.type.Name()));
    // The text is parsed before Create is called, so a null member is not given a value for a text
    // that does not parse.
    Scalar value = ParseScalar(scalar->Kind(), text);
    scalar->Set(nullable ? nullable->Create(member.address) : member.address, std::move(value));
}

} // namespace

std::string GetMember(Typed root, std::string_view path)
{
    const auto value = Read(Find(root, Split(path, '.'), MissingKey::Fails));
    return value ? ScalarText(*value) : std::string(kNull);
}

void SetMember(Typed root, std::string_view path, std::string_view text)
{
    const Typed member = Find(root, Split(path, '.'), MissingKey::IsAdded);
    // The word is tested before the member's type, so it clears a string member too, and also
    // lists, maps and records, which Write would refuse.
    if (text == kNull)
        member.type.Clear(member.address);
    else
        Write(member, text);
}

std::partial_ordering CompareMember(Typed root, std::string_view path, std::string_view text)
{
    const auto value = Read(Find(root, Split(path, '.'), MissingKey::Fails));
    if (!value || text == kNull)
        return !value && text == kNull ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    // The text takes on the kind of the value, so an int 10 is greater than "9", although as texts
    // it would come first. A list of three elements compares as equal to "3".
    return *value <=> ParseScalar(KindOf(*value), text);
}

} // namespace engine
