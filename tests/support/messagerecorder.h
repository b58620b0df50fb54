#pragma once

#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// Records the warnings and critical messages written to Qt's message log for the lifetime of the object (instead
// of printing them) and restores the previous message handler afterwards. One recorder at a time.
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The texts of the warnings written so far, oldest first.
    QStringList warnings() const;
    // The texts of the critical messages written so far, oldest first.
    QStringList criticals() const;
    void clear();

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_previous;
};

} // namespace testsupport
