/*
 * Reads a document key record without copying it: the reader keeps only a pointer to the key, so
 * the key must outlive the reader. Security-descriptor fields go through conditions(), which
 * builds a fresh KeyConditionReader on each call and gives it null when the key has no descriptor.
 * Display texts combine these getters with shared formatting helpers, and operator== compares a
 * chosen subset of the fields.
 */
#include "library/core/proxy/documentkeyreader.h"

#include "library/core/proxy/keyreader.h"
#include "library/database/lib/dbtimestamp.h"
#include "schema/documentkey3.pb.h"

DocumentKeyReader::DocumentKeyReader(const brv::data::DocumentKey& key)
    : m_key(&key)
{ }

DocumentKeyReader::~DocumentKeyReader() = default;

KeyConditionReader DocumentKeyReader::conditions() const
{
    // The descriptor's presence, not its content, decides between a pointer and null, so an empty
    // descriptor that is present is still passed.
    return KeyConditionReader(
        m_key->has_document_key_security_descriptor() ? &m_key->document_key_security_descriptor() : nullptr);
}

// The generated getters of an absent sub-record or text give the empty default; only ids need their presence
// tested, since an absent id reads as the null id rather than 0.
int DocumentKeyReader::documentId() const
{
    const auto& document = m_key->document_key_document();
    // Both the sub-record and its id field must be present. A document record without an id passes
    // false, and the id value is still read as its default.
    return RecordId(m_key->has_document_key_document() && document.has_document_id(), document.document_id());
}

std::string DocumentKeyReader::documentName() const
{
    // An absent document record gives an empty name, which cannot be told apart from a stored
    // empty name.
    return m_key->document_key_document().document_name();
}

int DocumentKeyReader::userId() const
{
    const auto& user = m_key->document_key_user();
    return RecordId(m_key->has_document_key_user() && user.has_user_id(), user.user_id());
}

std::string DocumentKeyReader::userLastName() const
{
    return m_key->document_key_user().user_last_name();
}

std::string DocumentKeyReader::userFirstName() const
{
    return m_key->document_key_user().user_first_name();
}

std::string DocumentKeyReader::userMiddleName() const
{
    return m_key->document_key_user().user_middle_name();
}

int DocumentKeyReader::ownerId() const
{
    const auto& owner = m_key->document_key_owner();
    return RecordId(m_key->has_document_key_owner() && owner.has_user_id(), owner.user_id());
}

std::string DocumentKeyReader::ownerLastName() const
{
    return m_key->document_key_owner().user_last_name();
}

std::string DocumentKeyReader::ownerFirstName() const
{
    return m_key->document_key_owner().user_first_name();
}

std::string DocumentKeyReader::ownerMiddleName() const
{
    return m_key->document_key_owner().user_middle_name();
}

std::string DocumentKeyReader::description() const
{
    return m_key->document_key_description();
}

unsigned DocumentKeyReader::properties() const
{
    // The raw word as stored, including any bits that have no name in Property.
    return m_key->document_key_properties();
}

std::string DocumentKeyReader::creationDate() const
{
    return m_key->document_key_creation_date();
}

std::string DocumentKeyReader::documentRevision() const
{
    return m_key->document_key_document_revision();
}

std::string DocumentKeyReader::activeFrom() const
{
    // Each condition getter builds its own KeyConditionReader, so repeated calls repeat the
    // presence test.
    return conditions().activeFrom();
}

std::string DocumentKeyReader::activeTo() const
{
    return conditions().activeTo();
}

std::string DocumentKeyReader::activeRegion() const
{
    return conditions().activeRegion();
}

std::string DocumentKeyReader::password() const
{
    return conditions().password();
}

int DocumentKeyReader::sessionDuration() const
{
    return conditions().sessionDuration();
}

std::string DocumentKeyReader::expirationDate() const
{
    return conditions().expirationDate();
}

bool DocumentKeyReader::property(Property property) const
{
    // Presence is tested before the bit, so an absent word makes every property false.
    return m_key->has_document_key_properties() && getBit(property, m_key->document_key_properties());
}

bool DocumentKeyReader::active(Active active) const
{
    return conditions().active(active);
}

bool DocumentKeyReader::activeOnSunday() const
{
    // The weekday getters read positions 13 to 19 of the active word, Sunday first.
    return active(ActiveSunday);
}

bool DocumentKeyReader::activeOnMonday() const
{
    return active(ActiveMonday);
}

bool DocumentKeyReader::activeOnTuesday() const
{
    return active(ActiveTuesday);
}

bool DocumentKeyReader::activeOnWednesday() const
{
    return active(ActiveWednesday);
}

bool DocumentKeyReader::activeOnThursday() const
{
    return active(ActiveThursday);
}

bool DocumentKeyReader::activeOnFriday() const
{
    return active(ActiveFriday);
}

bool DocumentKeyReader::activeOnSaturday() const
{
    return active(ActiveSaturday);
}

bool DocumentKeyReader::activeDuringJanuary() const
{
    // The month getters read positions 1 to 12, January first; position 0 is the status bit.
    return active(ActiveJanuary);
}

bool DocumentKeyReader::activeDuringFebruary() const
{
    return active(ActiveFebruary);
}

bool DocumentKeyReader::activeDuringMarch() const
{
    return active(ActiveMarch);
}

bool DocumentKeyReader::activeDuringApril() const
{
    return active(ActiveApril);
}

bool DocumentKeyReader::activeDuringMay() const
{
    return active(ActiveMay);
}

bool DocumentKeyReader::activeDuringJune() const
{
    return active(ActiveJune);
}

bool DocumentKeyReader::activeDuringJuly() const
{
    return active(ActiveJuly);
}

bool DocumentKeyReader::activeDuringAugust() const
{
    return active(ActiveAugust);
}

bool DocumentKeyReader::activeDuringSeptember() const
{
    return active(ActiveSeptember);
}

bool DocumentKeyReader::activeDuringOctober() const
{
    return active(ActiveOctober);
}

bool DocumentKeyReader::activeDuringNovember() const
{
    return active(ActiveNovember);
}

bool DocumentKeyReader::activeDuringDecember() const
{
    return active(ActiveDecember);
}

bool DocumentKeyReader::permission(Permission permission) const
{
    return conditions().permission(permission);
}

bool DocumentKeyReader::audit(Audit audit) const
{
    return conditions().audit(audit);
}

bool DocumentKeyReader::expirationAction(Action action) const
{
    return conditions().expirationAction(action);
}

bool DocumentKeyReader::noPermissions() const
{
    // Passes PERMISSION_COUNT, 12, so the check spans bits 0 to 11, the unnamed bits 2 to 5
    // included.
    return conditions().noPermissions(PERMISSION_COUNT);
}

bool DocumentKeyReader::activeDuringWeek() const
{
    return conditions().activeDuringWeek();
}

bool DocumentKeyReader::activeDuringYear() const
{
    return conditions().activeDuringYear();
}

bool DocumentKeyReader::inactive() const
{
    // Uses the same twelve-bit permission span as noPermissions.
    return conditions().inactive(PERMISSION_COUNT);
}

bool DocumentKeyReader::documentRevisionValid() const
{
    // A text that does not parse is no maximum timestamp, so it counts as an earlier revision.
    return m_key->has_document_key_document_revision()
        && !DbTimestamp(m_key->document_key_document_revision()).isMaxTimestamp();
}

std::string DocumentKeyReader::creationDateDisplay() const
{
    // The creation date is shown with the flag true, as in the revision tool tip.
    return GetLocalTimestampDisplay(creationDate(), true);
}

std::string DocumentKeyReader::expirationDateDisplay() const
{
    // Unlike the creation date, the expiration date goes through the checked helper, which also
    // receives this method's name.
    return GetCheckedLocalTimestampDisplay(expirationDate(), true, "DocumentKeyReader::expirationDateDisplay()");
}

std::string DocumentKeyReader::documentRevisionDisplay() const
{
    // The cell text and the tool-tip text differ only in the flag passed to the helper: false here
    // and true in the tool tip. Both are empty for a missing or maximum revision.
    return documentRevisionValid() ? GetLocalTimestampDisplay(documentRevision(), false) : std::string();
}

std::string DocumentKeyReader::documentRevisionToolTip() const
{
    return documentRevisionValid() ? GetLocalTimestampDisplay(documentRevision(), true) : std::string();
}

std::string DocumentKeyReader::userDisplayName() const
{
    // The name parts are passed last, first, middle, unlike the first, middle, last order of the
    // utils name builders.
    return GetUserDisplayName(userLastName(), userFirstName(), userMiddleName());
}

std::string DocumentKeyReader::userDisplayNameAlphabetical() const
{
    return GetUserDisplayNameAlphabetical(userLastName(), userFirstName(), userMiddleName());
}

std::string DocumentKeyReader::ownerDisplayName() const
{
    return GetUserDisplayName(ownerLastName(), ownerFirstName(), ownerMiddleName());
}

std::string DocumentKeyReader::ownerDisplayNameAlphabetical() const
{
    return GetUserDisplayNameAlphabetical(ownerLastName(), ownerFirstName(), ownerMiddleName());
}

std::string DocumentKeyReader::activeHoursDisplay() const
{
    // The hour range and the session length are formatted by the condition reader, not here.
    return conditions().activeHoursDisplay();
}

std::string DocumentKeyReader::sessionDurationDisplay() const
{
    return conditions().sessionDurationDisplay();
}

// Owner fields, properties and creation date take no part, so two copies of a key that differ only
// in emphasis compare equal.
bool operator==(const DocumentKeyReader& left, const DocumentKeyReader& right)
{
    // The display names follow from the three name parts, so comparing the parts covers them.
    const auto& leftKey = static_cast<const brv::data::DocumentKey&>(left);
    const auto& rightKey = static_cast<const brv::data::DocumentKey&>(right);
    // The casts reach the underlying records, so the condition readers are built here with the
    // same presence rule as conditions().
    const KeyConditionReader leftConditions(
        leftKey.has_document_key_security_descriptor() ? &leftKey.document_key_security_descriptor() : nullptr);
    const KeyConditionReader rightConditions(
        rightKey.has_document_key_security_descriptor() ? &rightKey.document_key_security_descriptor() : nullptr);
    // Ids compare through the accessors, so two keys that both lack an id compare equal on it.
    // Conditions are compared over the twelve permission bits.
    return left.documentId() == right.documentId() && left.userId() == right.userId()
        && left.userLastName() == right.userLastName() && left.userFirstName() == right.userFirstName()
        && left.userMiddleName() == right.userMiddleName() && left.description() == right.description()
        && left.documentName() == right.documentName()
        && leftConditions.sameConditions(rightConditions, DocumentKeyProxy::PERMISSION_COUNT)
        && left.documentRevision() == right.documentRevision();
}

bool operator!=(const DocumentKeyReader& left, const DocumentKeyReader& right)
{
    // Defined through operator==, so the two operators can never disagree.
    return !(left == right);
}
