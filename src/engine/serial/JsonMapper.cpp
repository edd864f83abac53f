/*
 * Writes a JSON tree into a typed object, guided by the type description that travels with its
 * address. Map picks a branch by the JSON node's type, arrays and objects recurse through
 * MapChild, and scalars go through Convert. Values are written in place, so a failure part of the
 * way leaves the target partly filled.
 */
#include "engine/serial/JsonMapper.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace engine::JsonMapper {
namespace {

using namespace serial;

// Conversion to float can round: 16777217 becomes 16777216. Kinds that are not listed, such as
// strings, give nothing, and the caller reports the mismatch.
std::optional<Scalar> WidenInt(int value, ScalarKind kind)
{
    switch (kind) {
    case ScalarKind::Long: return int64_t{value};
    case ScalarKind::Float: return static_cast<float>(value);
    case ScalarKind::Double: return static_cast<double>(value);
    case ScalarKind::BigInt: return BigInt(value);
    case ScalarKind::Decimal: return Decimal(value);
    default: return std::nullopt;
    }
}

// Allows an exact match or one of the conversions below and nothing else: a long is refused for a
// double target, and a double for a float.
std::optional<Scalar> Convert(const Scalar& value, ScalarKind kind)
{
    if (KindOf(value) == kind)
        return value;
    if (const auto* number = std::get_if<int>(&value))
        return WidenInt(*number, kind);
    if (const auto* number = std::get_if<int64_t>(&value); number && kind == ScalarKind::BigInt)
        return BigInt(*number);
    if (const auto* number = std::get_if<int64_t>(&value); number && kind == ScalarKind::Decimal)
        return Decimal(*number);
    // Goes through text with up to 28 decimals, so the decimal is built from written digits and
    // not from the binary value.
    if (const auto* number = std::get_if<double>(&value); number && kind == ScalarKind::Decimal)
        return Decimal::TryParse(ToText(*number, "0.############################"));
    // Text that is not a date gives an empty result, which MapValue reports like any other
    // mismatch.
    if (const auto* text = std::get_if<std::string>(&value); text && kind == ScalarKind::DateTime)
        return DateTime::TryParse(*text);
    return std::nullopt;
}

// One walk down a tree, which knows where it is when something fails.
class Mapping {
public:
    void Map(const JsonData& json, Typed target)
    {
        // Null is tested before the nullable type, so that it clears the target instead of
        // creating an element in it.
        if (json.IsNull())
            MapNull(target);
        else if (const auto* nullable = target.type.As<NullableType>())
            Map(json, {nullable->Create(target.address), nullable->Element()});
        else if (json.IsArray())
            MapArray(json, target);
        else if (json.IsObject())
            MapObject(json, target);
        else
            MapValue(json.Value(), target);
    }

private:
    void MapNull(Typed target) const
    {
        // Only scalars that cannot be absent refuse null; strings, lists, maps and records are
        // cleared.
        const auto* scalar = target.type.As<ScalarType>();
        if (scalar && !scalar->CanBeAbsent() && scalar->Kind() != ScalarKind::String)
            Fail(Format("Can't assign null to an instance of type {0}", target.type.Name()));
        target.type.Clear(target.address);
    }

    void MapValue(const Scalar& value, Typed target) const
    {
        const auto* scalar = target.type.As<ScalarType>();
        // A target that is no scalar also ends up empty here, so past the check below the scalar
        // type is known to exist.
        auto converted = scalar ? Convert(value, scalar->Kind()) : std::nullopt;
        if (!converted)
            Fail(Format("Can't assign value '{0}' (type {1}) to type {2}", ScalarText(value), NameOf(KindOf(value)),
                        target.type.Name()));
        scalar->Set(target.address, std::move(*converted));
    }

    void MapArray(const JsonData& json, Typed target)
    {
        const auto* list = target.type.As<ListType>();
        if (!list)
            Fail(Format("Type {0} can't act as an array", target.type.Name()));
        // The array replaces the old contents. Each element is filled before the next is appended,
        // so its address is not needed after the list grows.
        list->Clear(target.address);
        for (int i = 0; i < json.Count(); ++i)
            MapChild(std::to_string(i), json[i], {list->Append(target.address), list->Element()});
    }

    void MapObject(const JsonData& json, Typed target)
    {
        // A record is not cleared first: fields the JSON does not mention keep their values, and
        // members without a matching field are skipped.
        if (const auto* record = target.type.As<RecordType>()) {
            const std::vector<void*> members = record->Members(target.address);
            for (const JsonData& member : json) {
                if (const auto field = record->FindField(member.Name()))
                    MapChild(member.Name(), member, {members[*field], record->Fields()[*field].type()});
            }
        } else if (const auto* map = target.type.As<MapType>(); map && map->KeyKind() == ScalarKind::String) {
            // Unlike a record, a map loses its earlier entries. Only maps with string keys
            // qualify, since JSON member names are strings.
            map->Clear(target.address);
            for (const JsonData& member : json)
                MapChild(member.Name(), member, {map->Add(target.address, member.Name()), map->Element()});
        } else {
            Fail(Format("Type {0} can't act as an object", target.type.Name()));
        }
    }

    void MapChild(std::string step, const JsonData& json, Typed target)
    {
        // The path grows around each child, so a failure in the name of the third player reads "at
        // players.2.name". An exception skips the removal, which does no harm because the message
        // is already built and the Mapping is discarded.
        m_Path.push_back(std::move(step));
        Map(json, target);
        m_Path.pop_back();
    }

    [[noreturn]] void Fail(const std::string& message) const
    {
        throw JsonError(m_Path.empty() ? message : Format("{0} (at {1})", message, Join(m_Path, ".")));
    }

    std::vector<std::string> m_Path;
};

} // namespace

void Map(const JsonData& json, Typed target)
{
    // Each call has its own Mapping and thus starts with an empty path; a failure at the root
    // carries no location.
    Mapping().Map(json, target);
}

} // namespace engine::JsonMapper
