#pragma once

#include "library/core/proxy/documentkeyproxy.h"

#include <string>

namespace brv::data {
class DocumentKey;
}
class DocumentKeyReader;
class KeyConditionWriter;

// The writing view of a document key. Each setter creates the document, user or security descriptor it writes
// into when the key lacks it, so a key can be built from an empty record in any order. It holds only a pointer:
// the caller keeps the key alive.
class DocumentKeyWriter : public DocumentKeyProxy
{
public:
    // The initialization is accepted for the callers' sake and changes nothing: the key is not filled.
    DocumentKeyWriter(brv::data::DocumentKey& key, Initialization initialization);
    ~DocumentKeyWriter() override;

    // Replaces the whole key with a deep copy of the reader's key; nothing happens when both are the same.
    DocumentKeyWriter& operator=(const DocumentKeyReader& reader);

    void setDocumentId(int id);
    void setDocumentName(const std::string& name);
    void setUserId(int id);
    void setUserLastName(const std::string& name);
    void setUserFirstName(const std::string& name);
    void setUserMiddleName(const std::string& name);
    void setDescription(const std::string& description);
    void setProperties(unsigned int properties);
    void setProperty(Property property, bool on);
    // Stored unchanged.
    void setDocumentRevision(const std::string& revision);
    // Stored in the record form of the timestamp; a text that is not a valid timestamp changes nothing.
    void setCreationDate(const std::string& date);

    void setActive(Active active, bool on);
    void setActiveOnSunday(bool on);
    void setActiveOnMonday(bool on);
    void setActiveOnTuesday(bool on);
    void setActiveOnWednesday(bool on);
    void setActiveOnThursday(bool on);
    void setActiveOnFriday(bool on);
    void setActiveOnSaturday(bool on);
    void setActiveDuringJanuary(bool on);
    void setActiveDuringFebruary(bool on);
    void setActiveDuringMarch(bool on);
    void setActiveDuringApril(bool on);
    void setActiveDuringMay(bool on);
    void setActiveDuringJune(bool on);
    void setActiveDuringJuly(bool on);
    void setActiveDuringAugust(bool on);
    void setActiveDuringSeptember(bool on);
    void setActiveDuringOctober(bool on);
    void setActiveDuringNovember(bool on);
    void setActiveDuringDecember(bool on);
    void setActiveFrom(const std::string& time);
    void setActiveTo(const std::string& time);
    void setActiveRegion(const std::string& region);
    // The passcode in its stored form; the caller hashes and encodes it.
    void setPassword(const std::string& password);
    void setPermission(Permission permission, bool on);
    void setAudit(Audit audit, bool on);
    void setSessionDuration(int seconds);
    // Stored in the record form of the timestamp; a text that is not a valid timestamp changes nothing.
    void setExpirationDate(const std::string& date);
    // Stores the whole expiration action word.
    void setExpirationAction(Action action);

private:
    KeyConditionWriter conditions();

    brv::data::DocumentKey* m_key;
};
