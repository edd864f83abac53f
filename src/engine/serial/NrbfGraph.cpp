/*
 * Parses a binary object stream into a Graph of objects found by id, without knowing the types
 * that will receive them. Run reads the header and then records until the end tag; ReadObject
 * handles one record and calls itself, through ReadSlots, for objects nested in its values. Slots
 * hold either a scalar or the id of another object, so nesting becomes references. All reading
 * goes through GetBytes, which checks the length, and two allowances, for values and for runs of
 * nulls, bound the memory that a short input can ask for. A fault throws Error with the byte
 * position.
 */
#include "engine/serial/NrbfGraph.h"

#include "engine/core/Format.h"
#include "engine/serial/Nrbf.h"

#include <cstring>
#include <set>

namespace engine::Nrbf {
namespace {

using serial::Scalar;
using Slot = Graph::Slot;

// A run of nulls is the only thing that takes less than a byte a value, so it has an allowance of its own.
constexpr size_t kMaxRunNulls = 1 << 16;
// Each value costs some fifty bytes in memory, whatever it took in the file. A late save, of some 45 KB, cannot
// hold more than 45,000.
constexpr size_t kMaxValues = 1 << 18;
// The two bits above a date's ticks tell its time zone, which we do not keep.
constexpr int64_t kDateTicksMask = (int64_t{1} << 62) - 1;

// Good for one Run, which moves the graph out and leaves the allowances partly spent.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

    Graph Run()
    {
        ReadHeader();
        for (Tag tag = ReadTag(); tag != Tag::MessageEnd; tag = ReadTag())
            ReadObject(tag, 0);
        Require(Remaining() == 0, "bytes after the end of the stream");
        // A reference may come before the object it names, so ids can be checked only once the
        // whole stream is read. The root's id joins them because it too must name an object.
        m_Referenced.push_back(m_Graph.rootId);
        for (const int32_t id : m_Referenced)
            Require(m_Graph.objects.contains(id), "a reference leads nowhere");
        // Objects point to their classes inside the same graph through ofClass, so the graph is
        // moved. The containers must keep their elements in place for these pointers to hold.
        return std::move(m_Graph);
    }

private:
    void ReadHeader()
    {
        Require(Get<Tag>() == Tag::StreamHeader, "no stream header");
        m_Graph.rootId = Get<int32_t>();
        Get<int32_t>(); // The id of headers, which only remote calls have.
        Require(Get<int32_t>() == kMajorVersion && Get<int32_t>() == kMinorVersion, "unknown version");
    }

    // Libraries may be declared before any record.
    Tag ReadTag()
    {
        Tag tag = Get<Tag>();
        for (; tag == Tag::Library; tag = Get<Tag>()) {
            m_Libraries.insert(Get<int32_t>());
            GetText();
        }
        return tag;
    }

    int32_t ReadObject(Tag tag, int depth)
    {
        Require(depth <= kMaxDepth, "objects are nested too deeply");
        Spend(1);
        const auto id = Get<int32_t>();
        // The id is taken before the content is read, so a nested object cannot reuse the id of
        // one around it.
        const auto [entry, isNew] = m_Graph.objects.try_emplace(id);
        Require(isNew, "two objects have one id");
        // This reference is held while nested objects are added to the same map, so the map must
        // not move its entries as it grows.
        Graph::Object& object = entry->second;
        switch (tag) {
        case Tag::ClassWithId: ReadInstance(object, KnownClass(), depth); break;
        case Tag::SystemClassWithMembers:
        case Tag::ClassWithMembers:
        case Tag::SystemClassWithMembersAndTypes:
        // The class is stored under the id of the object that declares it, and before its members
        // are read. A nested instance of the same class can then already refer to it.
        case Tag::ClassWithMembersAndTypes: ReadInstance(object, m_Graph.classes[id] = ReadClass(tag), depth); break;
        case Tag::ObjectString: object.text = GetText(); break;
        case Tag::BinaryArray: ReadShapedArray(object, depth); break;
        case Tag::ObjectArray:
        case Tag::StringArray: ReadElements(object, GetLength(), std::nullopt, depth); break;
        case Tag::PrimitiveArray: {
            // The length comes before the type in the stream. Two reads among the arguments of one
            // call would have no fixed order, so this one is made first.
            const size_t length = GetLength();
            ReadElements(object, length, Get<Primitive>(), depth);
            break;
        }
        default: Fail("unknown record type");
        }
        return id;
    }

    const Graph::Class& KnownClass()
    {
        const auto known = m_Graph.classes.find(Get<int32_t>());
        Require(known != m_Graph.classes.end(), "an instance of an undeclared class");
        return known->second;
    }

    Graph::Class ReadClass(Tag tag)
    {
        Graph::Class declared{GetText()};
        const size_t count = GetLength();
        // A name takes at least its length byte, so a larger count cannot be genuine and is
        // refused before the loop starts.
        Require(count <= Remaining(), "more members than bytes");
        for (size_t i = 0; i < count; ++i)
            declared.memberNames.push_back(GetText());
        if (tag == Tag::SystemClassWithMembersAndTypes || tag == Tag::ClassWithMembersAndTypes) {
            // The type codes lie together, followed by their details in the same order. GetBytes
            // steps over all the codes at once, and the loop then reads one detail for each.
            for (const uint8_t type : GetBytes(count))
                declared.memberPrimitives.push_back(ReadTypeDetail(static_cast<BinaryType>(type)));
        }
        // Without type information this fills the list with empty entries, so each member is read
        // with a tag of its own. It also keeps the list as long as the class has members, which
        // ReadInstance relies on.
        declared.memberPrimitives.resize(count);
        if (tag == Tag::ClassWithMembers || tag == Tag::ClassWithMembersAndTypes)
            Require(m_Libraries.contains(Get<int32_t>()), "a class of an undeclared library");
        return declared;
    }

    // Gives the primitive if values of this type are stored bare.
    std::optional<Primitive> ReadTypeDetail(BinaryType type)
    {
        switch (type) {
        case BinaryType::Primitive: return Get<Primitive>();
        case BinaryType::PrimitiveArray: Get<Primitive>(); break;
        case BinaryType::SystemClass: GetText(); break;
        case BinaryType::Class:
            GetText();
            Get<int32_t>();
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        default: Fail("unknown member type");
        }
        return std::nullopt;
    }

    void ReadInstance(Graph::Object& object, const Graph::Class& ofClass, int depth)
    {
        object.ofClass = &ofClass;
        const size_t count = ofClass.memberPrimitives.size();
        // The number of slots filled so far is the index of the next member. One run of nulls may
        // fill several: after one slot, a run of three leads on to member 4.
        while (object.slots.size() < count)
            ReadSlots(object.slots, count, ofClass.memberPrimitives[object.slots.size()], depth);
    }

    // An array of any rank and bounds, read as one flat list.
    void ReadShapedArray(Graph::Object& object, int depth)
    {
        constexpr uint8_t kFirstShapeWithBounds = 3, kLastShape = 5;
        const auto shape = Get<uint8_t>();
        const size_t rank = GetLength();
        Require(shape <= kLastShape && rank > 0, "unknown array shape");
        size_t length = 1;
        for (size_t i = 0; i < rank; ++i) {
            length *= GetLength();
            // Checked after each factor, so the product cannot overflow: it stays within 2^18
            // before it meets the next 31-bit length. A 3 by 4 array gives 12 slots.
            RequireRoomFor(length);
        }
        if (shape >= kFirstShapeWithBounds)
            GetBytes(rank * sizeof(int32_t));
        ReadElements(object, length, ReadTypeDetail(Get<BinaryType>()), depth);
    }

    void ReadElements(Graph::Object& object, size_t length, std::optional<Primitive> bare, int depth)
    {
        RequireRoomFor(length);
        while (object.slots.size() < length)
            ReadSlots(object.slots, length, bare, depth);
    }

    // Adds the next value, or the next run of nulls.
    void ReadSlots(std::vector<Slot>& slots, size_t limit, std::optional<Primitive> bare, int depth)
    {
        // Spent even for a run of no nulls. Such a run adds no slot, but it uses up allowance and
        // bytes, so the callers' loops still come to an end.
        Spend(1);
        if (bare) {
            slots.emplace_back(ReadPrimitive(*bare));
            return;
        }
        switch (const Tag tag = ReadTag()) {
        case Tag::Null: slots.emplace_back(); break;
        case Tag::NullMultiple256: AddNulls(slots, limit, Get<uint8_t>()); break;
        case Tag::NullMultiple: AddNulls(slots, limit, GetLength()); break;
        case Tag::PrimitiveTyped: slots.emplace_back(ReadPrimitive(Get<Primitive>())); break;
        // The id is also noted in m_Referenced, for Run to check at the end. Nested objects need
        // no such note, as they exist once they are read.
        case Tag::Reference: slots.emplace_back(Graph::Reference{m_Referenced.emplace_back(Get<int32_t>())}); break;
        default: slots.emplace_back(Graph::Reference{ReadObject(tag, depth + 1)});
        }
    }

    void AddNulls(std::vector<Slot>& slots, size_t limit, size_t count)
    {
        // Callers ask for more only while slots are missing, so the limit is above the size and
        // the subtraction cannot wrap.
        Require(count <= limit - slots.size() && count <= m_RunNullsLeft, "too many nulls");
        m_RunNullsLeft -= count;
        // The tag that brought them has paid for one.
        Spend(count - std::min<size_t>(count, 1));
        slots.resize(slots.size() + count);
    }

    // Primitives that no field list can hold become the nearest scalar, so that they can be skipped.
    Scalar ReadPrimitive(Primitive primitive)
    {
        // A case must take just the bytes that its type has in the stream, even for a value to be
        // skipped, because the next value starts right after. Codes outside the enum match no case
        // and fail below.
        switch (primitive) {
        case Primitive::Boolean: return Get<uint8_t>() != 0;
        case Primitive::Byte:
        case Primitive::SByte: return int{Get<uint8_t>()};
        case Primitive::Int16:
        case Primitive::UInt16: return int{Get<uint16_t>()};
        case Primitive::Int32: return Get<int32_t>();
        case Primitive::UInt32: return int64_t{Get<uint32_t>()};
        case Primitive::Int64:
        case Primitive::TimeSpan: return Get<int64_t>();
        case Primitive::UInt64: return BigInt(Get<uint64_t>());
        case Primitive::Single: return Get<float>();
        case Primitive::Double: return Get<double>();
        case Primitive::Char: return GetCharacter();
        case Primitive::Decimal: return GetDecimal();
        case Primitive::DateTime: return GetDateTime();
        }
        Fail("unknown primitive type");
    }

    std::string GetCharacter()
    {
        Require(Remaining() > 0, "the stream ends early");
        // A character is stored as UTF-8 with no length. The leading one bits of its first byte
        // tell how many bytes it has: 0xE2 has three, and 0x41 has none and counts as one byte.
        const auto bytes = GetBytes(std::max(1, std::countl_one(m_Bytes[m_At])));
        return {bytes.begin(), bytes.end()};
    }

    Decimal GetDecimal()
    {
        constexpr size_t kLongestDecimal = 64;
        const std::string text = GetText();
        // The length is checked first, so a long text is never handed to the decimal parser.
        const auto value = text.size() <= kLongestDecimal ? Decimal::TryParse(text) : std::nullopt;
        if (!value)
            Fail("a malformed decimal");
        return *value;
    }

    DateTime GetDateTime()
    {
        try {
            return DateTime(Get<int64_t>() & kDateTicksMask);
        } catch (const std::out_of_range&) {
            Fail("a date out of range");
        }
    }

    std::string GetText()
    {
        constexpr int kLengthBits = 35;
        size_t length = 0;
        // At most five bytes of seven bits each. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. The
        // cast comes before the shift because the fifth byte's bits would not fit an int.
        for (int shift = 0; shift < kLengthBits; shift += 7) {
            const auto byte = Get<uint8_t>();
            length |= static_cast<size_t>(byte & ~kLengthGoesOn) << shift;
            if ((byte & kLengthGoesOn) == 0) {
                const auto bytes = GetBytes(length);
                return {bytes.begin(), bytes.end()};
            }
        }
        Fail("a malformed string length");
    }

    size_t GetLength()
    {
        const auto length = Get<int32_t>();
        Require(length >= 0, "a negative length");
        return length;
    }

    template <class T>
    T Get()
    {
        // Copied byte by byte because values may lie at any address. An enum read this way can
        // hold a code that it does not declare, so switches over it must handle unknown ones.
        T value;
        std::memcpy(&value, GetBytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    // The one place where m_At moves. The count is compared with what remains and not added to
    // m_At first, since that sum could wrap for a huge count. The result is a view into the input.
    std::span<const uint8_t> GetBytes(size_t count)
    {
        Require(count <= Remaining(), "the stream ends early");
        m_At += count;
        return m_Bytes.subspan(m_At - count, count);
    }

    size_t Remaining() const { return m_Bytes.size() - m_At; }
    void RequireRoomFor(size_t values) const
    {
        // A quick check before the work starts, and it spends nothing. A value takes at least a
        // byte unless it belongs to a run of nulls, so no honest length exceeds the bytes left
        // plus that allowance.
        Require(values <= Remaining() + m_RunNullsLeft && values <= m_ValuesLeft, "an array is too long");
    }
    void Spend(size_t values)
    {
        Require(values <= m_ValuesLeft, "too many values");
        m_ValuesLeft -= values;
    }
    void Require(bool condition, const char* fault) const
    {
        if (!condition)
            Fail(fault);
    }
    [[noreturn]] void Fail(const char* fault) const { throw Error(Format("{0} (byte {1})", fault, m_At)); }

    std::span<const uint8_t> m_Bytes;
    size_t m_At = 0;
    size_t m_RunNullsLeft = kMaxRunNulls;
    size_t m_ValuesLeft = kMaxValues;
    std::set<int32_t> m_Libraries;
    // Ids named by reference tags, kept until all objects are known.
    std::vector<int32_t> m_Referenced;
    Graph m_Graph;
};

} // namespace

Graph Graph::Parse(std::span<const uint8_t> bytes)
{
    return Parser(bytes).Run();
}

} // namespace engine::Nrbf
