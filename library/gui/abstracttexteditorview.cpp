/*
 * Builds the shared frame of the text editor windows. The constructor creates every action, menu,
 * combo and tool button with its icon and text. The initialize methods then give these tips and
 * checkable state, add separators, and place them in the menu bar and tool bars. The view edits no
 * text itself: it turns user choices into signals such as setAlignment and insertIcon, and
 * cursorPositionChanged mirrors the editor's current formats back into the actions and combos with
 * their signals blocked. Icons inserted from the icon tool bar are also remembered on a row of
 * memory buttons, filled round-robin by m_iconMemoryCounter.
 */
#include "library/gui/abstracttexteditorview.h"

#include "library/gui/contenticons.h"
#include "library/gui/linguist.h"
#include "library/gui/textdocument.h"

#include <QAction>
#include <QActionGroup>
#include <QColor>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTextBlockFormat>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>

namespace {

// Every icon comes from the 32x32 resource folder, whatever size it is shown at; name is a path
// below that folder, such as "undo.png" or "dark_grey/list_style_bullets.png".
QIcon Icon(const char* name)
{
    return QIcon(QStringLiteral(":icons/32x32/") + QString::fromLatin1(name));
}

// The list styles, their keys and icons in the order of the Insert menu and the list group.
struct ListStyle
{
    QTextListFormat::Style style;
    // The translation key that tr turns into the action's text.
    const char* key;
    // The icon's path below the 32x32 folder, as Icon expects it.
    const char* icon;
};
// addListActions pairs entry i with the i-th target it is given, so both of its callers list their
// actions in this order (Circle, Disc, Square, Decimal, upper and lower Alpha, upper and lower
// Roman); reordering this table relabels those actions.
const ListStyle LIST_STYLES[8] = {
    { QTextListFormat::ListCircle, "TextListCircle", "list_style_bullets.png" },
    { QTextListFormat::ListDisc, "TextListDisc", "dark_grey/list_style_bullets.png" },
    { QTextListFormat::ListSquare, "TextListSquare", "blue_dark_grey/list_style_bullets.png" },
    { QTextListFormat::ListDecimal, "TextListDecimal", "list_style_numbered.png" },
    { QTextListFormat::ListUpperAlpha, "TextListUpperAlpha", "green_dark_grey/list_style_numbered.png" },
    { QTextListFormat::ListLowerAlpha, "TextListLowerAlpha", "orange_dark_grey/list_style_numbered.png" },
    { QTextListFormat::ListUpperRoman, "TextListUpperRoman", "green_dark_grey/list_style_roman.png" },
    { QTextListFormat::ListLowerRoman, "TextListLowerRoman", "orange_dark_grey/list_style_roman.png" },
};

// A font heavier than 500 shows Bold checked: 600 and 700 check it, while 400 and 500 do not.
const int BoldWeightThreshold = 500;

} // namespace

// Every widget and group is given the window or one of its tool bars as its parent, so Qt deletes
// them along with the window.
AbstractTextEditorView::AbstractTextEditorView(QWidget* parent)
    : AbstractViewWindow(parent)
    , m_formattingToolBar(new QToolBar(this))
    , m_iconToolBar(new QToolBar(this))
    , m_fontNameComboBox(new QFontComboBox(m_formattingToolBar))
    , m_fontSizeComboBox(new QComboBox(m_formattingToolBar))
    , m_alignmentGroup(new QActionGroup(this))
    , m_indentGroup(new QActionGroup(this))
    , m_listGroup(new QActionGroup(this))
    , m_fontColorComboBox(new QComboBox(m_formattingToolBar))
    , m_iconGroupComboBox(new QComboBox(m_iconToolBar))
    , m_iconSizeComboBox(new QComboBox(m_iconToolBar))
    , m_iconMemoryCounter(0)
{
    // The tool bars join the window's layout only when the concrete window lays them out.
    m_formattingToolBar->hide();
    m_iconToolBar->hide();

    // The edit actions are appended to the base window's Edit menu in their final order;
    // initializeEditMenu only adds separators between them.
    m_undoAction = m_editMenu->addAction(Icon("undo.png"), Linguist::tr("Undo"));
    m_redoAction = m_editMenu->addAction(Icon("redo.png"), Linguist::tr("Redo"));
    m_cutAction = m_editMenu->addAction(Icon("cut.png"), Linguist::tr("Cut"));
    m_copyAction = m_editMenu->addAction(Icon("copy.png"), Linguist::tr("Copy"));
    m_pasteAction = m_editMenu->addAction(Icon("clipboard_paste.png"), Linguist::tr("Paste"));
    m_selectAllAction = m_editMenu->addAction(Linguist::tr("SelectAll"));
    m_findAction = m_editMenu->addAction(Icon("magnifying_glass.png"), Linguist::tr("Find"));
    m_replaceAction = m_editMenu->addAction(tr("Replace"));

    // Bold, italic and underline go onto the formatting tool bar at once, while the alignment and
    // indent actions live only in their groups until initializeFormattingToolBar places them.
    m_boldAction = m_formattingToolBar->addAction(Icon("font_style_bold.png"), tr("Bold"));
    m_italicAction = m_formattingToolBar->addAction(Icon("font_style_italics.png"), tr("Italic"));
    m_underlineAction = m_formattingToolBar->addAction(Icon("font_style_underline.png"), tr("Underline"));
    m_alignLeftAction = m_alignmentGroup->addAction(Icon("text_align_left.png"), tr("AlignLeft"));
    m_alignCenterAction = m_alignmentGroup->addAction(Icon("text_align_center.png"), tr("AlignCenter"));
    m_alignRightAction = m_alignmentGroup->addAction(Icon("text_align_right.png"), tr("AlignRight"));
    m_alignJustifyAction = m_alignmentGroup->addAction(Icon("text_align_justified.png"), tr("AlignJustify"));
    m_increaseIndentAction = m_indentGroup->addAction(Icon("indent_increase.png"), tr("IncreaseIndent"));
    m_decreaseIndentAction = m_indentGroup->addAction(Icon("indent_decrease.png"), tr("DecreaseIndent"));

    // The three menus belong to the window, so they go with it; the menu bar only shows them.
    m_insertMenu = new QMenu(tr("Insert"), this);
    m_formatMenu = new QMenu(tr("Format"), this);
    m_tableMenu = new QMenu(tr("Table"), this);
    // addMenu appends each menu at the end of the bar; the insert, format and table initializers
    // then move a menu by inserting its existing action before another one, which in a QWidget
    // moves rather than duplicates it.
    m_insertMenuAction = menuBar()->addMenu(m_insertMenu);
    m_formatMenuAction = menuBar()->addMenu(m_formatMenu);
    m_tableMenuAction = menuBar()->addMenu(m_tableMenu);

    // The targets follow LIST_STYLES order, which gives each pointer its own style's icon and
    // text.
    addListActions(m_insertMenu,
        { &m_insertTextListCircleAction, &m_insertTextListDiscAction, &m_insertTextListSquareAction,
            &m_insertTextListDecimalAction, &m_insertTextListUpperAlphaAction, &m_insertTextListLowerAlphaAction,
            &m_insertTextListUpperRomanAction, &m_insertTextListLowerRomanAction });
    m_insertHorizontalRulerAction = m_insertMenu->addAction(Icon("code_line.png"), tr("InsertHorizontalRuler"));
    m_insertTableAction = m_insertMenu->addAction(Icon("table.png"), tr("InsertTable"));
    m_insertPictureAction = m_insertMenu->addAction(Icon("photo_landscape.png"), tr("InsertPicture"));

    // No-list comes first in the group, and initializeFormatMenu sets it apart from the styles
    // that follow.
    m_noTextListAction = m_listGroup->addAction(Icon("text.png"), tr("NoTextList"));
    addListActions(m_listGroup,
        { &m_textListCircleAction, &m_textListDiscAction, &m_textListSquareAction, &m_textListDecimalAction,
            &m_textListUpperAlphaAction, &m_textListLowerAlphaAction, &m_textListUpperRomanAction,
            &m_textListLowerRomanAction });

    m_insertRowsAction = m_tableMenu->addAction(Icon("table_selection_row.png"), tr("InsertRows"));
    m_insertColumnsAction = m_tableMenu->addAction(Icon("table_selection_column.png"), tr("InsertColumns"));
    m_setColumnWidthAction = m_tableMenu->addAction(tr("SetColumnWidth"));
    m_deleteRowsAction = m_tableMenu->addAction(tr("DeleteRows"));
    m_deleteColumnsAction = m_tableMenu->addAction(tr("DeleteColumns"));

    m_saveAction = m_fileMenu->addAction(Icon("floppy_disk.png"), tr("Save"));
    // Close and About are the only menu actions connected in this file; the others are only
    // created here.
    m_closeAction = m_fileMenu->addAction(Linguist::tr("Close"), this, &QWidget::close);
    m_exportToTextFileAction = m_fileMenu->addAction(tr("ExportToTextFile"));
    m_exportToPdfFileAction = m_fileMenu->addAction(tr("ExportToPdfFile"));
    m_printAction = m_fileMenu->addAction(Icon("printer.png"), tr("Print"));
    m_printPreviewAction = m_fileMenu->addAction(tr("PrintPreview"));
    m_checkSpellingAction = m_toolsMenu->addAction(Icon("spellcheck.png"), tr("CheckSpelling"));
    m_aboutAction = m_helpMenu->addAction(Linguist::tr("AboutBrolvane"), this, &AbstractViewWindow::helpAbout);

    // The memory buttons start with no default action, and each gets one the first time an icon is
    // remembered on it.
    m_iconSelectionToolButton = new QToolButton(m_iconToolBar);
    for (QToolButton*& button : m_iconMemoryToolButtons) {
        button = new QToolButton(m_iconToolBar);
    }
}

AbstractTextEditorView::~AbstractTextEditorView() = default;

// owner is used as a QMenu when it is one and otherwise as a QActionGroup. Each new action is
// written through the matching pointer in targets, so callers pass the addresses of their member
// fields.
void AbstractTextEditorView::addListActions(QObject* owner, std::array<QAction**, 8> targets)
{
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const QIcon icon = Icon(LIST_STYLES[i].icon);
        const QString text = tr(LIST_STYLES[i].key);
        if (auto* menu = qobject_cast<QMenu*>(owner)) {
            *targets[i] = menu->addAction(icon, text);
        } else {
            *targets[i] = qobject_cast<QActionGroup*>(owner)->addAction(icon, text);
        }
    }
}

const QStringList& AbstractTextEditorView::FontColorNames()
{
    // The list is built once on the first call and then shared; each name serves both as the
    // combo's text and, through QColor::fromString, as its color.
    static const QStringList Names = { QStringLiteral("Black"), QStringLiteral("Dark Red"), QStringLiteral("Red"),
        QStringLiteral("Orange"), QStringLiteral("Yellow"), QStringLiteral("Light Green"), QStringLiteral("Green"),
        QStringLiteral("Light Blue"), QStringLiteral("Blue"), QStringLiteral("Dark Blue"), QStringLiteral("Purple") };
    return Names;
}

QList<QAction*> AbstractTextEditorView::tableActions() const
{
    // These five actions are enabled only while the cursor is in a table, as cursorPositionChanged
    // applies.
    return { m_insertRowsAction, m_insertColumnsAction, m_setColumnWidthAction, m_deleteRowsAction,
        m_deleteColumnsAction };
}

void AbstractTextEditorView::initializeFileMenu()
{
    // Only Save and Print show their icons in the File menu.
    m_saveAction->setIconVisibleInMenu(true);
    m_printAction->setIconVisibleInMenu(true);
    m_saveAction->setStatusTip(tr("SaveStatusTip"));
    m_closeAction->setStatusTip(tr("CloseStatusTip"));
    m_exportToTextFileAction->setStatusTip(tr("ExportToTextFileStatusTip"));
    m_exportToPdfFileAction->setStatusTip(tr("ExportToPdfFileStatusTip"));
    m_printAction->setStatusTip(tr("PrintStatusTip"));
    m_printPreviewAction->setStatusTip(tr("PrintPreviewStatusTip"));
    // Save | Close | Export to Text File..., Export to PDF File... | Print..., Print Preview...
    m_fileMenu->insertSeparator(m_closeAction);
    m_fileMenu->insertSeparator(m_exportToTextFileAction);
    m_fileMenu->insertSeparator(m_printAction);
}

void AbstractTextEditorView::initializeEditMenu()
{
    // Only these six edit actions show icons in the menu; Select All and Replace have none.
    for (QAction* action : { m_undoAction, m_redoAction, m_cutAction, m_copyAction, m_pasteAction, m_findAction }) {
        action->setIconVisibleInMenu(true);
    }
    m_undoAction->setStatusTip(tr("UndoStatusTip"));
    m_redoAction->setStatusTip(tr("RedoStatusTip"));
    m_cutAction->setStatusTip(tr("CutStatusTip"));
    m_copyAction->setStatusTip(tr("CopyStatusTip"));
    m_pasteAction->setStatusTip(tr("PasteStatusTip"));
    m_selectAllAction->setStatusTip(tr("SelectAllStatusTip"));
    m_findAction->setStatusTip(tr("FindStatusTip"));
    m_replaceAction->setStatusTip(tr("ReplaceStatusTip"));
    // Separators go before Cut, Select All and Find, giving Undo Redo | Cut Copy Paste | Select
    // All | Find Replace.
    m_editMenu->insertSeparator(m_cutAction);
    m_editMenu->insertSeparator(m_selectAllAction);
    m_editMenu->insertSeparator(m_findAction);
}

void AbstractTextEditorView::initializeInsertMenu()
{
    // The Insert menu is kept directly before Table.
    menuBar()->insertAction(m_tableMenuAction, m_insertMenuAction);
    // A separator sets the list actions apart from the rule, table and picture actions.
    m_insertMenu->insertSeparator(m_insertHorizontalRulerAction);
}

void AbstractTextEditorView::initializeFormatMenu()
{
    // The Format menu is kept directly before Table as well.
    menuBar()->insertAction(m_tableMenuAction, m_formatMenuAction);
    // Only one list style, or no-list, can be checked at a time; the group unchecks the rest.
    m_listGroup->setExclusive(true);
    for (QAction* action : m_listGroup->actions()) {
        action->setCheckable(true);
    }
    m_formatMenu->addAction(m_boldAction);
    m_formatMenu->addAction(m_italicAction);
    m_formatMenu->addAction(m_underlineAction);
    m_formatMenu->addSeparator();
    m_formatMenu->addActions(m_alignmentGroup->actions());
    m_formatMenu->addSeparator();
    m_formatMenu->addAction(m_noTextListAction);
    m_formatMenu->addSeparator();
    // The group's other actions follow in insertion order, which is the LIST_STYLES order.
    for (QAction* action : m_listGroup->actions()) {
        if (action != m_noTextListAction) {
            m_formatMenu->addAction(action);
        }
    }
}

void AbstractTextEditorView::initializeTableMenu()
{
    // The Table menu moves to just before the base window's Tools menu.
    menuBar()->insertAction(m_toolsMenuAction, m_tableMenuAction);
    m_tableMenu->insertSeparator(m_deleteRowsAction);
}

void AbstractTextEditorView::initializeToolsMenu()
{
    m_checkSpellingAction->setIconVisibleInMenu(true);
    m_checkSpellingAction->setStatusTip(tr("CheckSpellingStatusTip"));
}

void AbstractTextEditorView::initializeStandardToolBar()
{
    // The base tool bar is set up first, and these actions are appended after whatever it already
    // holds.
    AbstractViewWindow::initializeStandardToolBar();
    m_saveAction->setToolTip(tr("SaveToolTip"));
    m_printAction->setToolTip(tr("PrintToolTip"));
    m_undoAction->setToolTip(tr("UndoToolTip"));
    m_redoAction->setToolTip(tr("RedoToolTip"));
    m_cutAction->setToolTip(tr("CutToolTip"));
    m_copyAction->setToolTip(tr("CopyToolTip"));
    m_pasteAction->setToolTip(tr("PasteToolTip"));
    m_standardToolBar->setWindowTitle(tr("Standard"));
    m_standardToolBar->addAction(m_saveAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_printAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_undoAction);
    m_standardToolBar->addAction(m_redoAction);
    m_standardToolBar->addSeparator();
    m_standardToolBar->addAction(m_cutAction);
    m_standardToolBar->addAction(m_copyAction);
    m_standardToolBar->addAction(m_pasteAction);
}

void AbstractTextEditorView::initializeFormattingToolBar()
{
    // The font and size combos start on the default body font and its point size.
    const QFont defaultFont = TextDocument::defaultBodyFont();
    const QString defaultSize = QString::number(defaultFont.pointSize());

    for (QAction* action : { m_boldAction, m_italicAction, m_underlineAction }) {
        action->setCheckable(true);
    }
    for (QAction* action : m_alignmentGroup->actions()) {
        action->setCheckable(true);
    }
    m_boldAction->setToolTip(tr("FormatBoldToolTip"));
    m_boldAction->setStatusTip(tr("FormatBoldStatusTip"));
    m_italicAction->setToolTip(tr("FormatItalicToolTip"));
    m_italicAction->setStatusTip(tr("FormatItalicStatusTip"));
    m_underlineAction->setToolTip(tr("FormatUnderlineToolTip"));
    m_underlineAction->setStatusTip(tr("FormatUnderlineStatusTip"));
    m_alignLeftAction->setToolTip(tr("FormatAlignLeftToolTip"));
    m_alignLeftAction->setStatusTip(tr("FormatAlignLeftStatusTip"));
    m_alignCenterAction->setToolTip(tr("FormatAlignCenterToolTip"));
    m_alignCenterAction->setStatusTip(tr("FormatAlignCenterStatusTip"));
    m_alignRightAction->setToolTip(tr("FormatAlignRightToolTip"));
    m_alignRightAction->setStatusTip(tr("FormatAlignRightStatusTip"));
    m_alignJustifyAction->setToolTip(tr("FormatAlignJustifyToolTip"));
    m_alignJustifyAction->setStatusTip(tr("FormatAlignJustifyStatusTip"));

    {
        // Setting the combos up shows the default format; it applies nothing to the text.
        const QSignalBlocker blockName(m_fontNameComboBox);
        const QSignalBlocker blockSize(m_fontSizeComboBox);
        const QSignalBlocker blockColor(m_fontColorComboBox);

        m_fontNameComboBox->setFontFilters(QFontComboBox::MonospacedFonts | QFontComboBox::ProportionalFonts);
        m_fontNameComboBox->setWritingSystem(QFontDatabase::Latin);
        m_fontNameComboBox->setToolTip(tr("FontNameToolTip"));
        m_fontNameComboBox->setObjectName(QStringLiteral("FontName"));
        m_fontNameComboBox->setEditable(false);
        m_fontNameComboBox->setCurrentFont(defaultFont);

        m_fontColorComboBox->setToolTip(tr("FontColorToolTip"));
        m_fontColorComboBox->setObjectName(QStringLiteral("FontColor"));
        m_fontColorComboBox->setEditable(false);

        // Sizes are whole points from the font database's standard list; a default size missing
        // from that list makes findText return -1, which leaves the combo with no current item.
        for (const int size : QFontDatabase::standardSizes()) {
            m_fontSizeComboBox->addItem(QString::number(size));
        }
        m_fontSizeComboBox->setToolTip(tr("FontSizeToolTip"));
        m_fontSizeComboBox->setObjectName(QStringLiteral("FontSize"));
        m_fontSizeComboBox->setEditable(false);
        m_fontSizeComboBox->setCurrentIndex(m_fontSizeComboBox->findText(defaultSize, Qt::MatchExactly));

        // Each color item gets a solid swatch at the combo's icon size, filled from its own name.
        const QSize iconSize = m_fontColorComboBox->iconSize();
        for (const QString& name : FontColorNames()) {
            QPixmap swatch(iconSize);
            swatch.fill(QColor::fromString(name));
            m_fontColorComboBox->addItem(QIcon(swatch), name);
        }
        // Index 0 is Black, the same color cursorPositionChanged assumes when the text sets none.
        m_fontColorComboBox->setCurrentIndex(0);
    }

    m_formattingToolBar->setWindowTitle(tr("FormattingToolbar"));
    m_formattingToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_formattingToolBar->addWidget(m_fontNameComboBox);
    m_formattingToolBar->addWidget(m_fontSizeComboBox);
    m_formattingToolBar->addSeparator();
    m_formattingToolBar->addActions(m_alignmentGroup->actions());
    m_formattingToolBar->addSeparator();
    // The indent group is not exclusive, since its two actions are one-shot commands rather than a
    // choice.
    m_indentGroup->setExclusive(false);
    m_formattingToolBar->addActions(m_indentGroup->actions());
    m_formattingToolBar->addSeparator();
    m_formattingToolBar->addWidget(m_fontColorComboBox);

    // Alignment clicks leave the view as setAlignment signals through formatAlignment.
    connect(m_alignmentGroup, &QActionGroup::triggered, this, &AbstractTextEditorView::formatAlignment);
    // addToolBar with no area given puts the bar in the top area.
    addToolBar(m_formattingToolBar);
    m_formattingToolBar->show();
}

void AbstractTextEditorView::initializeIconToolBar()
{
    m_iconGroupComboBox->setToolTip(tr("IconGroup"));
    m_iconSizeComboBox->setToolTip(tr("IconSize"));
    m_iconSelectionToolButton->setToolTip(tr("IconSelection"));
    // MenuButtonPopup splits the button: its face runs the default action and its arrow opens the
    // icon menu.
    m_iconSelectionToolButton->setPopupMode(QToolButton::MenuButtonPopup);

    m_iconToolBar->addWidget(m_iconGroupComboBox);
    m_iconToolBar->addSeparator();
    m_iconToolBar->addWidget(m_iconSizeComboBox);
    m_iconToolBar->addSeparator();
    m_iconToolBar->addWidget(m_iconSelectionToolButton);
    m_iconToolBar->addSeparator();
    for (QToolButton* button : m_iconMemoryToolButtons) {
        m_iconToolBar->addWidget(button);
    }
    m_iconToolBar->addSeparator();

    m_iconToolBar->setWindowTitle(tr("IconToolbar"));
    m_iconToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    // The break starts a new row, so the icon tool bar sits below the other top tool bars rather
    // than beside them.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_iconToolBar);
    m_iconToolBar->show();

    content::icons::InitIconGroupComboBox(m_iconGroupComboBox);
    content::icons::InitIconSizeComboBox(m_iconSizeComboBox, content::icons::Action);
    content::icons::CInitIconSelectionToolButton {
        m_iconSelectionToolButton
    }(content::icons::GroupDirectory(content::icons::Action), content::icons::SizeDirectory(content::icons::Size24px));

    // activated fires only on a user's choice, so the combos being filled just above calls none of
    // these handlers.
    connect(m_iconGroupComboBox, &QComboBox::activated, this, &AbstractTextEditorView::iconGroupChanged);
    connect(m_iconSizeComboBox, &QComboBox::activated, this, &AbstractTextEditorView::iconSizeChanged);
    connect(m_iconSelectionToolButton, &QToolButton::triggered, this, &AbstractTextEditorView::iconSelectionTriggered);
    connect(m_iconSelectionToolButton, &QToolButton::clicked, this, &AbstractTextEditorView::iconSelectionClicked);
    for (QToolButton* button : m_iconMemoryToolButtons) {
        connect(button, &QToolButton::triggered, this, &AbstractTextEditorView::iconMemoryToolButtonTriggered);
    }
}

void AbstractTextEditorView::setToolBarsEnabled(bool enabled)
{
    // Disabling also hides the three tool bars, and enabling shows them again.
    for (QToolBar* toolBar : { m_standardToolBar, m_formattingToolBar, m_iconToolBar }) {
        toolBar->setEnabled(enabled);
        toolBar->setVisible(enabled);
    }
}

void AbstractTextEditorView::setActionsEnabled(bool enabled)
{
    // Close and About are not in this list, so they stay usable while editing is switched off.
    const QList<QAction*> actions = { m_saveAction, m_exportToTextFileAction, m_exportToPdfFileAction, m_printAction,
        m_printPreviewAction, m_undoAction, m_redoAction, m_cutAction, m_copyAction, m_pasteAction, m_selectAllAction,
        m_findAction, m_replaceAction, m_insertHorizontalRulerAction, m_insertPictureAction, m_insertTableAction,
        m_insertTextListCircleAction, m_insertTextListDiscAction, m_insertTextListSquareAction,
        m_insertTextListDecimalAction, m_insertTextListUpperAlphaAction, m_insertTextListLowerAlphaAction,
        m_insertTextListUpperRomanAction, m_insertTextListLowerRomanAction, m_boldAction, m_italicAction,
        m_underlineAction, m_alignLeftAction, m_alignCenterAction, m_alignRightAction, m_alignJustifyAction,
        m_noTextListAction, m_textListCircleAction, m_textListDiscAction, m_textListSquareAction,
        m_textListDecimalAction, m_textListUpperAlphaAction, m_textListLowerAlphaAction, m_textListUpperRomanAction,
        m_textListLowerRomanAction, m_insertRowsAction, m_insertColumnsAction, m_setColumnWidthAction,
        m_deleteRowsAction, m_deleteColumnsAction, m_checkSpellingAction };
    for (QAction* action : actions) {
        action->setEnabled(enabled);
    }
    for (QWidget* widget : std::initializer_list<QWidget*> { m_fontNameComboBox, m_fontColorComboBox,
             m_fontSizeComboBox, m_iconGroupComboBox, m_iconSizeComboBox, m_iconSelectionToolButton }) {
        widget->setEnabled(enabled);
    }
    setIconMemoryToolButtonsEnabled(enabled);
}

void AbstractTextEditorView::setIconMemoryToolButtonsEnabled(bool enabled)
{
    for (QToolButton* button : m_iconMemoryToolButtons) {
        button->setEnabled(enabled);
    }
}

// Each alignment action maps to its Qt flag, with center using the horizontal-only AlignHCenter;
// any other action emits nothing.
void AbstractTextEditorView::formatAlignment(QAction* action)
{
    if (action == m_alignLeftAction) {
        emit setAlignment(Qt::AlignLeft);
    } else if (action == m_alignCenterAction) {
        emit setAlignment(Qt::AlignHCenter);
    } else if (action == m_alignRightAction) {
        emit setAlignment(Qt::AlignRight);
    } else if (action == m_alignJustifyAction) {
        emit setAlignment(Qt::AlignJustify);
    }
}

void AbstractTextEditorView::currentCharFormatChanged(const QTextCharFormat& textCharFormat)
{
    const QFont font = textCharFormat.font();
    m_boldAction->setChecked(font.weight() > BoldWeightThreshold);
    // Any style other than normal counts as italic, oblique included.
    m_italicAction->setChecked(font.style() != QFont::StyleNormal);
    m_underlineAction->setChecked(font.underline());
}

void AbstractTextEditorView::cursorPositionChanged(const QTextCursor& textCursor)
{
    const QTextCharFormat charFormat = textCursor.charFormat();
    const QTextBlockFormat blockFormat = textCursor.blockFormat();
    const QTextTable* table = textCursor.currentTable();
    const QTextList* list = textCursor.currentList();

    const QFont font = charFormat.font();
    // A block with no alignment set reads 0, which is shown as left.
    int alignment = blockFormat.intProperty(QTextFormat::BlockAlignment);
    if (alignment == 0) {
        alignment = Qt::AlignLeft;
    }
    // Text with no foreground brush is shown as black, the first color item.
    const QColor color
        = charFormat.hasProperty(QTextFormat::ForegroundBrush) ? charFormat.foreground().color() : QColor(Qt::black);
    {
        // Only shown, never applied: the editor hears of a format only from a user's choice in a combo.
        const QSignalBlocker blockName(m_fontNameComboBox);
        const QSignalBlocker blockSize(m_fontSizeComboBox);
        const QSignalBlocker blockColor(m_fontColorComboBox);
        m_fontNameComboBox->setCurrentFont(font);
        // The size is looked up by its printed form: 12.0 prints as "12" and is found, while 10.5
        // prints as "10.5" and is not, which leaves the combo on no item.
        m_fontSizeComboBox->setCurrentIndex(m_fontSizeComboBox->findText(
            QString::number(font.pointSizeF()), Qt::MatchExactly | Qt::MatchCaseSensitive));
        // A color that matches none of the combo's items leaves the combo on its previous item.
        for (int i = 0; i < m_fontColorComboBox->count(); ++i) {
            if (QColor::fromString(m_fontColorComboBox->itemText(i)) == color) {
                m_fontColorComboBox->setCurrentIndex(i);
                break;
            }
        }
    }
    currentCharFormatChanged(charFormat);

    // Left is tested first, and because the alignment group is exclusive, checking one alignment
    // unchecks the others.
    if (alignment & Qt::AlignLeft) {
        m_alignLeftAction->setChecked(true);
    } else if (alignment & Qt::AlignHCenter) {
        m_alignCenterAction->setChecked(true);
    } else if (alignment & Qt::AlignRight) {
        m_alignRightAction->setChecked(true);
    } else if (alignment & Qt::AlignJustify) {
        m_alignJustifyAction->setChecked(true);
    }

    // The table actions follow whether the cursor is in a table.
    for (QAction* action : tableActions()) {
        action->setEnabled(table != nullptr);
    }

    if (list == nullptr) {
        m_noTextListAction->setChecked(true);
        return;
    }
    const QTextListFormat::Style style = list->format().style();
    // Each style is paired with its group action, and ListStyleUndefined maps to no-list; a style
    // found nowhere in the table leaves the previous check in place.
    const std::pair<QTextListFormat::Style, QAction*> styles[] = {
        { QTextListFormat::ListDisc, m_textListDiscAction },
        { QTextListFormat::ListCircle, m_textListCircleAction },
        { QTextListFormat::ListSquare, m_textListSquareAction },
        { QTextListFormat::ListDecimal, m_textListDecimalAction },
        { QTextListFormat::ListLowerAlpha, m_textListLowerAlphaAction },
        { QTextListFormat::ListUpperAlpha, m_textListUpperAlphaAction },
        { QTextListFormat::ListLowerRoman, m_textListLowerRomanAction },
        { QTextListFormat::ListUpperRoman, m_textListUpperRomanAction },
        { QTextListFormat::ListStyleUndefined, m_noTextListAction },
    };
    for (const auto& [listStyle, action] : styles) {
        if (listStyle == style) {
            action->setChecked(true);
            return;
        }
    }
}

void AbstractTextEditorView::iconGroupChanged(int index)
{
    // The group number comes from the item's user data and must lie from 0 to GROUP_COUNT minus 1;
    // any other value changes nothing.
    const int group = m_iconGroupComboBox->itemData(index, Qt::UserRole).toInt();
    if (group < 0 || group >= content::icons::GROUP_COUNT) {
        return;
    }
    const auto value = static_cast<content::icons::Group>(group);
    // A new group rebuilds the size combo and resets the selection button to that group's 24-pixel
    // icons.
    content::icons::InitIconSizeComboBox(m_iconSizeComboBox, value);
    content::icons::InitIconSelectionToolButton(m_iconSelectionToolButton, value, content::icons::Size24px);
}

void AbstractTextEditorView::iconSizeChanged(int index)
{
    const QVariant sizeData = m_iconSizeComboBox->itemData(index, Qt::UserRole);
    const QVariant groupData = m_iconGroupComboBox->currentData(Qt::UserRole);
    // Nothing changes unless both combos carry data and the current group offers the chosen size.
    if (!sizeData.isValid() || !groupData.isValid()) {
        return;
    }
    const int size = sizeData.toInt();
    const int group = groupData.toInt();
    if (!content::icons::GroupOffersSize(group, size)) {
        return;
    }
    content::icons::InitIconSelectionToolButton(
        m_iconSelectionToolButton, static_cast<content::icons::Group>(group), static_cast<content::icons::Size>(size));
}

void AbstractTextEditorView::iconSelectionTriggered(QAction* action)
{
    if (action != nullptr) {
        // The picked icon becomes the button's default action, so the next click on the button's
        // face inserts it.
        m_iconSelectionToolButton->setDefaultAction(action);
    }
}

void AbstractTextEditorView::iconSelectionClicked(bool /*checked*/)
{
    QAction* selected = m_iconSelectionToolButton->defaultAction();
    if (selected == nullptr) {
        return;
    }
    // The icon's path travels in the action's data, and it is inserted before the memory is
    // updated, so an icon that is already remembered is still inserted.
    const QString path = selected->data().toString();
    emit insertIcon(path);

    // An icon that is already on a memory button is not stored twice.
    for (QToolButton* button : m_iconMemoryToolButtons) {
        if (QAction* remembered = button->defaultAction(); remembered != nullptr && remembered->data() == path) {
            return;
        }
    }
    // The counter picks the next button round-robin: once it reaches ICON_MEMORY_SIZE it wraps
    // back to button 0, replacing the oldest memory.
    QToolButton* button = m_iconMemoryToolButtons[m_iconMemoryCounter % ICON_MEMORY_SIZE];
    QAction* previous = button->defaultAction();
    // The memory gets its own action, parented to the view, carrying the same icon, text and path.
    auto* action = new QAction(selected->icon(), selected->text(), this);
    action->setData(path);
    button->setDefaultAction(action);
    // The replaced action is deleted only after the button holds the new one.
    delete previous;
    // The tooltip is the file name before its first dot, with underscores turned into spaces, so
    // "arrow_left.png" shows as "arrow left".
    button->setToolTip(QFileInfo(path).baseName().replace(QLatin1Char('_'), QLatin1Char(' ')));
    ++m_iconMemoryCounter;
}

void AbstractTextEditorView::iconMemoryToolButtonTriggered(QAction* action)
{
    // Only an action whose data converts to a string inserts anything.
    if (action == nullptr || !action->data().canConvert<QString>()) {
        return;
    }
    emit insertIcon(action->data().toString());
}

void AbstractTextEditorView::toolbars(bool checked)
{
    // This shows or hides the three tool bars without changing whether they are enabled.
    for (QToolBar* toolBar : { m_standardToolBar, m_formattingToolBar, m_iconToolBar }) {
        toolBar->setVisible(checked);
    }
}
