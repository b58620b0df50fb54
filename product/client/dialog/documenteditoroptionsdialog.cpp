/*
 * Shows one group box per tool bar or dock, fills its widgets from stored settings, and writes
 * them back only when Save is pressed. makeGroup decides which widgets a group has, and the init,
 * save and reset methods must touch only those: the revision dock has neither a display nor a
 * break box, and the URL dock has no break box. Areas pass as Qt area ints through CheckArea,
 * which turns a stored value into a checked radio button, and CheckedArea, which turns the checked
 * button back into a value.
 */
#include "product/client/dialog/documenteditoroptionsdialog.h"

#include "library/core/lib/settings.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Pixels; the dialog may grow wider but not narrower.
const int MINIMUM_WIDTH = 480;

// A stored area checks the radio button of that area; any other value checks the group's fallback button.
void CheckArea(const DocumentEditorOptionsDialog::OptionGroup& group, int area, QRadioButton* fallback)
{
    // A value that names no single area, such as 0 or 3 (left and right together), falls to the
    // fallback button.
    QRadioButton* button = fallback;
    switch (area) {
    case Qt::LeftToolBarArea:
        button = group.leftRadioButton;
        break;
    case Qt::RightToolBarArea:
        button = group.rightRadioButton;
        break;
    case Qt::TopToolBarArea:
        button = group.topRadioButton;
        break;
    case Qt::BottomToolBarArea:
        button = group.bottomRadioButton;
        break;
    default:
        break;
    }
    // Auto-exclusive radio buttons in one group box uncheck the previously checked one, so exactly
    // one button of the group is checked after each call.
    button->setChecked(true);
}

// Tool bars fall back to top, which equals TOOL_BAR_AREA_DEFAULT.
void CheckToolBarArea(const DocumentEditorOptionsDialog::OptionGroup& group, int area)
{
    CheckArea(group, area, group.topRadioButton);
}

// The area of the checked radio button, tried left, right, top, bottom.
int CheckedArea(const DocumentEditorOptionsDialog::OptionGroup& group, int fallback)
{
    if (group.leftRadioButton->isChecked()) {
        return Qt::LeftToolBarArea;
    }
    if (group.rightRadioButton->isChecked()) {
        return Qt::RightToolBarArea;
    }
    if (group.topRadioButton->isChecked()) {
        return Qt::TopToolBarArea;
    }
    if (group.bottomRadioButton->isChecked()) {
        return Qt::BottomToolBarArea;
    }
    // Reached only if no button is checked; after initAreaOptions every group has one, so Save
    // stores the checked area.
    return fallback;
}

} // namespace

// The group boxes must exist before getLayout places them and before the init methods read into
// their widgets; the two booleans give each group its display and break boxes.
DocumentEditorOptionsDialog::DocumentEditorOptionsDialog(QWidget* parent)
    : QDialog(parent)
{
    m_standardToolBar = makeGroup(tr("StandardToolBarGroupBoxTitle"), true, true);
    m_formattingToolBar = makeGroup(tr("FormattingToolBarGroupBoxTitle"), true, true);
    m_iconToolBar = makeGroup(tr("IconToolBarGroupBoxTitle"), true, true);
    m_urlDock = makeGroup(tr("UrlAttachmentsDockWidgetGroupBoxTitle"), true, false);
    m_revisionDock = makeGroup(tr("RevisionHistoryDockWidgetGroupBoxTitle"), false, false);
    m_buttonBox
        = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Reset, this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(getLayout());
    layout->addWidget(m_buttonBox);
    setWindowTitle(tr("DocumentEditorOptionsDialogWindowTitle"));
    setWindowIcon(QIcon(QStringLiteral(":icons/32x32/document_text.png")));
    setMinimumWidth(MINIMUM_WIDTH);

    initDisplayOptions();
    initAreaOptions();
    initBreakOptions();

    // Reset has neither the accept nor the reject role, so the button box reports it only through
    // clicked; Save and Cancel also pass through clicked and are ignored there.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &DocumentEditorOptionsDialog::accepted);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &DocumentEditorOptionsDialog::clicked);
}

// Every group gets the four area buttons; display and hasBreak add the check boxes above and below
// them. The widgets are owned by the group box, which the dialog owns, so the returned struct
// holds only non-owning pointers.
DocumentEditorOptionsDialog::OptionGroup DocumentEditorOptionsDialog::makeGroup(
    const QString& title, bool display, bool hasBreak)
{
    OptionGroup group;
    group.groupBox = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(group.groupBox);
    if (display) {
        group.displayCheckBox = new QCheckBox(tr("DisplayCheckBox"), group.groupBox);
        layout->addWidget(group.displayCheckBox);
    }
    // Radio buttons that share the group box exclude each other.
    group.leftRadioButton = new QRadioButton(tr("LeftAreaRadioButton"), group.groupBox);
    group.rightRadioButton = new QRadioButton(tr("RightAreaRadioButton"), group.groupBox);
    group.topRadioButton = new QRadioButton(tr("TopAreaRadioButton"), group.groupBox);
    group.bottomRadioButton = new QRadioButton(tr("BottomAreaRadioButton"), group.groupBox);
    layout->addWidget(group.leftRadioButton);
    layout->addWidget(group.rightRadioButton);
    layout->addWidget(group.topRadioButton);
    layout->addWidget(group.bottomRadioButton);
    if (hasBreak) {
        group.breakCheckBox = new QCheckBox(tr("BreakCheckBox"), group.groupBox);
        layout->addWidget(group.breakCheckBox);
    }
    return group;
}

// The grid is created without a parent and becomes owned by the dialog's layout when the
// constructor adds it; tool bars fill row 0 and docks row 1.
QGridLayout* DocumentEditorOptionsDialog::getLayout()
{
    auto* grid = new QGridLayout;
    grid->addWidget(m_standardToolBar.groupBox, 0, 0);
    grid->addWidget(m_formattingToolBar.groupBox, 0, 1);
    grid->addWidget(m_iconToolBar.groupBox, 0, 2);
    grid->addWidget(m_urlDock.groupBox, 1, 0);
    grid->addWidget(m_revisionDock.groupBox, 1, 1);
    return grid;
}

void DocumentEditorOptionsDialog::initDisplayOptions()
{
    Settings settings;
    m_standardToolBar.displayCheckBox->setChecked(
        settings.value(STANDARD_TOOL_BAR_DISPLAY, STANDARD_TOOL_BAR_DISPLAY_DEFAULT).toBool());
    m_formattingToolBar.displayCheckBox->setChecked(
        settings.value(FORMATTING_TOOL_BAR_DISPLAY, FORMATTING_TOOL_BAR_DISPLAY_DEFAULT).toBool());
    m_iconToolBar.displayCheckBox->setChecked(
        settings.value(ICON_TOOL_BAR_DISPLAY, ICON_TOOL_BAR_DISPLAY_DEFAULT).toBool());
    // The revision dock is skipped because its group has no display box.
    m_urlDock.displayCheckBox->setChecked(settings.value(URL_DOCK_DISPLAY, URL_DOCK_DISPLAY_DEFAULT).toBool());
}

void DocumentEditorOptionsDialog::initAreaOptions()
{
    Settings settings;
    // A stored 8 checks the standard tool bar's bottom button; a stored 0 shows top.
    CheckToolBarArea(m_standardToolBar, settings.value(STANDARD_TOOL_BAR_AREA, TOOL_BAR_AREA_DEFAULT).toInt());
    CheckToolBarArea(m_formattingToolBar, settings.value(FORMATTING_TOOL_BAR_AREA, TOOL_BAR_AREA_DEFAULT).toInt());
    CheckToolBarArea(m_iconToolBar, settings.value(ICON_TOOL_BAR_AREA, TOOL_BAR_AREA_DEFAULT).toInt());
    // Dock areas use the same 1, 2, 4, 8 values as tool-bar areas, so the tool-bar cases in
    // CheckArea also match dock values; the fallback buttons equal each dock's default area.
    CheckArea(m_urlDock, settings.value(URL_DOCK_AREA, URL_DOCK_AREA_DEFAULT).toInt(), m_urlDock.bottomRadioButton);
    CheckArea(m_revisionDock, settings.value(REVISION_DOCK_AREA, REVISION_DOCK_AREA_DEFAULT).toInt(),
        m_revisionDock.leftRadioButton);
}

void DocumentEditorOptionsDialog::initBreakOptions()
{
    Settings settings;
    m_standardToolBar.breakCheckBox->setChecked(
        settings.value(STANDARD_TOOL_BAR_BREAK, STANDARD_TOOL_BAR_BREAK_DEFAULT).toBool());
    m_formattingToolBar.breakCheckBox->setChecked(
        settings.value(FORMATTING_TOOL_BAR_BREAK, FORMATTING_TOOL_BAR_BREAK_DEFAULT).toBool());
    m_iconToolBar.breakCheckBox->setChecked(settings.value(ICON_TOOL_BAR_BREAK, ICON_TOOL_BAR_BREAK_DEFAULT).toBool());
}

void DocumentEditorOptionsDialog::saveDisplayOptions()
{
    Settings settings;
    settings.setValue(STANDARD_TOOL_BAR_DISPLAY, m_standardToolBar.displayCheckBox->isChecked());
    settings.setValue(FORMATTING_TOOL_BAR_DISPLAY, m_formattingToolBar.displayCheckBox->isChecked());
    settings.setValue(ICON_TOOL_BAR_DISPLAY, m_iconToolBar.displayCheckBox->isChecked());
    settings.setValue(URL_DOCK_DISPLAY, m_urlDock.displayCheckBox->isChecked());
}

void DocumentEditorOptionsDialog::saveAreaOptions()
{
    Settings settings;
    // The stored number is the Qt area value of the checked button, e.g. 1 for left, which
    // initAreaOptions reads back the same way.
    settings.setValue(STANDARD_TOOL_BAR_AREA, CheckedArea(m_standardToolBar, TOOL_BAR_AREA_DEFAULT));
    settings.setValue(FORMATTING_TOOL_BAR_AREA, CheckedArea(m_formattingToolBar, TOOL_BAR_AREA_DEFAULT));
    settings.setValue(ICON_TOOL_BAR_AREA, CheckedArea(m_iconToolBar, TOOL_BAR_AREA_DEFAULT));
    settings.setValue(URL_DOCK_AREA, CheckedArea(m_urlDock, URL_DOCK_AREA_DEFAULT));
    settings.setValue(REVISION_DOCK_AREA, CheckedArea(m_revisionDock, REVISION_DOCK_AREA_DEFAULT));
}

void DocumentEditorOptionsDialog::saveBreakOptions()
{
    Settings settings;
    settings.setValue(STANDARD_TOOL_BAR_BREAK, m_standardToolBar.breakCheckBox->isChecked());
    settings.setValue(FORMATTING_TOOL_BAR_BREAK, m_formattingToolBar.breakCheckBox->isChecked());
    settings.setValue(ICON_TOOL_BAR_BREAK, m_iconToolBar.breakCheckBox->isChecked());
}

void DocumentEditorOptionsDialog::reset()
{
    // The area fallbacks are the same as in initAreaOptions, so Reset shows what a missing setting
    // would show.
    m_standardToolBar.displayCheckBox->setChecked(STANDARD_TOOL_BAR_DISPLAY_DEFAULT);
    m_formattingToolBar.displayCheckBox->setChecked(FORMATTING_TOOL_BAR_DISPLAY_DEFAULT);
    m_iconToolBar.displayCheckBox->setChecked(ICON_TOOL_BAR_DISPLAY_DEFAULT);
    m_urlDock.displayCheckBox->setChecked(URL_DOCK_DISPLAY_DEFAULT);
    CheckToolBarArea(m_standardToolBar, TOOL_BAR_AREA_DEFAULT);
    CheckToolBarArea(m_formattingToolBar, TOOL_BAR_AREA_DEFAULT);
    CheckToolBarArea(m_iconToolBar, TOOL_BAR_AREA_DEFAULT);
    CheckArea(m_urlDock, URL_DOCK_AREA_DEFAULT, m_urlDock.bottomRadioButton);
    CheckArea(m_revisionDock, REVISION_DOCK_AREA_DEFAULT, m_revisionDock.leftRadioButton);
    m_standardToolBar.breakCheckBox->setChecked(STANDARD_TOOL_BAR_BREAK_DEFAULT);
    m_formattingToolBar.breakCheckBox->setChecked(FORMATTING_TOOL_BAR_BREAK_DEFAULT);
    m_iconToolBar.breakCheckBox->setChecked(ICON_TOOL_BAR_BREAK_DEFAULT);
}

void DocumentEditorOptionsDialog::accepted()
{
    saveDisplayOptions();
    saveAreaOptions();
    saveBreakOptions();
    // accept() comes after the writes, so code reacting to the dialog's finished signal already
    // reads the new settings.
    accept();
}

void DocumentEditorOptionsDialog::rejected()
{
    reject();
}

void DocumentEditorOptionsDialog::clicked(QAbstractButton* button)
{
    // button() returns null when the box has no Reset button, and the null check keeps a null
    // argument from matching it.
    if (button != nullptr && button == m_buttonBox->button(QDialogButtonBox::Reset)) {
        reset();
    }
}
