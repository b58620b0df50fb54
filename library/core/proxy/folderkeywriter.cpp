/*
 * Writes the fields of a folder key record through one pointer, reaching into its folder, user and
 * security descriptor submessages with the generated mutable accessors. Plain fields are assigned
 * directly, while every condition setter builds a fresh KeyConditionWriter over the descriptor, so
 * the writer keeps no state beyond the key pointer and calls may come in any order. The weekday,
 * month and status setters only pick a fixed position for setActive, and operator= swaps in a
 * whole key from a reader.
 */
#include "library/core/proxy/folderkeywriter.h"

#include "library/core/proxy/folderkeyreader.h"
#include "library/core/proxy/keyconditionwriter.h"
#include "schema/folderkey3.pb.h"

FolderKeyWriter::FolderKeyWriter(brv::data::FolderKey& key)
    : m_key(&key)
{ }

FolderKeyWriter::~FolderKeyWriter() = default;

FolderKeyWriter& FolderKeyWriter::operator=(const FolderKeyReader& reader)
{
    // The reader converts to the key it views, so the address comparison below detects a writer
    // and a reader over the same record.
    const brv::data::FolderKey& source = reader;
    if (&source != m_key) {
        // CopyFrom clears this key first, so fields absent from the source are absent afterwards.
        m_key->CopyFrom(source);
    }
    return *this;
}

KeyConditionWriter FolderKeyWriter::conditions()
{
    // The mutable accessor creates an empty descriptor when the key lacks one, so the returned
    // writer always has a target; it points into this key and must not outlive it.
    return KeyConditionWriter(*m_key->mutable_folder_key_security_descriptor());
}

void FolderKeyWriter::setFolderId(int id)
{
    m_key->mutable_folder_key_folder()->set_folder_id(id);
}

void FolderKeyWriter::setFolderName(const std::string& name)
{
    m_key->mutable_folder_key_folder()->set_folder_name(name);
}

void FolderKeyWriter::setUserId(int id)
{
    m_key->mutable_folder_key_user()->set_user_id(id);
}

void FolderKeyWriter::setUserLastName(const std::string& name)
{
    m_key->mutable_folder_key_user()->set_user_last_name(name);
}

void FolderKeyWriter::setUserFirstName(const std::string& name)
{
    m_key->mutable_folder_key_user()->set_user_first_name(name);
}

void FolderKeyWriter::setUserMiddleName(const std::string& name)
{
    m_key->mutable_folder_key_user()->set_user_middle_name(name);
}

void FolderKeyWriter::setDescription(const std::string& description)
{
    m_key->set_folder_key_description(description);
}

void FolderKeyWriter::setProperties(unsigned int properties)
{
    m_key->set_folder_key_properties(properties);
}

void FolderKeyWriter::setProperty(Property property, bool on)
{
    // The new word is computed from the current one before it is stored, so if setBit throws the
    // properties stay unchanged; for example, turning on position 3 of the word 1 stores 9.
    m_key->set_folder_key_properties(setBit(property, m_key->folder_key_properties(), on));
}

void FolderKeyWriter::setCreationDate(const std::string& date)
{
    m_key->set_folder_key_creation_date(date);
}

void FolderKeyWriter::setActive(Active active, bool on)
{
    // Every active setter lands here, so a key written only through them gains a descriptor whose
    // active word holds just the bits set so far.
    conditions().setActive(active, on);
}

void FolderKeyWriter::setActive(bool on)
{
    setActive(ActiveStatus, on);
}

void FolderKeyWriter::setActiveOnSunday(bool on)
{
    setActive(ActiveSunday, on);
}

void FolderKeyWriter::setActiveOnMonday(bool on)
{
    setActive(ActiveMonday, on);
}

void FolderKeyWriter::setActiveOnTuesday(bool on)
{
    setActive(ActiveTuesday, on);
}

void FolderKeyWriter::setActiveOnWednesday(bool on)
{
    setActive(ActiveWednesday, on);
}

void FolderKeyWriter::setActiveOnThursday(bool on)
{
    setActive(ActiveThursday, on);
}

void FolderKeyWriter::setActiveOnFriday(bool on)
{
    setActive(ActiveFriday, on);
}

void FolderKeyWriter::setActiveOnSaturday(bool on)
{
    setActive(ActiveSaturday, on);
}

void FolderKeyWriter::setActiveDuringJanuary(bool on)
{
    setActive(ActiveJanuary, on);
}

void FolderKeyWriter::setActiveDuringFebruary(bool on)
{
    setActive(ActiveFebruary, on);
}

void FolderKeyWriter::setActiveDuringMarch(bool on)
{
    setActive(ActiveMarch, on);
}

void FolderKeyWriter::setActiveDuringApril(bool on)
{
    setActive(ActiveApril, on);
}

void FolderKeyWriter::setActiveDuringMay(bool on)
{
    setActive(ActiveMay, on);
}

void FolderKeyWriter::setActiveDuringJune(bool on)
{
    setActive(ActiveJune, on);
}

void FolderKeyWriter::setActiveDuringJuly(bool on)
{
    setActive(ActiveJuly, on);
}

void FolderKeyWriter::setActiveDuringAugust(bool on)
{
    setActive(ActiveAugust, on);
}

void FolderKeyWriter::setActiveDuringSeptember(bool on)
{
    setActive(ActiveSeptember, on);
}

void FolderKeyWriter::setActiveDuringOctober(bool on)
{
    setActive(ActiveOctober, on);
}

void FolderKeyWriter::setActiveDuringNovember(bool on)
{
    setActive(ActiveNovember, on);
}

void FolderKeyWriter::setActiveDuringDecember(bool on)
{
    setActive(ActiveDecember, on);
}

void FolderKeyWriter::setActiveFrom(const std::string& time)
{
    conditions().setActiveFrom(time);
}

void FolderKeyWriter::setActiveTo(const std::string& time)
{
    conditions().setActiveTo(time);
}

void FolderKeyWriter::setActiveRegion(const std::string& region)
{
    conditions().setActiveRegion(region);
}

void FolderKeyWriter::setPassword(const std::string& password)
{
    conditions().setPassword(password);
}

void FolderKeyWriter::setPermission(Permission permission, bool on)
{
    // The permission's enumerator value is the bit position in the descriptor's permissions word.
    conditions().setPermission(permission, on);
}

void FolderKeyWriter::setAudit(Audit audit, bool on)
{
    conditions().setAudit(audit, on);
}

void FolderKeyWriter::setSessionDuration(int seconds)
{
    conditions().setSessionDuration(seconds);
}

void FolderKeyWriter::setExpirationDate(const std::string& date)
{
    conditions().setExpirationDate(date);
}

void FolderKeyWriter::setExpirationAction(ExpirationAction action)
{
    conditions().setExpirationAction(action);
}
