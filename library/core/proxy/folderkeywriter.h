#pragma once

#include "library/core/proxy/folderkeyproxy.h"

#include <string>

namespace brv::data {
class FolderKey;
}
class FolderKeyReader;
class KeyConditionWriter;

// The writing view of a folder key. Each setter creates the folder, user or security descriptor it writes
// into when the key lacks it, so a key can be built from an empty record in any order. It holds only a pointer:
// the caller keeps the key alive.
class FolderKeyWriter : public FolderKeyProxy
{
public:
    explicit FolderKeyWriter(brv::data::FolderKey& key);
    ~FolderKeyWriter() override;

    // Replaces the whole key with a deep copy of the reader's key; nothing happens when both are the same.
    FolderKeyWriter& operator=(const FolderKeyReader& reader);

    void setFolderId(int id);
    void setFolderName(const std::string& name);
    void setUserId(int id);
    void setUserLastName(const std::string& name);
    void setUserFirstName(const std::string& name);
    void setUserMiddleName(const std::string& name);
    void setDescription(const std::string& description);
    void setProperties(unsigned int properties);
    void setProperty(Property property, bool on);
    // Stored unchanged: callers pass the record form of a timestamp.
    void setCreationDate(const std::string& date);

    void setActive(Active active, bool on);
    // The master switch.
    void setActive(bool on);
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
    // Stored unchanged: callers pass the record form of a timestamp.
    void setExpirationDate(const std::string& date);
    // Stores the whole expiration action word.
    void setExpirationAction(ExpirationAction action);

private:
    KeyConditionWriter conditions();

    brv::data::FolderKey* m_key;
};
