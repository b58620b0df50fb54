#pragma once

#include "tests/product/client/view/message/messagebrowserfixture.h"
#include "tests/support/demoids.h"
#include "tests/support/fakedirectory.h"
#include "tests/support/modaldialogdriver.h"

#include "schema/documentkey3.pb.h"
#include "schema/insertdocumentkeyreply3.pb.h"
#include "schema/insertdocumentkeyrequest3.pb.h"
#include "schema/selectdocumentkeyreply3.pb.h"
#include "schema/selectdocumentkeyrequest3.pb.h"

#include <QApplication>
#include <QMessageBox>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// The world of the message editor and reader in a test: the message browser's (alice logged on, the demo
// messages, a bus that exchanges every server request with the fake server), the demo directory for the pickers,
// document keys held by chosen users, and the English texts.
class MessageWindowFixture : public MessageBrowserFixture
{
protected:
    static constexpr int BOB = 2;
    static constexpr int CAROL = 3;
    static constexpr int DAVE = 4;
    static constexpr int ALICE_FOLDER = 100;
    static constexpr int WELCOME_MESSAGE = testsupport::demo::WELCOME_ABOARD_MESSAGE;
    static constexpr int MEETING_MESSAGE = testsupport::demo::TEAM_MEETING_MESSAGE;
    static constexpr int TO_DO = 1001; // alice's document
    static constexpr int NOTES = 2000; // bob's document
    static constexpr int SELECT_DOCUMENT_KEY = 40;
    static constexpr int INSERT_DOCUMENT_KEY = 21;

    void SetUp() override
    {
        MessageBrowserFixture::SetUp();
        useEnglishTexts();
        brv::data::User alice = RegistrySingleton::instance()->getUser();
        alice.set_user_folder_id(ALICE_FOLDER);
        RegistrySingleton::instance()->setUser(alice);
        directory.addDemo();
        directory.teach(server);
        messages.setDocumentSource([this](int documentId) { return document(documentId); });
        server.handle(SELECT_DOCUMENT_KEY, 1, [this](const FakeRequest& request) { return selectKeys(request); });
        server.handle(INSERT_DOCUMENT_KEY, 1, [this](const FakeRequest& request) { return insertKey(request); });
    }

    brv::data::Message ownMessage(int messageId) const { return messages.message(messageId).value(); }

    // Alice's copy of a message she received, as her browser hands it over.
    brv::data::Message receivedCopy(int messageId) const
    {
        brv::data::Message copy = ownMessage(messageId);
        const auto row = messages.recipientRow(messageId, ALICE).value();
        copy.set_message_user_is_recipient(true);
        copy.set_message_user_message_id(messageId);
        copy.set_message_user_user_id(ALICE);
        copy.set_message_user_message_folder_id(row.first);
        copy.set_message_user_properties(row.second);
        return copy;
    }

    brv::data::Document document(int documentId) const
    {
        static const std::map<int, std::pair<int, std::string>> documents = {
            { TO_DO, { ALICE_FOLDER, "To Do" } },
            { NOTES, { 200, "Notes" } },
            { 1000, { ALICE_FOLDER, "Welcome" } },
        };
        brv::data::Document record;
        record.set_document_id(documentId);
        const auto known = documents.find(documentId);
        if (known != documents.end()) {
            record.set_document_folder_id(known->second.first);
            record.set_document_name(known->second.second);
        }
        return record;
    }

    // A key of the user to the document, with no conditions but the view right.
    void giveKey(int userId, int documentId)
    {
        const std::lock_guard lock(keyMutex);
        keyHolders[documentId].push_back(userId);
    }

    std::vector<int> holders(int documentId) const
    {
        const std::lock_guard lock(keyMutex);
        const auto found = keyHolders.find(documentId);
        return found == keyHolders.end() ? std::vector<int>() : found->second;
    }

    // The text of the one message box that opens, after it was answered with `button`.
    static ModalDialogDriver::Handler Answer(QString* text, QMessageBox::StandardButton button)
    {
        return [text, button](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_NE(box, nullptr);
            *text = box->text();
            ModalDialogDriver::ClickMessageBoxButton(button)(widget);
        };
    }

    // What the message windows show for recipients, attachments and a chain of earlier messages that could not be
    // read.
    static constexpr const char* RECIPIENTS_NOT_READ
        = "The recipients could not be read: the server did not answer, or its answer could not be read.";
    static constexpr const char* ATTACHMENTS_NOT_READ
        = "The attachments could not be read: the server did not answer, or its answer could not be read.";
    static constexpr const char* CHAIN_NOT_READ = "The earlier messages of this conversation could not be read: the "
                                                  "server did not answer, or its answer could not be read.";

    FakeDirectory directory;

private:
    // Switched on in every month and on every weekday.
    static constexpr unsigned ALWAYS_ACTIVE = 0xFFFFF;

    FakeReply selectKeys(const FakeRequest& request) const
    {
        brv::data::SelectDocumentKeyRequest select;
        if (!select.ParseFromString(request.payload)) {
            return { 3, 0, {} };
        }
        brv::data::SelectDocumentKeyReply reply;
        for (const int holder : holders(select.document_key_document_id())) {
            if (select.has_document_key_user_id() && select.document_key_user_id() != holder) {
                continue;
            }
            brv::data::DocumentKey* key = reply.add_document_key();
            key->mutable_document_key_user()->set_user_id(holder);
            *key->mutable_document_key_document() = document(select.document_key_document_id());
            brv::data::SecurityDescriptor* descriptor = key->mutable_document_key_security_descriptor();
            descriptor->set_active(ALWAYS_ACTIVE);
            descriptor->set_active_from("00:00:00");
            descriptor->set_active_to("00:00:00");
            descriptor->set_expiration_date("9999-12-31 00:00:00");
            descriptor->set_permissions(1);
        }
        return { 0, 0, reply.SerializeAsString() };
    }

    FakeReply insertKey(const FakeRequest& request)
    {
        brv::data::InsertDocumentKeyRequest insert;
        if (!insert.ParseFromString(request.payload)) {
            return { 3, 0, {} };
        }
        giveKey(insert.document_key().document_key_user().user_id(),
            insert.document_key().document_key_document().document_id());
        brv::data::InsertDocumentKeyReply reply;
        reply.set_return_code(1);
        return { 0, 0, reply.SerializeAsString() };
    }

    mutable std::mutex keyMutex;
    std::map<int, std::vector<int>> keyHolders;
};

} // namespace testsupport
