/*
 * Fills a value of ours from an NRBF stream, with the target's type deciding at each step what the
 * bytes must hold. Read parses the bytes into a graph, then a Filler walks the graph and the
 * target's Type together from the root down. Fill chooses by the shape of the target, and
 * FillRecord, FillList and FillMap fetch the matching object and call Fill again for what it
 * holds. Objects are fetched through Take, which keeps the ids already used. The names of members
 * that had no place are gathered on the way and returned at the end.
 */
#include "engine/core/Format.h"
#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfGraph.h"

#include <set>
#include <unordered_set>

namespace engine::Nrbf {
namespace {

using namespace serial;
using Slot = Graph::Slot;

// Fills our records from a parsed graph.
class Filler {
public:
    explicit Filler(const Graph& graph) : m_Graph(graph) {}

    // Throws Error at the first mismatch and leaves what was filled until then, so after a failure
    // the target is partly new. A nullable gets a fresh element, which is then filled from the
    // same slot at the same depth.
    void Fill(const Slot& slot, Typed target, int depth)
    {
        // Records, lists and maps add one level each. A list met at depth 64 is still entered, but
        // its first element comes at 65 and throws, even if it is null.
        if (depth > kMaxDepth)
            throw Error("records are nested too deeply");
        // Tested before the type is looked at, so null suits any target: a list becomes empty, a
        // plain number zero.
        if (std::holds_alternative<std::monostate>(slot))
            target.type.Clear(target.address);
        else if (const auto* scalar = target.type.As<ScalarType>())
            scalar->Set(target.address, ReadScalar(slot, scalar->Kind()));
        else if (const auto* nullable = target.type.As<NullableType>())
            Fill(slot, {nullable->Create(target.address), nullable->Element()}, depth);
        else if (const auto* record = target.type.As<RecordType>())
            FillRecord(TakeInstance(slot, record->Name()), *record, target.address, depth + 1);
        else if (const auto* map = target.type.As<MapType>())
            FillMap(TakeInstance(slot, kMapClass), *map, target.address, depth + 1);
        else if (const auto* list = target.type.As<ListType>())
            FillList(TakeArray(slot), *list, target.address, depth + 1);
    }

    // Members of the bytes that nothing took, as "Class.Member".
    std::vector<std::string> Skipped() const { return {m_Skipped.begin(), m_Skipped.end()}; }

private:
    void FillRecord(const Graph::Object& instance, const RecordType& type, void* record, int depth)
    {
        // Members are matched by name, so their order in the bytes does not matter, and a field
        // the bytes lack is cleared.
        NoteUnknown(instance, [&type](std::string_view name) { return type.FindField(name).has_value(); });
        const std::vector<void*> members = type.Members(record);
        for (size_t i = 0; i < members.size(); ++i) {
            const RecordType::Field& field = type.Fields()[i];
            Fill(MemberOf(instance, field.name), {members[i], field.type()}, depth);
        }
    }

    void FillList(const std::vector<Slot>& elements, const ListType& type, void* list, int depth)
    {
        // Append adds at the end, so old elements must go first. Each new element is filled before
        // the next Append, which may move it.
        type.Clear(list);
        for (const Slot& element : elements)
            Fill(element, {type.Append(list), type.Element()}, depth);
    }

    void FillMap(const Graph::Object& instance, const MapType& type, void* map, int depth)
    {
        NoteUnknown(instance, [](std::string_view name) { return name == kMapKeys || name == kMapValues; });
        const std::vector<Slot>& keys = TakeArray(MemberOf(instance, kMapKeys));
        const std::vector<Slot>& values = TakeArray(MemberOf(instance, kMapValues));
        if (keys.size() != values.size())
            throw Error("a map's keys and values do not pair up");
        type.Clear(map);
        for (size_t i = 0; i < keys.size(); ++i) {
            // With the keys 1 and 1, the second Add gives null and the read fails, rather than one
            // value replacing the other.
            void* value = type.Add(map, ReadScalar(keys[i], type.KeyKind()));
            if (!value)
                throw Error("a map has one key twice");
            Fill(values[i], {value, type.Element()}, depth);
        }
    }

    Scalar ReadScalar(const Slot& slot, ScalarKind kind)
    {
        // The kind must match exactly, as nothing is widened: an Int32 where a Long belongs goes
        // on to Take, which throws because the slot is no reference.
        if (const auto* primitive = std::get_if<Scalar>(&slot); primitive && KindOf(*primitive) == kind)
            return *primitive;
        const std::optional<std::string>& text = Take(slot, NameOf(kind)).text;
        if (text && kind == ScalarKind::String)
            return *text;
        if (const auto number = text && kind == ScalarKind::BigInt ? BigInt::TryParse(*text) : std::nullopt)
            return *number;
        FailExpecting(NameOf(kind));
    }

    // Every instance of a class shares its declaration, so one look at each is enough.
    template <class Known>
    void NoteUnknown(const Graph::Object& instance, Known known)
    {
        if (!m_Looked.insert(instance.ofClass).second)
            return;
        for (const std::string& name : instance.ofClass->memberNames)
            if (!known(name))
                m_Skipped.insert(instance.ofClass->name + "." + name);
    }

    // A member that the instance lacks reads as null.
    static const Slot& MemberOf(const Graph::Object& instance, std::string_view name)
    {
        // Static because a reference to it is returned. A default Slot holds its first
        // alternative, which is null.
        static const Slot kMissing;
        const std::vector<std::string>& names = instance.ofClass->memberNames;
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? kMissing : instance.slots[found - names.begin()];
    }

    const Graph::Object& TakeInstance(const Slot& slot, std::string_view className)
    {
        const Graph::Object& object = Take(slot, className);
        // Strings and arrays have no class, so that is tested before the name is read.
        if (!object.ofClass || object.ofClass->name != className)
            FailExpecting(className);
        return object;
    }

    const std::vector<Slot>& TakeArray(const Slot& slot)
    {
        const Graph::Object& object = Take(slot, "array");
        if (object.ofClass || object.text)
            FailExpecting("array");
        return object.slots;
    }

    // We write trees. Using each object once rules out cycles, and small files that unfold into huge graphs.
    const Graph::Object& Take(const Slot& slot, std::string_view expected)
    {
        const auto* reference = std::get_if<Graph::Reference>(&slot);
        if (!reference)
            FailExpecting(expected);
        // Strings count too: two members that refer to one string object make the read fail.
        if (!m_Taken.insert(reference->id).second)
            throw Error("an object is used twice");
        // Parse has made sure that each reference leads to an object, so the lookup finds one.
        return m_Graph.objects.at(reference->id);
    }

    [[noreturn]] static void FailExpecting(std::string_view expected)
    {
        throw Error(Format("a value is not the {0} that belongs there", expected));
    }

    const Graph& m_Graph;
    std::unordered_set<int32_t> m_Taken;
    // Classes are told apart by address, which holds because the graph does not change while it is
    // read.
    std::unordered_set<const Graph::Class*> m_Looked;
    std::set<std::string> m_Skipped;
};

} // namespace

std::vector<std::string> Read(std::span<const uint8_t> bytes, Typed root)
{
    // Malformed bytes throw here, before anything is written to the root.
    const Graph graph = Graph::Parse(bytes);
    Filler filler(graph);
    // The root goes in as a reference like any other, so it counts as taken and a member that
    // leads back to it throws.
    filler.Fill(Graph::Reference{graph.rootId}, root, 0);
    return filler.Skipped();
}

} // namespace engine::Nrbf
