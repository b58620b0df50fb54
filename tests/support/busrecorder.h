#pragma once

#include "library/gui/icomponent.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// A stand-in for the bus around one window: it records every request, reply and event that reaches it and can
// answer a request synchronously, the way the real bus answers before the emitting call returns.
//
//     BusRecorder bus;
//     bus.wire(&window);                              // window -> bus requests, bus -> window replies/events
//     bus.answer(41, {0, 0, replyBytes});             // every request 41 gets this reply at once
//     emit window.deliverRequest(41, -35, requestBytes);
//     EXPECT_EQ(bus.requests().size(), 1u);
class BusRecorder : public QObject, public IComponent
{
    Q_OBJECT

public:
    struct Request
    {
        common::Opcode majorOpcode;
        common::Opcode minorOpcode;
        std::string request;
    };
    struct Reply
    {
        common::Opcode majorOpcode;
        common::Opcode minorOpcode;
        std::string request;
        common::Ercode majorErcode;
        common::Ercode minorErcode;
        std::string reply;
    };
    struct Event
    {
        common::Evcode majorEvcode;
        common::Evcode minorEvcode;
        std::string event;
    };
    // What a request is answered with; the reply travels under the request's own opcodes.
    struct Answer
    {
        common::Ercode majorErcode = 0;
        common::Ercode minorErcode = 0;
        std::string reply;
    };
    using Responder = std::function<std::optional<Answer>(const Request&)>;

    explicit BusRecorder(QObject* parent = nullptr);

    // Connects the window as the executive connector does: its requests (and any replies or events it emits)
    // come here, and this recorder's replies and events go to the window.
    template <typename Window> void wire(Window* window)
    {
        connect(window, &Window::deliverRequest, this, &BusRecorder::receiveRequest);
        connect(window, &Window::deliverReply, this, &BusRecorder::receiveReply);
        connect(window, &Window::deliverEvent, this, &BusRecorder::receiveEvent);
        connect(this, &BusRecorder::deliverReply, window, &Window::receiveReply);
        connect(this, &BusRecorder::deliverEvent, window, &Window::receiveEvent);
    }

    // Answers every later request with this major opcode; a responder, when set, is asked first.
    void answer(common::Opcode majorOpcode, Answer answer);
    // Forgets every answer given with answer(): a request that the responder does not answer then gets no reply.
    void clearAnswers();
    void setResponder(Responder responder);

    const std::vector<Request>& requests() const { return m_requests; }
    const std::vector<Reply>& replies() const { return m_replies; }
    const std::vector<Event>& events() const { return m_events; }
    void clear();

signals:
    void deliverEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string());
    void deliverReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string());
    void deliverRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string());

public slots:
    void receiveEvent(const common::Evcode majorEvcode, const common::Evcode minorEvcode = 1,
        const std::string& event = std::string()) override;
    void receiveReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string(), const common::Ercode majorErcode = 0,
        const common::Ercode minorErcode = 0, const std::string& reply = std::string()) override;
    void receiveRequest(const common::Opcode majorOpcode, const common::Opcode minorOpcode = 1,
        const std::string& request = std::string()) override;

private:
    std::vector<Request> m_requests;
    std::vector<Reply> m_replies;
    std::vector<Event> m_events;
    std::map<common::Opcode, Answer> m_answers;
    Responder m_responder;
};

} // namespace testsupport
