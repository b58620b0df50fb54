#pragma once

#include "library/gui/dictionaryentry.h"

#include <QSet>

#include <future>
#include <memory>
#include <string>

class Hunspell;

// The process-wide spelling service: the one Hunspell object of the process, built from an affix and a
// dictionary file, and the words that the user added to the personal dictionary during this log-on session.
// Used on the GUI thread only, so it takes no lock; only the building of the object may run on a worker thread,
// which touches nothing but the two files and the object it builds.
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
    // As reset(), but the new object is built on a worker thread while the caller goes on; whatever needs the
    // object (getSpellChecker(), reset(), waitUntilReady()) waits until it is built.
    void resetInBackground();
    // Returns once no object is being built.
    void waitUntilReady() const;

    // The current Hunspell object, once it is built; null only before the first reset.
    Hunspell* getSpellChecker() const;

    const QSet<DictionaryEntry>& getDictionaryEntries() const { return m_dictionaryEntries; }
    // Adds a copy of the entry unless an entry with the same word is there already, which stays unchanged.
    void addDictionaryEntry(const DictionaryEntry& entry);

private:
    SpellChecker() = default;

    std::string m_dictionaryFile;
    std::string m_affixFile;
    // Both are mutable so that a reader can take over an object that has been built meanwhile.
    mutable std::unique_ptr<Hunspell> m_spellChecker;
    mutable std::future<std::unique_ptr<Hunspell>> m_building;
    QSet<DictionaryEntry> m_dictionaryEntries;
};
