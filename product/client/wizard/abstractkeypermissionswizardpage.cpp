/*
 * Builds one check box per Permission in table order and registers each one as a wizard field
 * under the permission's field name. The label is translated in the permission's own context, and
 * the box starts in the state given by its on flag. box(index) returns the box for a table row.
 */
#include "product/client/wizard/abstractkeypermissionswizardpage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QVBoxLayout>

AbstractKeyPermissionsWizardPage::AbstractKeyPermissionsWizardPage(
    QWidget* parent, std::span<const Permission> permissions)
    : QWizardPage(parent)
{
    auto* layout = new QVBoxLayout(this);
    for (const Permission& permission : permissions) {
        auto* box = new QCheckBox(QCoreApplication::translate(permission.context, permission.label), this);
        registerField(permission.field, box);
        layout->addWidget(box);
        m_boxes.push_back(box);
    }
    layout->addStretch();
    // m_boxes has exactly one entry per table row, in table order, so the same index addresses
    // both.
    for (std::size_t index = 0; index < permissions.size(); ++index) {
        m_boxes[index]->setChecked(permissions[index].on);
    }
}

QCheckBox* AbstractKeyPermissionsWizardPage::box(std::size_t index) const
{
    // at() throws std::out_of_range for an index past the end of the table.
    return m_boxes.at(index);
}
