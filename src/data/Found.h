#pragma once

namespace Pelcro {

[[noreturn]] void ThrowNotFound(const char* recordName);

// What a lookup answers: a table row or a saved record, or nothing. Nothing tests as false, and using it throws.
template <class Record>
class Found {
public:
    Found() = default;
    Found(Record* record) : m_Record(record) {}

    explicit operator bool() const { return m_Record != nullptr; }
    Record* operator->() const { return &**this; }
    Record& operator*() const
    {
        if (!m_Record)
            ThrowNotFound(Record::kRecordName);
        return *m_Record;
    }
    bool operator==(const Found&) const = default;

private:
    Record* m_Record = nullptr;
};

} // namespace Pelcro
