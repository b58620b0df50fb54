#pragma once

#include <cstdint>
#include <limits>

// A 32-bit record id with a null state. The null id is the most negative 32-bit value; the root id, one above
// it, is a real id: the parent of a message that starts a new chain.
class DbId
{
public:
    static constexpr std::int32_t m_NullId = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t m_RootId = m_NullId + 1;

    DbId(int value);
    ~DbId() = default;
    DbId(const DbId&) = default;

    DbId& operator=(const DbId& other) = default;
    DbId& operator=(int value);

    bool operator==(int value) const { return m_value == value; }
    bool operator!=(int value) const { return m_value != value; }

    bool null() const { return m_value == m_NullId; }
    void voidCol() { m_value = m_NullId; }

    operator int() const { return m_value; }

    DbId* operator&() { return this; }
    const DbId* operator&() const { return this; }

private:
    std::int32_t m_value;
};
