#include "library/core/lib/registry.h"
#include "library/core/proxy/documentkeyopener.h"
#include "library/core/proxy/folderkeyopener.h"
#include "library/gui/abstractviewwindow.h"
#include "library/security/cryptographer.h"
#include "resources/clientresources.h"
#include "schema/documentkey3.pb.h"
#include "schema/folderkey3.pb.h"
#include "schema/openfolderkeyrequest3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"
#include "schema/selectfolderkeyrequest3.pb.h"
#include "schema/updatedocumentkeyrequest3.pb.h"
#include "tests/support/busrecorder.h"
#include "tests/support/modaldialogdriver.h"
#include "tests/support/pinnedclock.h"
#include "tests/support/pinnedtimezone.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using google::protobuf::util::MessageDifferencer;
using testsupport::BusRecorder;
using testsupport::ModalDialogDriver;

constexpr int USER_ID = 77;
constexpr int DOCUMENT_ID = 5;
constexpr int FOLDER_ID = 12;
const char* const PASSCODE = "2468";

// What a warning box showed before the test pressed its Ok.
struct Warning
{
    QString title;
    QString text;
};

ModalDialogDriver::Handler ReadWarning(std::vector<Warning>& warnings)
{
    return [&warnings](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        warnings.push_back({ box->windowTitle(), box->text() });
        box->button(QMessageBox::Ok)->click();
    };
}

// A window on a recorded bus, with a logged-on user, a pinned clock and the shipped secrets.
class KeyOpener : public testing::Test
{
protected:
    void SetUp() override
    {
        resources::InitClientResources();
        ASSERT_TRUE(m_translator.load(":build/client_en.qm"));
        QCoreApplication::installTranslator(&m_translator);
        RegistrySingleton::instance()->getUser().set_user_id(USER_ID);
        m_bus.wire(&m_window);
    }
    void TearDown() override
    {
        RegistrySingleton::instance()->clear();
        QCoreApplication::removeTranslator(&m_translator);
    }

    static std::string StoredPasscode(const std::string& digits)
    {
        const Cryptographer* cryptographer = CryptographerSingleton::instance();
        return cryptographer->encodePassword(cryptographer->hashPassword(digits));
    }

    // A key that may be used now: switched on always, never expiring, granting view.
    template <typename Key> static void MakeUsable(Key& key, brv::data::SecurityDescriptor* descriptor)
    {
        (void)key;
        descriptor->set_active(0xFFFFF);
        descriptor->set_active_from("00:00:00");
        descriptor->set_active_to("00:00:00");
        descriptor->set_expiration_date("9999-12-31 00:00:00");
        descriptor->set_permissions(0x1);
    }

    static brv::data::DocumentKey DocumentKey()
    {
        brv::data::DocumentKey key;
        key.mutable_document_key_document()->set_document_id(DOCUMENT_ID);
        key.mutable_document_key_user()->set_user_id(USER_ID);
        MakeUsable(key, key.mutable_document_key_security_descriptor());
        return key;
    }

    static brv::data::FolderKey FolderKey()
    {
        brv::data::FolderKey key;
        key.mutable_folder_key_folder()->set_folder_id(FOLDER_ID);
        key.set_folder_key_properties(0x1);
        MakeUsable(key, key.mutable_folder_key_security_descriptor());
        return key;
    }

    const testsupport::PinnedTimeZone m_zone { "UTC" };
    const testsupport::PinnedClock m_clock { "2025-01-15 12:00:00" };
    QTranslator m_translator;
    AbstractViewWindow m_window { nullptr };
    BusRecorder m_bus;
};

TEST_F(KeyOpener, SendsTheSelectRequestWithTheLoggedOnUserWithoutAnyDialog)
{
    ModalDialogDriver driver;
    EXPECT_TRUE(DocumentKeyOpener(DocumentKey()).open(&m_window));
    EXPECT_EQ(driver.handledCount(), 0);
    ASSERT_EQ(m_bus.requests().size(), 1U);
    const auto& request = m_bus.requests().front();
    EXPECT_EQ(request.majorOpcode, 40);
    EXPECT_EQ(request.minorOpcode, -35);
    brv::data::SelectDocumentKeyRequest select;
    ASSERT_TRUE(select.ParseFromString(request.request));
    EXPECT_EQ(select.document_key_user_id(), USER_ID);
    EXPECT_EQ(select.document_key_document_id(), DOCUMENT_ID);
}

TEST_F(KeyOpener, NamesOnlyTheFirstUnmetConditionAndSendsNothing)
{
    struct Row
    {
        const char* name;
        unsigned active;
        const char* expiration;
        unsigned permissions;
        const char* text;
    };
    const Row rows[] = {
        { "switched off and expired", 0xFFFFE, "2020-01-01 00:00:00", 1, "Key not active." },
        { "wrong month and weekday", 0x1, "9999-12-31 00:00:00", 1, "Key not active this month." },
        { "expired without view", 0xFFFFF, "2025-01-15 00:00:00", 0, "Key has expired." },
        { "view permission only", 0xFFFFF, "9999-12-31 00:00:00", 0xFFE, "Key view permission denied." },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_bus.clear();
        auto key = DocumentKey();
        auto* descriptor = key.mutable_document_key_security_descriptor();
        descriptor->set_active(row.active);
        descriptor->set_expiration_date(row.expiration);
        descriptor->set_permissions(row.permissions);
        descriptor->set_password(StoredPasscode(PASSCODE));
        std::vector<Warning> warnings;
        ModalDialogDriver driver;
        driver.expect(ReadWarning(warnings));
        EXPECT_FALSE(DocumentKeyOpener(key).open(&m_window));
        EXPECT_TRUE(driver.done());
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_EQ(warnings[0].title, "Access denied.");
        EXPECT_EQ(warnings[0].text, QString::fromUtf8(row.text));
        EXPECT_TRUE(m_bus.requests().empty());
    }
}

// A key whose hours or expiration lie outside the day or the calendar is refused as expired by both openers.
TEST_F(KeyOpener, RefusesAKeyWithAbsurdConditionsAsExpired)
{
    const struct
    {
        const char* name;
        const char* to;
        const char* expiration;
    } rows[] = {
        { "hours end thousands of years on", "99999999:00", "9999-12-31 00:00:00" },
        { "expiration year of nine digits", "00:00:00", "203142031-01-01" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_bus.clear();
        auto documentKey = DocumentKey();
        auto folderKey = FolderKey();
        for (auto* descriptor : { documentKey.mutable_document_key_security_descriptor(),
                 folderKey.mutable_folder_key_security_descriptor() }) {
            descriptor->set_active_region("America/New_York");
            descriptor->set_active_to(row.to);
            descriptor->set_expiration_date(row.expiration);
        }
        std::vector<Warning> warnings;
        ModalDialogDriver driver;
        driver.expect(ReadWarning(warnings));
        driver.expect(ReadWarning(warnings));
        EXPECT_FALSE(DocumentKeyOpener(documentKey).open(&m_window));
        EXPECT_FALSE(FolderKeyOpener(folderKey).open(&m_window, FolderKeyOpener::DocumentBrowser));
        EXPECT_TRUE(driver.done());
        ASSERT_EQ(warnings.size(), 2U);
        EXPECT_EQ(warnings[0].text, "Key has expired.");
        EXPECT_EQ(warnings[1].text, "Key has expired.");
        EXPECT_TRUE(m_bus.requests().empty());
    }
}

TEST_F(KeyOpener, OpensAKeyWithItsPasscodeOnlyWhenTheRightOneIsTyped)
{
    struct Row
    {
        const char* name;
        std::optional<std::string> typed; // nothing: the keypad is cancelled
        bool opens;
    };
    const Row rows[] = {
        { "right passcode", std::string(PASSCODE), true },
        { "wrong passcode", std::string("1357"), false },
        { "cancelled", std::nullopt, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_bus.clear();
        auto key = DocumentKey();
        key.mutable_document_key_security_descriptor()->set_password(StoredPasscode(PASSCODE));
        std::vector<Warning> warnings;
        ModalDialogDriver driver;
        driver.expect(row.typed ? ModalDialogDriver::TypePasscode(*row.typed) : ModalDialogDriver::Reject());
        if (!row.opens) {
            driver.expect(ReadWarning(warnings));
        }
        EXPECT_EQ(DocumentKeyOpener(key).open(&m_window), row.opens);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(m_bus.requests().size(), row.opens ? 1U : 0U);
        if (!row.opens) {
            ASSERT_EQ(warnings.size(), 1U);
            EXPECT_EQ(warnings[0].title, "Passcode Dialog");
            EXPECT_EQ(warnings[0].text, "Incorrect password!");
        }
    }
}

TEST_F(KeyOpener, RefusesAStoredPasscodeThatIsNotInItsStoredForm)
{
    auto key = DocumentKey();
    key.mutable_document_key_security_descriptor()->set_password("short");
    std::vector<Warning> warnings;
    ModalDialogDriver driver;
    driver.expect(ModalDialogDriver::TypePasscode(PASSCODE));
    driver.expect(ReadWarning(warnings));
    EXPECT_FALSE(DocumentKeyOpener(key).open(&m_window));
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(m_bus.requests().empty());
}

TEST_F(KeyOpener, ClearsTheEmphasisOfADocumentKeyAfterSelectingIt)
{
    auto key = DocumentKey();
    key.set_document_key_properties(0x5);
    EXPECT_TRUE(DocumentKeyOpener(key).open(&m_window));
    ASSERT_EQ(m_bus.requests().size(), 2U);
    EXPECT_EQ(m_bus.requests()[0].majorOpcode, 40);
    const auto& update = m_bus.requests()[1];
    EXPECT_EQ(update.majorOpcode, 56);
    EXPECT_EQ(update.minorOpcode, -33);
    brv::data::UpdateDocumentKeyRequest request;
    ASSERT_TRUE(request.ParseFromString(update.request));
    auto expected = key;
    expected.set_document_key_properties(0x4);
    EXPECT_TRUE(MessageDifferencer::Equals(request.document_key(), expected));

    m_bus.clear();
    key.set_document_key_properties(0x4);
    EXPECT_TRUE(DocumentKeyOpener(key).open(&m_window));
    EXPECT_EQ(m_bus.requests().size(), 1U);
}

TEST_F(KeyOpener, SendsTheFolderRequestThatTheKindOfWindowNeeds)
{
    const auto key = FolderKey();
    EXPECT_TRUE(FolderKeyOpener(key).open(&m_window, FolderKeyOpener::DocumentBrowser));
    ASSERT_EQ(m_bus.requests().size(), 1U);
    EXPECT_EQ(m_bus.requests()[0].majorOpcode, 43);
    EXPECT_EQ(m_bus.requests()[0].minorOpcode, -6);
    brv::data::SelectFolderKeyRequest select;
    ASSERT_TRUE(select.ParseFromString(m_bus.requests()[0].request));
    EXPECT_EQ(select.folder_key_user_id(), USER_ID);
    EXPECT_EQ(select.folder_parent_id(), FOLDER_ID);

    m_bus.clear();
    EXPECT_TRUE(FolderKeyOpener(key).open(&m_window, FolderKeyOpener::FolderKeys));
    ASSERT_EQ(m_bus.requests().size(), 1U);
    EXPECT_EQ(m_bus.requests()[0].majorOpcode, -26);
    EXPECT_EQ(m_bus.requests()[0].minorOpcode, -36);
    brv::data::OpenFolderKeyRequest open;
    ASSERT_TRUE(open.ParseFromString(m_bus.requests()[0].request));
    ASSERT_EQ(open.folder_key_size(), 1);
    // The folder opener leaves the key's emphasis alone.
    EXPECT_TRUE(MessageDifferencer::Equals(open.folder_key(0), key));
}

TEST_F(KeyOpener, ChecksAFolderKeyLikeADocumentKey)
{
    auto key = FolderKey();
    key.mutable_folder_key_security_descriptor()->set_permissions(0x40);
    std::vector<Warning> warnings;
    ModalDialogDriver driver;
    driver.expect(ReadWarning(warnings));
    EXPECT_FALSE(FolderKeyOpener(key).open(&m_window, FolderKeyOpener::FolderKeys));
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0].text, "Key view permission denied.");

    key.mutable_folder_key_security_descriptor()->set_permissions(0x1);
    key.mutable_folder_key_security_descriptor()->set_password(StoredPasscode(PASSCODE));
    driver.expect(ModalDialogDriver::TypePasscode(PASSCODE));
    EXPECT_TRUE(FolderKeyOpener(key).open(&m_window, FolderKeyOpener::DocumentBrowser));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(m_bus.requests().size(), 1U);
}

} // namespace
