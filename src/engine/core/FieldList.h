#pragma once

// A record's field list: the one place that names its stored members, in their stored order. It serves JSON mapping
// (serial/JsonMapper.h), saving (serial/Nrbf.h) and access by path (serial/MemberPath.h), and costs a header nothing.
//
//     struct Plant {
//         Observable<int> storeTotel{0};
//         OrderedMap<int, SupplyCar> carDictionary;
//         std::unique_ptr<Boss> boss;
//
//         FIELD_LIST(Plant, storeTotel, carDictionary, boss)
//     };
//
// A record needs a default constructor, and the list goes in its public part. Inherited members may be listed.
// A member may be: bool, int, int64_t, float, double, std::string, BigInt, Decimal, DateTime or an enum; an
// Observable of one of those; a record; a std::unique_ptr, std::shared_ptr or std::optional (the nullable forms);
// a List, std::vector or std::deque; an OrderedMap or std::map.
//
// A member that a JSON text lacks keeps its default. A member that a save lacks is cleared, whatever the constructor
// gave it: an Observable is absent, a nullable is null, a list or map is empty, and a plain value is zero.
#define FIELD_LIST(Record, ...)                                                                                        \
    static constexpr const char* kRecordName = #Record;                                                                \
    static constexpr const char* kFieldNames = #__VA_ARGS__;                                                           \
    template <class Visitor>                                                                                           \
    auto VisitFields(Visitor&& visitFields)                                                                            \
    {                                                                                                                  \
        return visitFields(__VA_ARGS__);                                                                               \
    }
