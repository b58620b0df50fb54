#include "library/gui/spellchecker.h"

#include <hunspell/hunspell.hxx>

#include <array>
#include <cstddef>
#include <cstdlib>

namespace {

// A dictionary load makes some 50,000 small allocations on a thread of its own. glibc gives a new thread an
// arena that it grows a page or so at a time, each step an mprotect that takes the process's memory-map lock
// and makes the kernel interrupt the other cores, while the main thread is loading Qt's plugins beside it:
// about 1,600 such calls per load. Growing the arena first in a few large steps, each below glibc's initial
// mmap threshold (128 KiB) so that the arena serves it, cuts them to about 100; the freed blocks stay
// writable for the load to use.
constexpr std::size_t ARENA_STEP_BYTES = 120 * 1024;
constexpr std::size_t ARENA_STEPS = 100; // 12 MB, more than the English dictionary needs

void GrowThreadArena()
{
#if defined(__GLIBC__)
    // Through volatile pointers, so that the compiler cannot drop an allocation whose memory is never used.
    void* (*volatile allocate)(std::size_t) = std::malloc;
    void (*volatile release)(void*) = std::free;
    std::array<void*, ARENA_STEPS> blocks {};
    for (void*& block : blocks) {
        block = allocate(ARENA_STEP_BYTES);
    }
    for (void* block : blocks) {
        release(block);
    }
#endif
}

} // namespace

SpellChecker& SpellChecker::instance()
{
    static SpellChecker Instance;
    return Instance;
}

SpellChecker::~SpellChecker() = default;

void SpellChecker::reset()
{
    waitUntilReady();
    m_spellChecker.reset();
    m_spellChecker = std::make_unique<Hunspell>(m_affixFile.c_str(), m_dictionaryFile.c_str(), nullptr);
    m_dictionaryEntries.clear();
}

void SpellChecker::resetInBackground()
{
    waitUntilReady();
    m_spellChecker.reset();
    m_dictionaryEntries.clear();
    m_building = std::async(std::launch::async, [affixFile = m_affixFile, dictionaryFile = m_dictionaryFile] {
        GrowThreadArena();
        return std::make_unique<Hunspell>(affixFile.c_str(), dictionaryFile.c_str(), nullptr);
    });
}

void SpellChecker::waitUntilReady() const
{
    if (m_building.valid()) {
        m_spellChecker = m_building.get();
    }
}

Hunspell* SpellChecker::getSpellChecker() const
{
    waitUntilReady();
    return m_spellChecker.get();
}

void SpellChecker::addDictionaryEntry(const DictionaryEntry& entry)
{
    if (!m_dictionaryEntries.contains(entry)) {
        m_dictionaryEntries.insert(entry);
    }
}
