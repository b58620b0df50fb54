/*
 * Every setter writes straight into the held record. A setter with a rule runs it through
 * USER_WRITER_CHECK, which logs a failure and returns the condition, so the store happens only
 * when it holds; setProperty reads the word, changes one bit through Proxy::setBit and writes it
 * back.
 */
#include "library/core/proxy/userwriter.h"

#include "library/database/lib/dbid.h"
#include "schema/user3.pb.h"

#include <ace/Log_Msg.h>

namespace {

// Reports a broken precondition in the form of an ACE assertion (which does not end the process), and tells
// the caller whether the value may be stored.
bool Report(bool condition, int line, const char* expression)
{
    if (!condition) {
        ACE_ERROR((LM_ERROR, ACE_TEXT("ACE_ASSERT: file %s, line %d assertion failed for '%s'.\n"),
            "library/core/proxy/userwriter", line, expression));
    }
    return condition;
}

} // namespace

// #expression passes the check's source text and __LINE__ this file's line, so the log names the
// exact check that failed.
#define USER_WRITER_CHECK(expression) Report((expression), __LINE__, #expression)

UserWriter::UserWriter(brv::data::User& user)
    : m_user(&user)
{ }

UserWriter::~UserWriter() = default;

void UserWriter::setId(int id)
{
    // DbId is built only to test for the null id, the most negative int; 0 and every other
    // negative value pass and are stored.
    const DbId dbId(id);
    if (USER_WRITER_CHECK(!dbId.null())) {
        m_user->set_user_id(id);
    }
}

void UserWriter::setGroupId(int id)
{
    const DbId dbId(id);
    if (USER_WRITER_CHECK(!dbId.null())) {
        m_user->set_user_group_id(id);
    }
}

void UserWriter::setName(const std::string& name)
{
    if (USER_WRITER_CHECK(!name.empty())) {
        m_user->set_user_name(name);
    }
}

void UserWriter::setLastName(const std::string& name)
{
    if (USER_WRITER_CHECK(!name.empty())) {
        m_user->set_user_last_name(name);
    }
}

void UserWriter::setFirstName(const std::string& name)
{
    if (USER_WRITER_CHECK(!name.empty())) {
        m_user->set_user_first_name(name);
    }
}

void UserWriter::setMiddleName(const std::string& name)
{
    // Not checked: an empty middle name is allowed, and the display names treat it as none.
    m_user->set_user_middle_name(name);
}

void UserWriter::setDescription(const std::string& description)
{
    m_user->set_user_description(description);
}

void UserWriter::setEmailAddress(const std::string& address)
{
    if (USER_WRITER_CHECK(!address.empty())) {
        m_user->set_user_email_address(address);
    }
}

void UserWriter::setProperties(unsigned properties)
{
    m_user->set_user_properties(properties);
}

void UserWriter::setProperty(Property property, bool on)
{
    const unsigned word = setBit(property, m_user->user_properties(), on);
    m_user->set_user_properties(word);
}
