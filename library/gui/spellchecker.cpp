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
    m_spellChecker.reset();
    m_spellChecker = std::make_unique<Hunspell>(m_affixFile.c_str(), m_dictionaryFile.c_str(), nullptr);
    m_dictionaryEntries.clear();
}

void SpellChecker::addDictionaryEntry(const DictionaryEntry& entry)
{
    if (!m_dictionaryEntries.contains(entry)) {
        m_dictionaryEntries.insert(entry);
    }
}
