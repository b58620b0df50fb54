#pragma once

#include <cstdint>

// A 32-bit integer column that may be unset. Unlike DbId, its null value is 0: a DbInt of 0 counts as unset.
class DbInt
{
public:
    static constexpr std::int32_t m_NullInt = 0;

    DbInt(int value);
    ~DbInt() = default;
    DbInt(const DbInt&) = default;

    DbInt& operator=(const DbInt& other) = default;
    DbInt& operator=(int value);

    bool operator==(int value) const { return m_value == value; }

    bool null() const { return m_value == m_NullInt; }
    void voidCol() { m_value = m_NullInt; }

    operator int() const { return m_value; }
    // Lets readers of a record write the column in place (for example a count parsed into it).
    operator int&() { return m_value; }

    DbInt* operator&() { return this; }
    const DbInt* operator&() const { return this; }

private:
    std::int32_t m_value;
};
