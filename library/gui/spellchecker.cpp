#include "library/gui/spellchecker.h"

#include <hunspell/hunspell.hxx>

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
