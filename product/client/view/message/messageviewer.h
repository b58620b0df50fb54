#pragma once

#include "schema/message3.pb.h"
#include "schema/users3.pb.h"

#include <QString>

#include <optional>
#include <utility>

class TextReader;

// Whether a message window asks the recipient lists to leave the logged-on user out; the lists are the same
// either way.
enum ExcludeUserOption : int
{
    IncludeSessionUser = 0,
    ExcludeSessionUser = 1
};

// The read-only view of a message and the chain of earlier messages it answers, shown as one rich text, under the
// message windows. It owns a text reader until the inheriting window puts the reader into its layout, whose Qt
// parent deletes it from then on. Every server read here is a direct exchange on the GUI thread.
class MessageViewer
{
public:
    MessageViewer();
    virtual ~MessageViewer();
    MessageViewer(const MessageViewer&) = delete;
    MessageViewer& operator=(const MessageViewer&) = delete;

    // True when the message may be viewed and grants each of the asked permissions (copy to the clipboard,
    // export to a text file, export to a PDF file, print).
    static bool canDisplayMessage(const brv::data::Message& message, bool copy, bool text, bool pdf, bool print);
    // The message's own block followed by its chain, and the chain alone; the blocks are separated by "<hr>" and
    // a message that may not be shown under the flags is left out. A chain that cannot be read is a line saying so.
    static std::pair<QString, QString> getMessageChain(
        const brv::data::Message& message, bool copy, bool text, bool pdf, bool print);
    void displayMessageChain(const brv::data::Message& message, bool copy, bool text, bool pdf, bool print);

    TextReader* getMessageTextReader() const { return m_messageTextReader; }

protected:
    TextReader* m_messageTextReader;
};

// A text of the context that the message windows share ("MessageViewer"), in the user's language.
QString MessageViewerText(const char* key);
// The heading block of one message of a chain: sender, dates, subject, the To and Cc lines, then the body. The
// names and the subject are escaped; only the body is rich text.
QString FormatMessageReplyContent(const brv::data::Message& message);
// "RE: " and the subject, for a reply or a forward.
QString FormatMessageReplySubject(const brv::data::Message& message);
// The users' names, last name first, joined by "; ".
QString FormatUserNames(const brv::data::Users& users);
// The recipients of the message in one field (TO, CC or BCC), in the server's order; nothing when the exchange
// fails.
std::optional<brv::data::Users> SelectMessageUsers(
    const brv::data::Message& message, brv::data::Message_ufield field, ExcludeUserOption option = IncludeSessionUser);
// The names of the message's recipients in one field, or a line saying that they could not be read.
QString FormatMessageUsers(const brv::data::Message& message, brv::data::Message_ufield field);
