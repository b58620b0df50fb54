/*
 * Writes the fields of a document key record through a pointer to it. Document, user, description
 * and property fields go straight into the record. Every activity, permission, audit, session and
 * expiration setter goes through conditions(), which wraps the key's security descriptor in a
 * fresh KeyConditionWriter, so the writer keeps no state besides the pointer. The two date setters
 * first turn the text into the record's timestamp form, and write nothing when that fails. Calls
 * may come in any order, and assigning from a reader replaces everything written so far.
 */
#include "library/core/proxy/documentkeywriter.h"

#include "library/core/proxy/documentkeyreader.h"
#include "library/core/proxy/keyconditionwriter.h"
#include "library/database/lib/dbtimestamp.h"
#include "schema/documentkey3.pb.h"

#include <QtGlobal>

#include <optional>

namespace {

// The record form of a timestamp text, or nothing when the text is no valid timestamp. Callers always pass dates
// they built or tested, so a bad one is a programming error: it is logged and the field keeps its value.
std::optional<std::string> NormalisedTimestamp(const std::string& text, const char* caller)
{
    const DbTimestamp dbTimestamp(text);
    if (!dbTimestamp.isValid()) {
        // The caller's name goes into the warning, so the log shows which setter got the bad text.
        qWarning("%s: not a valid timestamp, the key is left unchanged", caller);
        return std::nullopt;
    }
    // What gets stored is the database form produced by DbTimestamp, not the caller's text.
    return dbTimestamp.toDbString();
}

} // namespace

DocumentKeyWriter::DocumentKeyWriter(brv::data::DocumentKey& key, Initialization)
    : m_key(&key)
{ }

DocumentKeyWriter::~DocumentKeyWriter() = default;

DocumentKeyWriter& DocumentKeyWriter::operator=(const DocumentKeyReader& reader)
{
    // The reader yields the key it views as a reference, so the address test below compares the
    // real records.
    const brv::data::DocumentKey& source = reader;
    if (&source != m_key) {
        m_key->CopyFrom(source);
    }
    return *this;
}

// The mutable accessor creates the descriptor when it is absent, so even a setter that writes
// false leaves a descriptor in the key.
KeyConditionWriter DocumentKeyWriter::conditions()
{
    return KeyConditionWriter(*m_key->mutable_document_key_security_descriptor());
}

void DocumentKeyWriter::setDocumentId(int id)
{
    m_key->mutable_document_key_document()->set_document_id(id);
}

void DocumentKeyWriter::setDocumentName(const std::string& name)
{
    m_key->mutable_document_key_document()->set_document_name(name);
}

void DocumentKeyWriter::setUserId(int id)
{
    m_key->mutable_document_key_user()->set_user_id(id);
}

void DocumentKeyWriter::setUserLastName(const std::string& name)
{
    m_key->mutable_document_key_user()->set_user_last_name(name);
}

void DocumentKeyWriter::setUserFirstName(const std::string& name)
{
    m_key->mutable_document_key_user()->set_user_first_name(name);
}

void DocumentKeyWriter::setUserMiddleName(const std::string& name)
{
    m_key->mutable_document_key_user()->set_user_middle_name(name);
}

void DocumentKeyWriter::setDescription(const std::string& description)
{
    m_key->set_document_key_description(description);
}

void DocumentKeyWriter::setProperties(unsigned int properties)
{
    m_key->set_document_key_properties(properties);
}

void DocumentKeyWriter::setProperty(Property property, bool on)
{
    // Unlike setProperties, this reads the current word, passes it through setBit with this
    // property and writes the result back.
    m_key->set_document_key_properties(setBit(property, m_key->document_key_properties(), on));
}

void DocumentKeyWriter::setDocumentRevision(const std::string& revision)
{
    m_key->set_document_key_document_revision(revision);
}

void DocumentKeyWriter::setCreationDate(const std::string& date)
{
    // On a bad date the function returns before touching the key, so an earlier creation date
    // stays.
    if (const auto normalised = NormalisedTimestamp(date, "DocumentKeyWriter::setCreationDate()")) {
        m_key->set_document_key_creation_date(*normalised);
    }
}

// Every day and month setter below lands here with its own Active position.
void DocumentKeyWriter::setActive(Active active, bool on)
{
    conditions().setActive(active, on);
}

void DocumentKeyWriter::setActiveOnSunday(bool on)
{
    setActive(ActiveSunday, on);
}

void DocumentKeyWriter::setActiveOnMonday(bool on)
{
    setActive(ActiveMonday, on);
}

void DocumentKeyWriter::setActiveOnTuesday(bool on)
{
    setActive(ActiveTuesday, on);
}

void DocumentKeyWriter::setActiveOnWednesday(bool on)
{
    setActive(ActiveWednesday, on);
}

void DocumentKeyWriter::setActiveOnThursday(bool on)
{
    setActive(ActiveThursday, on);
}

void DocumentKeyWriter::setActiveOnFriday(bool on)
{
    setActive(ActiveFriday, on);
}

void DocumentKeyWriter::setActiveOnSaturday(bool on)
{
    setActive(ActiveSaturday, on);
}

void DocumentKeyWriter::setActiveDuringJanuary(bool on)
{
    setActive(ActiveJanuary, on);
}

void DocumentKeyWriter::setActiveDuringFebruary(bool on)
{
    setActive(ActiveFebruary, on);
}

void DocumentKeyWriter::setActiveDuringMarch(bool on)
{
    setActive(ActiveMarch, on);
}

void DocumentKeyWriter::setActiveDuringApril(bool on)
{
    setActive(ActiveApril, on);
}

void DocumentKeyWriter::setActiveDuringMay(bool on)
{
    setActive(ActiveMay, on);
}

void DocumentKeyWriter::setActiveDuringJune(bool on)
{
    setActive(ActiveJune, on);
}

void DocumentKeyWriter::setActiveDuringJuly(bool on)
{
    setActive(ActiveJuly, on);
}

void DocumentKeyWriter::setActiveDuringAugust(bool on)
{
    setActive(ActiveAugust, on);
}

void DocumentKeyWriter::setActiveDuringSeptember(bool on)
{
    setActive(ActiveSeptember, on);
}

void DocumentKeyWriter::setActiveDuringOctober(bool on)
{
    setActive(ActiveOctober, on);
}

void DocumentKeyWriter::setActiveDuringNovember(bool on)
{
    setActive(ActiveNovember, on);
}

void DocumentKeyWriter::setActiveDuringDecember(bool on)
{
    setActive(ActiveDecember, on);
}

// The from and to times are passed on as given; unlike the dates, they are not checked here.
void DocumentKeyWriter::setActiveFrom(const std::string& time)
{
    conditions().setActiveFrom(time);
}

void DocumentKeyWriter::setActiveTo(const std::string& time)
{
    conditions().setActiveTo(time);
}

void DocumentKeyWriter::setActiveRegion(const std::string& region)
{
    conditions().setActiveRegion(region);
}

void DocumentKeyWriter::setPassword(const std::string& password)
{
    conditions().setPassword(password);
}

void DocumentKeyWriter::setPermission(Permission permission, bool on)
{
    conditions().setPermission(permission, on);
}

void DocumentKeyWriter::setAudit(Audit audit, bool on)
{
    conditions().setAudit(audit, on);
}

// The seconds go on unchanged; no range is checked here.
void DocumentKeyWriter::setSessionDuration(int seconds)
{
    conditions().setSessionDuration(seconds);
}

void DocumentKeyWriter::setExpirationDate(const std::string& date)
{
    // conditions() is reached only after the date passes, so a bad date does not even create a
    // missing descriptor.
    if (const auto normalised = NormalisedTimestamp(date, "DocumentKeyWriter::setExpirationDate()")) {
        conditions().setExpirationDate(*normalised);
    }
}

void DocumentKeyWriter::setExpirationAction(Action action)
{
    conditions().setExpirationAction(action);
}
