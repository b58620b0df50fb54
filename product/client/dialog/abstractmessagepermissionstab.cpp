/*
 * Builds one check box per permission in a form layout and writes each start value into the
 * message through a message writer. Only after all boxes exist is each one connected, so every
 * later change of state writes its bit. setBox lets a concrete tab force a box's value and enabled
 * state, and that value is written into the message as well.
 */
#include "product/client/dialog/abstractmessagepermissionstab.h"

#include "library/core/proxy/messagewriter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>

AbstractMessagePermissionsTab::AbstractMessagePermissionsTab(
    brv::data::Message* message, const QList<Permission>& permissions, const char* context, QWidget* parent)
    : QWidget(parent)
    , m_message(message)
{
    auto* layout = new QFormLayout(this);
    layout->setFormAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    MessageWriter writer(*m_message);
    for (qsizetype index = 0; index < permissions.size(); ++index) {
        auto* box = new QCheckBox(this);
        // Rows follow the order of the given list; each label is translated in the concrete tab's
        // context.
        layout->addRow(QCoreApplication::translate(context, permissions[index].label), box);
        box->setChecked(permissions[index].checked);
        // The start value is written too, so the bit matches the box before any signal has fired.
        writer.setPermission(permissions[index].bit, permissions[index].checked);
        m_boxes.append({ permissions[index].bit, box });
    }
    // Connected only now, so that the start values call nothing.
    for (const auto& [bit, box] : std::as_const(m_boxes)) {
        connect(box, &QCheckBox::stateChanged, this,
            [this, bit](int state) { MessageWriter(*m_message).setPermission(bit, state == Qt::Checked); });
    }
}

QCheckBox* AbstractMessagePermissionsTab::checkBox(MessageProxy::Permission bit) const
{
    // A linear search; if a bit appears twice, the first box is returned.
    for (const auto& [boxBit, box] : m_boxes) {
        if (boxBit == bit) {
            return box;
        }
    }
    // No box holds this bit.
    return nullptr;
}

void AbstractMessagePermissionsTab::setBox(MessageProxy::Permission bit, bool checked, bool enabled)
{
    QCheckBox* box = checkBox(bit);
    // setBox uses the box without a null check, so the bit must belong to one of this tab's
    // permissions.
    box->setChecked(checked);
    // Written also when the box already showed the value, so that the bit holds it in every case.
    MessageWriter(*m_message).setPermission(bit, checked);
    box->setEnabled(enabled);
}
