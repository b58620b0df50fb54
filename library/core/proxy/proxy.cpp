/*
 * Each operation copies the word into a 32-bit std::bitset, whose test and set check the position;
 * setBit returns the changed copy.
 */
#include "library/core/proxy/proxy.h"

#include <bitset>

namespace {
constexpr unsigned WORD_BITS = 32;
using Word = std::bitset<WORD_BITS>;
} // namespace

Proxy::~Proxy() = default;

bool Proxy::getBit(unsigned position, unsigned word) const
{
    return Word(word).test(position);
}

unsigned Proxy::setBit(unsigned position, unsigned word, bool on) const
{
    return static_cast<unsigned>(Word(word).set(position, on).to_ulong());
}
