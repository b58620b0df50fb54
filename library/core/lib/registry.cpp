/*
 * Holds the process-wide user record and reads or writes its name and password fields, leaving the
 * record as it was when given an empty value.
 */
#include "library/core/lib/registry.h"

Registry::Registry() = default;

Registry::~Registry() = default;

brv::data::User& Registry::getUser()
{
    return m_user;
}

const brv::data::User& Registry::getUser() const
{
    return m_user;
}

void Registry::setUser(const brv::data::User& user)
{
    m_user = user;
}

std::string Registry::getUserName() const
{
    return m_user.has_user_name() ? m_user.user_name() : std::string();
}

void Registry::setUserName(const std::string& name)
{
    if (name.empty()) {
        return;
    }
    m_user.set_user_name(name);
}

std::string Registry::getUserPassword() const
{
    if (!m_user.has_user_security_descriptor() || !m_user.user_security_descriptor().has_password()) {
        return std::string();
    }
    return m_user.user_security_descriptor().password();
}

void Registry::setUserPassword(const std::string& password)
{
    if (password.empty()) {
        return;
    }
    m_user.mutable_user_security_descriptor()->set_password(password);
}

void Registry::clear()
{
    // Clear resets every field, including the id, so LoggedOnUserId returns whenNone afterwards.
    m_user.Clear();
}

int registry::LoggedOnUserId(int whenNone)
{
    // Before logon the singleton's record is empty, so has_user_id is false and whenNone is
    // returned.
    const brv::data::User& user = RegistrySingleton::instance()->getUser();
    return user.has_user_id() ? user.user_id() : whenNone;
}
