/*
 * Writes a key's security descriptor through a stored pointer: the active, permission and audit
 * words change one bit at a time by setBit over the current word, and every other field is
 * assigned as given.
 */
#include "library/core/proxy/keyconditionwriter.h"

#include "schema/securitydescriptor3.pb.h"

KeyConditionWriter::KeyConditionWriter(brv::data::SecurityDescriptor& descriptor)
    : m_descriptor(&descriptor)
{ }

KeyConditionWriter::~KeyConditionWriter() = default;

// The generated getter of an absent word gives 0, which is the word a bit is set in or cleared from.
void KeyConditionWriter::setActive(unsigned position, bool on)
{
    // For example, turning on position 0 of a word of 6 stores 7, and turning off position 1 of
    // that word stores 4.
    m_descriptor->set_active(setBit(position, m_descriptor->active(), on));
}

void KeyConditionWriter::setPermission(unsigned position, bool on)
{
    m_descriptor->set_permissions(setBit(position, m_descriptor->permissions(), on));
}

void KeyConditionWriter::setAudit(unsigned position, bool on)
{
    m_descriptor->set_audits(setBit(position, m_descriptor->audits(), on));
}

void KeyConditionWriter::setActiveFrom(const std::string& time)
{
    m_descriptor->set_active_from(time);
}

void KeyConditionWriter::setActiveTo(const std::string& time)
{
    m_descriptor->set_active_to(time);
}

void KeyConditionWriter::setActiveRegion(const std::string& region)
{
    m_descriptor->set_active_region(region);
}

void KeyConditionWriter::setPassword(const std::string& password)
{
    m_descriptor->set_password(password);
}

void KeyConditionWriter::setSessionDuration(int seconds)
{
    m_descriptor->set_session_duration(seconds);
}

void KeyConditionWriter::setExpirationDate(const std::string& date)
{
    m_descriptor->set_expiration_date(date);
}

void KeyConditionWriter::setExpirationAction(unsigned word)
{
    // Unlike the three bit setters, this replaces the whole expiration action word.
    m_descriptor->set_expiration_action(word);
}
