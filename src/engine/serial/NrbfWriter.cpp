/*
 * Turns a value into an NRBF stream by following its run-time Type. Run puts the header, the
 * library and the root object, then works through a queue of objects that were referred to but not
 * yet written. PutValue writes a scalar or null on the spot; for a record, list or map it writes a
 * reference and queues the object under the same id. The queue holds addresses, so the value must
 * stay unchanged until Run returns.
 */
#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfFormat.h"

#include <deque>
#include <functional>
#include <map>

namespace engine::Nrbf {
namespace {

using namespace serial;

constexpr std::string_view kLibraryName = "AcornJunction";
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaders = -1;

// The kinds that have no primitive are written as strings.
std::optional<Primitive> PrimitiveFor(ScalarKind kind)
{
    switch (kind) {
    case ScalarKind::Bool: return Primitive::Boolean;
    case ScalarKind::Int: return Primitive::Int32;
    case ScalarKind::Long: return Primitive::Int64;
    case ScalarKind::Float: return Primitive::Single;
    case ScalarKind::Double: return Primitive::Double;
    case ScalarKind::Decimal: return Primitive::Decimal;
    case ScalarKind::DateTime: return Primitive::DateTime;
    // String and BigInt end here. They become string objects, which is also where the reader looks
    // for them.
    default: return std::nullopt;
    }
}

// A member of a class: a bare primitive if its type is always one, and otherwise any object.
struct Member {
    // Points into the record type's field names or at a constant, so the type must outlive the
    // writer.
    std::string_view name;
    std::optional<Primitive> primitive;
};

// Writes breadth first: a record, list or map inside another is a reference, and its turn comes later.
class Writer {
public:
    // Good for one call, since the bytes are moved out at the end.
    std::vector<uint8_t> Run(Typed root)
    {
        Put(Tag::StreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        // Comes before the objects because each class spelled out names this library by its id.
        Put(Tag::Library, kLibraryId);
        PutText(kLibraryName);
        PutObject(kRootId, root);
        // A running job may queue more. It is popped after it returns, and a deque leaves its
        // elements in place when it grows at the back, so the job is not moved or destroyed while
        // it runs.
        for (; !m_Waiting.empty(); m_Waiting.pop_front())
            m_Waiting.front()();
        Put(Tag::MessageEnd);
        return std::move(m_Bytes);
    }

private:
    struct Class {
        int32_t firstId;
        std::vector<Member> members;
    };

    // PutValue handles scalars and nullables itself, so one of those reaches the throw just when
    // it is the root.
    void PutObject(int32_t id, Typed object)
    {
        if (const auto* record = object.type.As<RecordType>())
            PutRecord(id, *record, object.address);
        else if (const auto* map = object.type.As<MapType>())
            PutMap(id, *map, object.address);
        else if (const auto* list = object.type.As<ListType>())
            PutArray(id, list->Elements(object.address), [&](void* item) { PutValue({item, list->Element()}); });
        else
            throw Error("a " + object.type.Name() + " cannot be the root of a graph");
    }

    void PutRecord(int32_t id, const RecordType& type, void* record)
    {
        const std::vector<Member>& members = PutClass(id, &type);
        const std::vector<void*> addresses = type.Members(record);
        for (size_t i = 0; i < members.size(); ++i) {
            const Type& memberType = type.Fields()[i].type();
            // A bare primitive carries no tag, as the class has already told its type. MembersOf
            // picks these among scalars that cannot be absent, so there is a value to take.
            if (members[i].primitive)
                PutBare(memberType.As<ScalarType>()->Get(addresses[i]).value());
            else
                PutValue({addresses[i], memberType});
        }
    }

    void PutMap(int32_t id, const MapType& type, void* map)
    {
        using Entry = MapType::Entry;
        PutClass(id, nullptr);
        // Both arrays are written after this method has returned, so the two jobs share ownership
        // of the entries. Using one list for both also keeps the keys and values in the same
        // order.
        const auto entries = std::make_shared<std::vector<Entry>>(type.Entries(map));
        PutReference([this, entries](int32_t keysId) {
            PutArray(keysId, *entries, [&](const Entry& entry) { PutScalar(entry.key); });
        });
        PutReference([this, entries, &type](int32_t valuesId) {
            PutArray(valuesId, *entries, [&](const Entry& entry) { PutValue({entry.value, type.Element()}); });
        });
    }

    // The count is written first, so putItem must write exactly one value for each item, a null
    // included.
    template <class Items, class PutItem>
    void PutArray(int32_t id, const Items& items, PutItem putItem)
    {
        Put(Tag::ObjectArray, id, static_cast<int32_t>(items.size()));
        for (const auto& item : items)
            putItem(item);
    }

    // Begins an instance of a record's class, or with null of the map class. Only the first spells the class out.
    const std::vector<Member>& PutClass(int32_t id, const RecordType* record)
    {
        if (const auto known = m_Classes.find(record); known != m_Classes.end()) {
            Put(Tag::ClassWithId, id, known->second.firstId);
            // The reference stays good while more classes are added, because a std::map does not
            // move its elements.
            return known->second.members;
        }
        const std::vector<Member>& members = (m_Classes[record] = {id, MembersOf(record)}).members;
        // The format wants whole lists in turn, hence the separate loops. For an int field a and a
        // string field b it gets the names a and b, then Primitive and Object, then Int32 alone,
        // since an Object needs no further detail, and last the library id.
        Put(Tag::ClassWithMembersAndTypes, id);
        PutText(record ? record->Name() : std::string(kMapClass));
        Put(static_cast<int32_t>(members.size()));
        for (const Member& member : members)
            PutText(member.name);
        for (const Member& member : members)
            Put(member.primitive ? BinaryType::Primitive : BinaryType::Object);
        for (const Member& member : members) {
            if (member.primitive)
                Put(*member.primitive);
        }
        Put(kLibraryId);
        return members;
    }

    static std::vector<Member> MembersOf(const RecordType* record)
    {
        if (!record)
            return {{kMapKeys}, {kMapValues}};
        std::vector<Member> members;
        for (const RecordType::Field& field : record->Fields()) {
            const auto* scalar = field.type().As<ScalarType>();
            // A scalar that can be absent is declared as an object, because a bare primitive has
            // no way to say null.
            members.push_back(
                {field.name, scalar && !scalar->CanBeAbsent() ? PrimitiveFor(scalar->Kind()) : std::nullopt});
        }
        return members;
    }

    // Writes a value where any object may stand.
    void PutValue(Typed value)
    {
        if (const auto* scalar = value.type.As<ScalarType>()) {
            if (const auto held = scalar->Get(value.address))
                PutScalar(*held);
            else
                Put(Tag::Null);
        } else if (const auto* nullable = value.type.As<NullableType>()) {
            // The nullable leaves no trace of its own: its element is written directly, or a null
            // in its place.
            if (void* target = nullable->Target(value.address))
                PutValue({target, nullable->Element()});
            else
                Put(Tag::Null);
        } else {
            PutReference([this, value](int32_t id) { PutObject(id, value); });
        }
    }

    template <class PutLater>
    void PutReference(PutLater putLater)
    {
        // The id is fixed now, so the reference and the later object agree. A root record with two
        // lists writes references to 3 and 4, and then the arrays 3 and 4.
        const int32_t id = ++m_LastId;
        Put(Tag::Reference, id);
        m_Waiting.emplace_back([putLater, id] { putLater(id); });
    }

    void PutScalar(const Scalar& value)
    {
        // A primitive is preceded by its type, as the place it stands in does not tell it. A
        // string gets a new id each time, even if its text was written before, which suits a
        // reader that takes each object once.
        if (const auto primitive = PrimitiveFor(KindOf(value)))
            Put(Tag::PrimitiveTyped, *primitive);
        else
            Put(Tag::ObjectString, ++m_LastId);
        PutBare(value);
    }

    void PutBare(const Scalar& value)
    {
        // Numbers and bools go out as their bytes and a DateTime as its ticks. Strings, BigInts
        // and Decimals go out as text.
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::is_arithmetic_v<T>)
                    Put(held);
                else if constexpr (std::is_same_v<T, DateTime>)
                    Put(held.Ticks());
                else
                    PutText(ScalarText(value));
            },
            value);
    }

    // The length goes first, seven bits to a byte, lowest first, with the flag on all bytes but
    // the last. A length of 300 becomes 0xAC and 0x02: the low seven bits are 0x2C, plus the flag
    // 0x80, and 300 >> 7 is 2.
    void PutText(std::string_view text)
    {
        size_t length = text.size();
        for (; length >= kLengthGoesOn; length >>= 7)
            Put(static_cast<uint8_t>(length | kLengthGoesOn));
        Put(static_cast<uint8_t>(length));
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
    }

    // The type of an argument decides how many bytes are written, which is why callers cast sizes
    // to int32_t and length bytes to uint8_t.
    template <class First, class... Rest>
    void Put(First first, Rest... rest)
    {
        for (const uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof(First)>>(first))
            m_Bytes.push_back(byte);
        (Put(rest), ...);
    }

    std::vector<uint8_t> m_Bytes;
    // Starts at the library's id, so the first id handed out is 3 and cannot clash with the root
    // or the library.
    int32_t m_LastId = kLibraryId;
    // The null key stands for the map class.
    std::map<const RecordType*, Class> m_Classes;
    std::deque<std::function<void()>> m_Waiting;
};

} // namespace

// The root must be a record, list or map, or this throws Error.
std::vector<uint8_t> Write(Typed root)
{
    return Writer().Run(root);
}

} // namespace engine::Nrbf
