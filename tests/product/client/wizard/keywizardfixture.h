#pragma once

#include "tests/product/client/wizard/wizardpagefixture.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/fakedocumentkeys.h"
#include "tests/support/fakedocumentrevisions.h"
#include "tests/support/fakefolderkeys.h"
#include "tests/support/fakeserver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"

#include "schema/user3.pb.h"

#include <QDate>

#include <cstdint>
#include <string>
#include <vector>

// The key wizards against the demo server's data, logged on as alice on a pinned day in UTC: the demo directory, who
// holds keys ("Welcome", document 1000: bob and carol; her folder "Alice", 100: bob) and the revisions of
// "Welcome" (three) and "Project Plan" (two).
class KeyWizardFixture : public WizardPageFixture
{
protected:
    static constexpr int WELCOME = 1000;
    static constexpr int ALICE_FOLDER = 100;
    // 10:00 UTC on 12 December 2026, a Saturday.
    static constexpr char NOW[] = "2026-12-12 10:00:00";

    void SetUp() override;
    void TearDown() override;

    // Today on the pinned clock in the machine's zone.
    static QDate today();
    brv::data::User user(const std::string& userName) const;
    // The payloads of the requests sent so far under one opcode pair.
    std::vector<std::string> sent(std::int32_t major, std::int32_t minor) const;
    // From now on the server closes every connection unanswered, as one that cannot be reached.
    void stopServer();

    testsupport::FakeDirectory m_directory;
    testsupport::FakeDocumentKeys m_documentKeys;
    testsupport::FakeFolderKeys m_folderKeys;
    testsupport::FakeDocumentRevisions m_revisions;
    testsupport::FakeServer m_server;
    testsupport::PinnedTimeZone m_zone { "UTC" };
    testsupport::PinnedClock m_clock { std::string(NOW) };
};
