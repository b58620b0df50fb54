#include "tests/support/messagerecorder.h"

#include <cassert>
#include <optional>

namespace testsupport {

namespace {

std::optional<QStringList> Recorded;

} // namespace

MessageRecorder::MessageRecorder()
{
    assert(!Recorded);
    Recorded.emplace();
    m_previous = qInstallMessageHandler(&MessageRecorder::Handle);
}

MessageRecorder::~MessageRecorder()
{
    qInstallMessageHandler(m_previous);
    Recorded.reset();
}

QStringList MessageRecorder::warnings() const
{
    return *Recorded;
}

void MessageRecorder::clear()
{
    Recorded->clear();
}

void MessageRecorder::Handle(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && Recorded) {
        Recorded->append(message);
    }
}

} // namespace testsupport
