/*
 * Shared base of the reply audit events, which keeps the request, the reply and both error codes
 * and turns them into one logged line. In the concrete classes shown, the constructor sets the
 * header and calls countOutcome. operator() asks auditEvent before handleEvent, adds reason and,
 * with details, msg for a failed reply, and then ends in handleSuccess or handleFailure, which
 * write the line through logEvent with its outcome.
 */
#include "library/gui/log/replylogevent.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The server's major error codes that have a text of their own.
struct ErrorText
{
    int majorErcode;
    const char* key;
};

// QT_TRANSLATE_NOOP marks each key for Qt's translation tools under the context ReplyLogEvent,
// while the array keeps the plain keys. operator() translates them at run time with
// ReplyLogEvent::tr, which uses the same context. The search is linear, so a code listed twice
// would yield its first key.
constexpr std::array ERROR_TEXTS {
    ErrorText { 4, QT_TRANSLATE_NOOP("ReplyLogEvent", "DatabaseExecuteStatementErMsg") },
    ErrorText { 7, QT_TRANSLATE_NOOP("ReplyLogEvent", "DatabasePrepareStatementErMsg") },
    ErrorText { 8, QT_TRANSLATE_NOOP("ReplyLogEvent", "DatabaseRuntimeErMsg") },
    ErrorText { 9, QT_TRANSLATE_NOOP("ReplyLogEvent", "ProtoParseFromStringErMsg") },
    ErrorText { 10, QT_TRANSLATE_NOOP("ReplyLogEvent", "ProtoSerializeToStringErMsg") },
    ErrorText { 15, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadDocumentIdErMsg") },
    ErrorText { 19, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadDocumentKeyIdErMsg") },
    ErrorText { 22, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadDocumentSysEndErMsg") },
    ErrorText { 26, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadFolderIdErMsg") },
    ErrorText { 30, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadFolderKeyIdErMsg") },
    ErrorText { 35, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadGroupIdErMsg") },
    ErrorText { 39, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadGroupKeyIdErMsg") },
    ErrorText { 44, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadIdErMsg") },
    ErrorText { 46, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageDocumentDocumentIdErMsg") },
    ErrorText { 47, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageDocumentMessageIdErMsg") },
    ErrorText { 50, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageFolderIdErMsg") },
    ErrorText { 51, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageFolderNameErMsg") },
    ErrorText { 52, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageFolderParentIdErMsg") },
    ErrorText { 53, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageFolderUserIdErMsg") },
    ErrorText { 54, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageIdErMsg") },
    ErrorText { 55, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageSubjectErMsg") },
    ErrorText { 56, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageTimeDifferentialErMsg") },
    ErrorText { 58, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageUserIdErMsg") },
    ErrorText { 59, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageUserMessageIdErMsg") },
    ErrorText { 60, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadMessageUserUserIdErMsg") },
    ErrorText { 62, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadNameErMsg") },
    ErrorText { 63, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadPasswordErMsg") },
    ErrorText { 64, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadSequenceValueErMsg") },
    ErrorText { 65, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadServerTimezoneErMsg") },
    ErrorText { 66, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadSessionIdErMsg") },
    ErrorText { 73, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadUserGroupGroupIdErMsg") },
    ErrorText { 74, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadUserGroupIdErMsg") },
    ErrorText { 75, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceBadUserIdErMsg") },
    ErrorText { 80, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceCannotAllocateMessageBlockErMsg") },
    ErrorText { 81, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceDecryptionAuthenticationErMsg") },
    ErrorText { 82, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceEncryptionAuthenticationErMsg") },
    ErrorText { 83, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceInsertSessionRecordErMsg") },
    ErrorText { 85, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceInvalidMajorProtocolErMsg") },
    ErrorText { 86, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceInvalidMinorProtocolErMsg") },
    ErrorText { 90, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceNoDataFoundErMsg") },
    ErrorText { 92, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceNoUserFoundErMsg") },
    ErrorText { 94, QT_TRANSLATE_NOOP("ReplyLogEvent", "ServiceVerifyMessageDatabaseErMsg") },
};

// The key for any major code the table lacks, e.g. 3 or 95.
constexpr char UNKNOWN_ERROR_TEXT[] = QT_TRANSLATE_NOOP("ReplyLogEvent", "UnknownErMsg");

constexpr char ID_SEPARATOR[] = ", ";

} // namespace

// The error codes are set here, before a derived constructor's body runs, so countOutcome called
// there already sees the right outcome.
ReplyLogEvent::ReplyLogEvent(int majorOpcode, int minorOpcode, const std::string& request, int majorErcode,
    int minorErcode, const std::string& reply, QObject* parent)
    : ClientLogEvent(parent)
    , m_majorOpcode(majorOpcode)
    , m_minorOpcode(minorOpcode)
    , m_request(request)
    , m_majorErcode(majorErcode)
    , m_minorErcode(minorErcode)
    , m_reply(reply)
{ }

ReplyLogEvent::~ReplyLogEvent() = default;

std::string ReplyLogEvent::operator()()
{
    // auditEvent comes first, so an event the user does not audit is never parsed.
    if (!auditEvent() || !handleEvent()) {
        return std::string();
    }
    // The minor error code plays no part: (0, any) is a success.
    if (!failed()) {
        return handleSuccess();
    }
    // reason goes in as a number and is not escaped; msg is a text value, which the ACE log's copy
    // of a long line may shorten.
    addKeyValuePair("reason", m_majorErcode);
    if (addEventDetails()) {
        // When no translation is loaded, tr returns the key itself, so for code 54 msg reads
        // ServiceBadMessageIdErMsg.
        addKeyValuePair("msg", tr(errorTextKey(m_majorErcode)).toUtf8().toStdString());
    }
    return handleFailure();
}

std::string ReplyLogEvent::handleSuccess()
{
    return logEvent(cef::SuccessOutcome);
}

std::string ReplyLogEvent::handleFailure()
{
    return logEvent(cef::FailureOutcome);
}

const char* ReplyLogEvent::errorTextKey(int majorErcode)
{
    const auto found = std::find_if(ERROR_TEXTS.begin(), ERROR_TEXTS.end(),
        [majorErcode](const ErrorText& text) { return text.majorErcode == majorErcode; });
    return found != ERROR_TEXTS.end() ? found->key : UNKNOWN_ERROR_TEXT;
}

void ReplyLogEvent::countOutcome(int& successCount, int& failureCount)
{
    // The reply's major code picks the counter: after two successes, a failed event raises the
    // failure count from 0 to 1 and logs cnt=1, so each outcome is numbered on its own.
    int& count = failed() ? failureCount : successCount;
    ++count;
    // Because addKeyValuePair keeps a key's first value, this cnt stays final; the cast selects
    // the unsigned overload.
    addKeyValuePair("cnt", static_cast<unsigned int>(count));
}

void ReplyLogEvent::addIdList(const std::vector<int>& ids, const char* label)
{
    if (ids.empty()) {
        return;
    }
    // For example, ids {12, 7, 30} give cs1 = "12, 7, 30" under the given label; as a text value,
    // the list may be shortened in the ACE log.
    std::string list;
    for (const int id : ids) {
        if (!list.empty()) {
            list += ID_SEPARATOR;
        }
        list += std::to_string(id);
    }
    addLabel("cs1Label", label);
    addKeyValuePair("cs1", list);
}
