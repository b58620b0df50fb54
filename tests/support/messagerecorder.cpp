/*
 * Captures Qt warnings and criticals into file-level lists while a recorder lives; the lists are
 * globals because the installed handler is a plain function with no object.
 */
#include "tests/support/messagerecorder.h"

#include <cassert>
#include <optional>

namespace testsupport {

namespace {

std::optional<QStringList> Recorded;
std::optional<QStringList> RecordedCriticals;

} // namespace

MessageRecorder::MessageRecorder()
{
    // Only one recorder may exist at a time, since every recorder would share these lists.
    assert(!Recorded);
    Recorded.emplace();
    RecordedCriticals.emplace();
    m_previous = qInstallMessageHandler(&MessageRecorder::Handle);
}

MessageRecorder::~MessageRecorder()
{
    qInstallMessageHandler(m_previous);
    Recorded.reset();
    RecordedCriticals.reset();
}

QStringList MessageRecorder::warnings() const
{
    return *Recorded;
}

QStringList MessageRecorder::criticals() const
{
    return *RecordedCriticals;
}

void MessageRecorder::clear()
{
    Recorded->clear();
    RecordedCriticals->clear();
}

void MessageRecorder::Handle(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Messages of any other type are neither recorded nor passed to the previous handler.
    if (type == QtWarningMsg && Recorded) {
        Recorded->append(message);
    } else if (type == QtCriticalMsg && RecordedCriticals) {
        RecordedCriticals->append(message);
    }
}

} // namespace testsupport
