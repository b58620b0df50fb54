/*
 * Records the traffic that wiring routes here and can answer requests at once. receiveRequest
 * stores each request, asks the responder first, then falls back to the fixed answer for its major
 * opcode. It emits deliverReply inside that same call, so a window connected to it gets the reply
 * before its own emit returns. Replies and events are only stored.
 */
#include "tests/support/busrecorder.h"

namespace testsupport {

BusRecorder::BusRecorder(QObject* parent)
    : QObject(parent)
{ }

void BusRecorder::answer(common::Opcode majorOpcode, Answer answer)
{
    // A second answer for the same major opcode replaces the first.
    m_answers[majorOpcode] = std::move(answer);
}

void BusRecorder::clearAnswers()
{
    m_answers.clear();
}

void BusRecorder::setResponder(Responder responder)
{
    m_responder = std::move(responder);
}

void BusRecorder::clear()
{
    m_requests.clear();
    m_replies.clear();
    m_events.clear();
}

void BusRecorder::receiveEvent(
    const common::Evcode majorEvcode, const common::Evcode minorEvcode, const std::string& event)
{
    m_events.push_back({ majorEvcode, minorEvcode, event });
}

void BusRecorder::receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode,
    const std::string& request, const common::Ercode majorErcode, const common::Ercode minorErcode,
    const std::string& reply)
{
    m_replies.push_back({ majorOpcode, minorOpcode, request, majorErcode, minorErcode, reply });
}

void BusRecorder::receiveRequest(
    const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request)
{
    const Request received { majorOpcode, minorOpcode, request };
    m_requests.push_back(received);
    // With no responder set, or when the responder returns nothing, the request falls through to
    // the fixed answers. A responder's answer wins even when a fixed one exists.
    std::optional<Answer> answer;
    if (m_responder) {
        answer = m_responder(received);
    }
    if (!answer) {
        if (const auto it = m_answers.find(majorOpcode); it != m_answers.end()) {
            answer = it->second;
        }
    }
    // With neither kind of answer, nothing is emitted and the request is only recorded.
    if (answer) {
        emit deliverReply(majorOpcode, minorOpcode, request, answer->majorErcode, answer->minorErcode, answer->reply);
    }
}

} // namespace testsupport
