#pragma once

#include "library/gui/abstractviewwindow.h"

#include <QTextCharFormat>
#include <QTextCursor>

#include <array>
#include <cstdint>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QMenu;
class QToolBar;
class QToolButton;

// The window base of the document and message editors: the menus, tool bars, combo boxes and actions of a
// rich-text editor, and the icon picker. The constructor creates every object; the concrete window lays them out
// with the initialize* operations (File, Edit, its own View, Table, Insert, Format, Tools, then the standard,
// formatting and icon tool bars) and switches them with setToolBarsEnabled and setActionsEnabled as the user's
// rights require. TextEditorView<Editor> creates the editor and connects the actions to it.
class AbstractTextEditorView : public AbstractViewWindow
{
    Q_OBJECT

public:
    static constexpr int ICON_MEMORY_SIZE = 10;

    explicit AbstractTextEditorView(QWidget* parent);
    ~AbstractTextEditorView() override;

    void initializeFileMenu();
    void initializeViewMenu() { }
    void initializeToolsMenu();
    void initializeStandardToolBar();

    virtual void initializeEditMenu();
    virtual void initializeInsertMenu();
    virtual void initializeFormatMenu();
    virtual void initializeTableMenu();
    virtual void initializeFormattingToolBar();
    virtual void initializeIconToolBar();
    virtual void setToolBarsEnabled(bool enabled);
    virtual void setActionsEnabled(bool enabled);
    virtual void setIconMemoryToolButtonsEnabled(bool enabled);

    // The actions that the editor shares: its context menu shows them, and Copy and Paste gate every way text
    // leaves or enters the editor.
    QAction* undoAction() const { return m_undoAction; }
    QAction* redoAction() const { return m_redoAction; }
    QAction* cutAction() const { return m_cutAction; }
    QAction* copyAction() const { return m_copyAction; }
    QAction* pasteAction() const { return m_pasteAction; }

signals:
    void setAlignment(Qt::Alignment alignment);
    void insertIcon(const QString& iconPath);

public slots:
    void formatAlignment(QAction* action);
    void currentCharFormatChanged(const QTextCharFormat& textCharFormat);
    // Brings the formatting widgets in line with the text at the cursor. It only shows the format: the combos
    // change with their signals blocked, so moving the cursor never applies a format to the text.
    void cursorPositionChanged(const QTextCursor& textCursor);
    void iconGroupChanged(int index);
    void iconSizeChanged(int index);
    void iconSelectionTriggered(QAction* action);
    void iconSelectionClicked(bool checked);
    void iconMemoryToolButtonTriggered(QAction* action);
    void toolbars(bool checked);

protected:
    // The eleven colours of the font colour combo, in order; the names are read as SVG colour keywords.
    static const QStringList& FontColorNames();

    QToolBar* m_formattingToolBar;
    QToolBar* m_iconToolBar;
    QFontComboBox* m_fontNameComboBox;
    QComboBox* m_fontSizeComboBox;
    QActionGroup* m_alignmentGroup;
    QActionGroup* m_indentGroup;
    QActionGroup* m_listGroup;
    QComboBox* m_fontColorComboBox;
    QComboBox* m_iconGroupComboBox;
    QComboBox* m_iconSizeComboBox;

    QAction* m_undoAction;
    QAction* m_redoAction;
    QAction* m_cutAction;
    QAction* m_copyAction;
    QAction* m_pasteAction;
    QAction* m_selectAllAction;
    QAction* m_findAction;
    QAction* m_replaceAction;
    QAction* m_boldAction;
    QAction* m_italicAction;
    QAction* m_underlineAction;
    QAction* m_alignLeftAction;
    QAction* m_alignCenterAction;
    QAction* m_alignRightAction;
    QAction* m_alignJustifyAction;
    QAction* m_increaseIndentAction;
    QAction* m_decreaseIndentAction;

    QMenu* m_insertMenu;
    QMenu* m_formatMenu;
    QMenu* m_tableMenu;
    QAction* m_insertMenuAction;
    QAction* m_formatMenuAction;
    QAction* m_tableMenuAction;

    QAction* m_insertTextListCircleAction;
    QAction* m_insertTextListDiscAction;
    QAction* m_insertTextListSquareAction;
    QAction* m_insertTextListDecimalAction;
    QAction* m_insertTextListUpperAlphaAction;
    QAction* m_insertTextListLowerAlphaAction;
    QAction* m_insertTextListUpperRomanAction;
    QAction* m_insertTextListLowerRomanAction;
    QAction* m_insertHorizontalRulerAction;
    QAction* m_insertTableAction;
    QAction* m_insertPictureAction;

    QAction* m_noTextListAction;
    QAction* m_textListCircleAction;
    QAction* m_textListDiscAction;
    QAction* m_textListSquareAction;
    QAction* m_textListDecimalAction;
    QAction* m_textListUpperAlphaAction;
    QAction* m_textListLowerAlphaAction;
    QAction* m_textListUpperRomanAction;
    QAction* m_textListLowerRomanAction;

    QAction* m_insertRowsAction;
    QAction* m_insertColumnsAction;
    QAction* m_setColumnWidthAction;
    QAction* m_deleteRowsAction;
    QAction* m_deleteColumnsAction;

    QAction* m_saveAction;
    QAction* m_closeAction;
    QAction* m_exportToTextFileAction;
    QAction* m_exportToPdfFileAction;
    QAction* m_printAction;
    QAction* m_printPreviewAction;
    QAction* m_checkSpellingAction;
    QAction* m_aboutAction;

    QToolButton* m_iconSelectionToolButton;
    std::uint32_t m_iconMemoryCounter;
    std::array<QToolButton*, ICON_MEMORY_SIZE> m_iconMemoryToolButtons;

private:
    // The eight list actions of a menu or group in the order Circle, Disc, Square, Decimal, Upper Alpha,
    // Lower Alpha, Upper Roman, Lower Roman.
    void addListActions(QObject* owner, std::array<QAction**, 8> targets);
    QList<QAction*> tableActions() const;
};
