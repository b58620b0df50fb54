/*
 * Answers questions about a key's security descriptor that may be null, treating a null descriptor
 * like one with every field absent. The bit queries feed anyActive and noPermissions, which in
 * turn decide inactive, and sameConditions compares two readers bit by bit and text by text.
 */
#include "library/core/proxy/keyconditionreader.h"

#include "library/core/proxy/keyreader.h"
#include "schema/securitydescriptor3.pb.h"

KeyConditionReader::KeyConditionReader(const brv::data::SecurityDescriptor* descriptor)
    : m_descriptor(descriptor)
{ }

KeyConditionReader::~KeyConditionReader() = default;

bool KeyConditionReader::active(unsigned position) const
{
    return m_descriptor && m_descriptor->has_active() && getBit(position, m_descriptor->active());
}

bool KeyConditionReader::permission(unsigned position) const
{
    return m_descriptor && m_descriptor->has_permissions() && getBit(position, m_descriptor->permissions());
}

bool KeyConditionReader::audit(unsigned position) const
{
    return m_descriptor && m_descriptor->has_audits() && getBit(position, m_descriptor->audits());
}

bool KeyConditionReader::expirationAction(unsigned position) const
{
    return m_descriptor && m_descriptor->has_expiration_action() && getBit(position, m_descriptor->expiration_action());
}

// The generated getters give the empty text or 0 for a field that its oneof does not hold.
std::string KeyConditionReader::activeFrom() const
{
    return m_descriptor ? m_descriptor->active_from() : std::string();
}

std::string KeyConditionReader::activeTo() const
{
    return m_descriptor ? m_descriptor->active_to() : std::string();
}

std::string KeyConditionReader::activeRegion() const
{
    return m_descriptor ? m_descriptor->active_region() : std::string();
}

std::string KeyConditionReader::password() const
{
    return m_descriptor ? m_descriptor->password() : std::string();
}

std::string KeyConditionReader::expirationDate() const
{
    return m_descriptor ? m_descriptor->expiration_date() : std::string();
}

int KeyConditionReader::sessionDuration() const
{
    return m_descriptor ? m_descriptor->session_duration() : 0;
}

bool KeyConditionReader::noPermissions(unsigned permissionCount) const
{
    // With a count of 0 the loop does not run and the answer is true.
    for (unsigned position = 0; position < permissionCount; ++position) {
        if (permission(position)) {
            return false;
        }
    }
    return true;
}

bool KeyConditionReader::anyActive(unsigned first, unsigned last) const
{
    // Both ends are inclusive; when first is above last nothing is tested and the answer is false.
    for (unsigned position = first; position <= last; ++position) {
        if (active(position)) {
            return true;
        }
    }
    return false;
}

bool KeyConditionReader::activeDuringWeek() const
{
    // One set day bit is enough; the days are not checked against today.
    return anyActive(FIRST_WEEKDAY, LAST_WEEKDAY);
}

bool KeyConditionReader::activeDuringYear() const
{
    return anyActive(FIRST_MONTH, LAST_MONTH);
}

bool KeyConditionReader::inactive(unsigned permissionCount) const
{
    // The switch, weekday and month tests run before the permission loop; for example, a key that
    // is switched on with Monday set but no month set is inactive whatever its permissions.
    if (!m_descriptor || !active(ACTIVE_STATUS) || !activeDuringWeek() || !activeDuringYear()) {
        return true;
    }
    return noPermissions(permissionCount);
}

std::string KeyConditionReader::activeHoursDisplay() const
{
    // Both bounds must be present; GetActiveHoursDisplay further blanks empty, equal or unreadable
    // bounds.
    if (!m_descriptor || !m_descriptor->has_active_from() || !m_descriptor->has_active_to()) {
        return {};
    }
    return GetActiveHoursDisplay(m_descriptor->active_from(), m_descriptor->active_to());
}

std::string KeyConditionReader::sessionDurationDisplay() const
{
    // A null descriptor gives 0, which GetSessionDurationDisplay shows as empty text.
    return GetSessionDurationDisplay(sessionDuration());
}

bool KeyConditionReader::sameConditions(const KeyConditionReader& other, unsigned permissionCount) const
{
    // Positions 0 to 19 cover the switch, the twelve months and the seven weekdays; a word absent
    // on one side equals a zero word on the other, and audits and the expiration action are not
    // compared.
    for (unsigned position = ACTIVE_STATUS; position <= LAST_WEEKDAY; ++position) {
        if (active(position) != other.active(position)) {
            return false;
        }
    }
    if (activeFrom() != other.activeFrom() || activeTo() != other.activeTo() || activeRegion() != other.activeRegion()
        || sessionDuration() != other.sessionDuration() || expirationDate() != other.expirationDate()
        || password() != other.password()) {
        return false;
    }
    for (unsigned position = 0; position < permissionCount; ++position) {
        if (permission(position) != other.permission(position)) {
            return false;
        }
    }
    return true;
}
