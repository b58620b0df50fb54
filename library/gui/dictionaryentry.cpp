/*
 * Builds entries, hashes them by word alone to match operator==, and turns an entry into its
 * upload record.
 */
#include "library/gui/dictionaryentry.h"

#include <QByteArrayView>

DictionaryEntry::DictionaryEntry(
    const std::string& word, const std::string& description, const std::string& definition, Access access)
    : m_word(word)
    , m_description(description)
    , m_definition(definition)
    , m_access(access)
{ }

size_t qHash(const DictionaryEntry& entry, size_t seed)
{
    const std::string word = entry.getWord();
    // getWord returns a copy, kept in `word` while the view reads its bytes; equal words hash
    // equally whatever the other fields hold.
    return qHash(QByteArrayView(word.data(), static_cast<qsizetype>(word.size())), seed);
}

DictionaryEntry::operator brv::data::Dictionary() const
{
    brv::data::Dictionary record;
    // An empty word sets none of the four fields.
    if (m_word.empty()) {
        return record;
    }
    record.set_dictionary_word(m_word);
    record.set_dictionary_description(m_description);
    record.set_dictionary_definition(m_definition);
    record.set_dictionary_access(m_access);
    return record;
}
