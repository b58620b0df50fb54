/*
 * Gives the tests a TextEditorView around a DocumentEditor, with the menus and tool bars built in
 * the constructor and the protected members that the tests read made public. The icon picker and
 * text editor tests hold it as a fixture member, show it in SetUp, and reach the editor through
 * editor().
 */
#pragma once

#include "product/client/editor/documenteditor.h"
#include "product/client/editor/texteditorview.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

// An editor window laid out the way the concrete windows do it, with its parts opened up to the tests.
class TestEditorView : public TextEditorView<DocumentEditor>
{
public:
    // There is no parent, so the view is a top-level window.
    TestEditorView()
        : TextEditorView<DocumentEditor>(nullptr)
    {
        // The tests own the view as a member, so closing it must not delete it.
        setAttribute(Qt::WA_DeleteOnClose, false);
        // Menus are built first, then tool bars, and the editor goes in last as the central
        // widget.
        initializeFileMenu();
        initializeEditMenu();
        initializeViewMenu();
        initializeTableMenu();
        initializeInsertMenu();
        initializeFormatMenu();
        initializeToolsMenu();
        initializeStandardToolBar();
        initializeFormattingToolBar();
        initializeIconToolBar();
        // QMainWindow takes ownership of the editor as its central widget.
        setCentralWidget(m_editor);
    }

    // The using declarations below re-export protected base members as public, so tests read the
    // real widgets and actions with no accessors.
    DocumentEditor* editor() const { return m_editor; }
    using AbstractTextEditorView::m_aboutAction;
    using AbstractTextEditorView::m_alignCenterAction;
    using AbstractTextEditorView::m_alignLeftAction;
    using AbstractTextEditorView::m_alignRightAction;
    using AbstractTextEditorView::m_boldAction;
    using AbstractTextEditorView::m_closeAction;
    using AbstractTextEditorView::m_copyAction;
    using AbstractTextEditorView::m_decreaseIndentAction;
    using AbstractTextEditorView::m_deleteColumnsAction;
    using AbstractTextEditorView::m_deleteRowsAction;
    using AbstractTextEditorView::m_fileMenu;
    using AbstractTextEditorView::m_fontColorComboBox;
    using AbstractTextEditorView::m_fontNameComboBox;
    using AbstractTextEditorView::m_fontSizeComboBox;
    using AbstractTextEditorView::m_formattingToolBar;
    using AbstractTextEditorView::m_iconGroupComboBox;
    using AbstractTextEditorView::m_iconMemoryCounter;
    using AbstractTextEditorView::m_iconMemoryToolButtons;
    using AbstractTextEditorView::m_iconSelectionToolButton;
    using AbstractTextEditorView::m_iconSizeComboBox;
    using AbstractTextEditorView::m_iconToolBar;
    using AbstractTextEditorView::m_increaseIndentAction;
    using AbstractTextEditorView::m_insertColumnsAction;
    using AbstractTextEditorView::m_insertRowsAction;
    using AbstractTextEditorView::m_italicAction;
    using AbstractTextEditorView::m_noTextListAction;
    using AbstractTextEditorView::m_pasteAction;
    using AbstractTextEditorView::m_setColumnWidthAction;
    using AbstractTextEditorView::m_standardToolBar;
    using AbstractTextEditorView::m_textListDecimalAction;
    using AbstractTextEditorView::m_underlineAction;
};
