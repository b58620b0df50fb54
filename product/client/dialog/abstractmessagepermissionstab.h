#pragma once

#include "library/core/proxy/messageproxy.h"

#include <QList>
#include <QWidget>

class QCheckBox;

namespace brv::data {
class Message;
} // namespace brv::data

// A tab of check boxes, each of which switches one permission bit of a message that the caller keeps alive. The
// boxes start with the given values, written into the message as well; a box's change goes into its bit at once.
class AbstractMessagePermissionsTab : public QWidget
{
    Q_OBJECT

public:
    struct Permission
    {
        const char* label; // the translation key, in the context of the concrete tab
        MessageProxy::Permission bit;
        bool checked; // at start
    };

    QCheckBox* checkBox(MessageProxy::Permission bit) const;

public slots:
    // The read-only switch of the general tab: Qt::Checked or anything else.
    virtual void messageReadOnlyStateChanged(int state) = 0;

protected:
    // The labels are translated in the context of the concrete tab's class.
    AbstractMessagePermissionsTab(
        brv::data::Message* message, const QList<Permission>& permissions, const char* context, QWidget* parent);

    // Checks or clears the box, which writes its bit, and enables or disables it.
    void setBox(MessageProxy::Permission bit, bool checked, bool enabled);

private:
    brv::data::Message* m_message;
    QList<std::pair<MessageProxy::Permission, QCheckBox*>> m_boxes;
};
