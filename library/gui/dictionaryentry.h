#pragma once

#include "schema/dictionary3.pb.h"

#include <QHashFunctions>

#include <cstdint>
#include <string>

// One word of the user's personal dictionary. Entries are equal, and hash equally, when their words are equal
// byte for byte; the description, definition and access take no part in it.
class DictionaryEntry
{
public:
    // The client gives every entry the access Private and never interprets the value.
    enum Access : std::int32_t
    {
        Private = 0,
    };

    DictionaryEntry(
        const std::string& word, const std::string& description, const std::string& definition, Access access);
    virtual ~DictionaryEntry() = default;
    DictionaryEntry(const DictionaryEntry&) = default;
    DictionaryEntry& operator=(const DictionaryEntry&) = default;

    std::string getWord() const { return m_word; }
    std::string getDescription() const { return m_description; }
    std::string getDefinition() const { return m_definition; }
    Access getAccess() const { return m_access; }
    void setWord(std::string word) { m_word = std::move(word); }
    void setDescription(std::string description) { m_description = std::move(description); }
    void setDefinition(std::string definition) { m_definition = std::move(definition); }
    void setAccess(Access access) { m_access = access; }

    bool operator==(const DictionaryEntry& other) const { return m_word == other.m_word; }
    bool operator!=(const DictionaryEntry& other) const { return !(*this == other); }

    // The record that uploads the entry: word, description, definition and access, each present (the two texts
    // even when empty); an entry without a word gives an empty record. The user id is the sender's to set.
    operator brv::data::Dictionary() const;

private:
    std::string m_word;
    std::string m_description;
    std::string m_definition;
    Access m_access;
};

size_t qHash(const DictionaryEntry& entry, size_t seed = 0);
