#pragma once

// The root of the record readers and writers: the two bit operations through which every flag, mask and
// permission word of a record is tested and changed. Neither touches a record.
class Proxy
{
public:
    Proxy() = default;
    virtual ~Proxy();

    // Bit `position` (0 is the least significant) of `word`; a position of 32 or more throws std::out_of_range.
    bool getBit(unsigned position, unsigned word) const;
    // `word` with bit `position` set when `on`, cleared otherwise; the caller stores the result. A position of
    // 32 or more throws std::out_of_range.
    unsigned setBit(unsigned position, unsigned word, bool on) const;
};
