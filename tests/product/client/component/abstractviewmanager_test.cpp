/*
 * Checks that AbstractViewManager routes each incoming reply to processReply or processError by
 * its two error codes, and that a manager overriding nothing emits nothing. SplittingManager
 * records which hook was called and with what arguments.
 */
#include "product/client/component/abstractviewmanager.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SplittingManager : public AbstractViewManager
{
public:
    SplittingManager()
        : AbstractViewManager(nullptr)
    { }

    void processReply(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const std::string& reply) override
    {
        log.push_back("processReply " + std::to_string(majorOpcode) + " " + std::to_string(minorOpcode) + " " + request
            + " " + reply);
    }
    void processError(const common::Opcode majorOpcode, const common::Opcode minorOpcode, const std::string& request,
        const common::Ercode majorErcode, const common::Ercode minorErcode, const std::string& reply) override
    {
        log.push_back("processError " + std::to_string(majorOpcode) + " " + std::to_string(minorOpcode) + " " + request
            + " " + std::to_string(majorErcode) + " " + std::to_string(minorErcode) + " " + reply);
    }

    std::vector<std::string> log;
};

// Only the pair 0 and 0 counts as success; a nonzero value in either code, negative included, goes
// to processError with both codes passed on.
TEST(AbstractViewManager, SplitsRepliesByTheirTwoErrorCodesOnly)
{
    const struct
    {
        common::Ercode major;
        common::Ercode minor;
        std::string expected;
    } replies[] = {
        { 0, 0, "processReply 41 -35 request reply" },
        { 0, 1, "processError 41 -35 request 0 1 reply" },
        { 1, 0, "processError 41 -35 request 1 0 reply" },
        { -1, 1, "processError 41 -35 request -1 1 reply" },
        { 63, 5, "processError 41 -35 request 63 5 reply" },
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.expected);
        // A fresh manager for each row, so its log holds only the one call this reply made.
        SplittingManager manager;
        // Through the bus slot, as a connection would call it.
        QMetaObject::invokeMethod(&manager, "receiveReply", Q_ARG(common::Opcode, 41), Q_ARG(common::Opcode, -35),
            Q_ARG(std::string, "request"), Q_ARG(common::Ercode, reply.major), Q_ARG(common::Ercode, reply.minor),
            Q_ARG(std::string, "reply"));
        EXPECT_THAT(manager.log, ElementsAre(reply.expected));
    }
}

// With no hook overridden, replies of either outcome, a request and an event must all pass without
// any of the three signals being emitted.
TEST(AbstractViewManager, IgnoresEverythingWhenNothingIsOverridden)
{
    AbstractViewManager manager(nullptr);
    std::vector<std::string> emitted;
    QObject::connect(&manager, &Component::deliverRequest, [&] { emitted.push_back("request"); });
    QObject::connect(&manager, &Component::deliverReply, [&] { emitted.push_back("reply"); });
    QObject::connect(&manager, &Component::deliverEvent, [&] { emitted.push_back("event"); });
    manager.receiveReply(41, 1, "q", 0, 0, "r");
    manager.receiveReply(41, 1, "q", -1, 1, "");
    manager.receiveRequest(-26, 1, "");
    manager.receiveEvent(-1, 1, "");
    EXPECT_THAT(emitted, IsEmpty());
}

} // namespace
