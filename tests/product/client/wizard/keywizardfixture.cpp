/*
 * Prepares each key-wizard test: it loads demo data into the fake stores, teaches the fake server
 * their requests, points the message dispatcher at the server and logs the directory's demo user
 * on. Helpers read the pinned day, look users up, filter the requests the server received, and
 * make the server unreachable.
 */
#include "tests/product/client/wizard/keywizardfixture.h"

#include "library/core/lib/registry.h"
#include "library/database/lib/clock.h"
#include "library/network/messagedispatcher.h"
#include "library/security/cryptographer.h"
#include "tests/support/timezonetable.h"

void KeyWizardFixture::SetUp()
{
    // The base setup runs first, so the demo data is laid over its state.
    WizardPageFixture::SetUp();
    testsupport::LoadTimeZoneTable();
    m_directory.addDemo();
    m_documentKeys.addDemo();
    // The folder keys take the directory, since they refer to users it holds.
    m_folderKeys.addDemo(m_directory);
    m_revisions.addDemo();
    m_directory.teach(m_server);
    m_documentKeys.teach(m_server);
    m_folderKeys.teach(m_server);
    m_revisions.teach(m_server);
    // Clears the cryptographer singleton so that no state from an earlier test carries over.
    CryptographerSingleton::instance()->clear();
    // Requests go to the fake server on the loopback host and its own port.
    MessageDispatcher::setServerName("127.0.0.1");
    MessageDispatcher::setServerPort(m_server.port());
    RegistrySingleton::instance()->setUser(m_directory.user("alice"));
}

void KeyWizardFixture::TearDown()
{
    // The registry is cleared before the base teardown, so no logged-on user leaks into the next
    // test.
    RegistrySingleton::instance()->clear();
    WizardPageFixture::TearDown();
}

QDate KeyWizardFixture::today()
{
    // Reads the pinned clock's local day and converts it field by field into a `QDate`.
    const boost::gregorian::date day = Clock::localDay();
    return QDate(day.year(), day.month(), day.day());
}

brv::data::User KeyWizardFixture::user(const std::string& userName) const
{
    return m_directory.user(userName);
}

// The payloads come back in the order the server received them; an empty vector means no request
// was sent under that pair.
std::vector<std::string> KeyWizardFixture::sent(std::int32_t major, std::int32_t minor) const
{
    std::vector<std::string> payloads;
    for (const testsupport::FakeRequest& request : m_server.requests()) {
        if (request.header.majorOpcode == major && request.header.minorOpcode == minor) {
            payloads.push_back(request.payload);
        }
    }
    return payloads;
}

void KeyWizardFixture::stopServer()
{
    // The fault applies to every later connection until it is replaced.
    m_server.setFault(testsupport::FakeFault::of(testsupport::FakeFault::Kind::CloseOnAccept));
}
