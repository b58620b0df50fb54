#pragma once

#include "library/gui/dictionaryentry.h"

#include <QSet>

#include <memory>
#include <string>

class Hunspell;

// The process-wide spelling service: the one Hunspell object of the process, built from an affix and a
// dictionary file, and the words that the user added to the personal dictionary during this log-on session.
// Used on the GUI thread only, so it takes no lock.
class SpellChecker
{
public:
    static SpellChecker& instance();

    virtual ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // The paths take effect at the next reset().
    void setDictionaryFile(const std::string& path) { m_dictionaryFile = path; }
    void setAffixFile(const std::string& path) { m_affixFile = path; }

    // Builds a new Hunspell object from the two files (read again now) and empties the dictionary entries, so
    // the words added to the old object are gone.
    void reset();

    // The current Hunspell object; null only before the first reset().
    Hunspell* getSpellChecker() const { return m_spellChecker.get(); }

    const QSet<DictionaryEntry>& getDictionaryEntries() const { return m_dictionaryEntries; }
    // Adds a copy of the entry unless an entry with the same word is there already, which stays unchanged.
    void addDictionaryEntry(const DictionaryEntry& entry);

private:
    SpellChecker() = default;

    std::string m_dictionaryFile;
    std::string m_affixFile;
    std::unique_ptr<Hunspell> m_spellChecker;
    QSet<DictionaryEntry> m_dictionaryEntries;
};
