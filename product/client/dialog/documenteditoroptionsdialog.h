#pragma once

#include <QDialog>

class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QRadioButton;

// Where the document editor puts its three tool bars and two docks, and which of them it shows when it opens.
// The settings below are the only store of these choices; whoever reads one uses the default given here when it
// is absent. Save writes them all, Cancel writes nothing, Reset shows the defaults until Save.
class DocumentEditorOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* STANDARD_TOOL_BAR_DISPLAY = "DocumentEditor/Options/StandardToolBarDisplay";
    static constexpr const char* FORMATTING_TOOL_BAR_DISPLAY = "DocumentEditor/Options/FormattingToolBarDisplay";
    static constexpr const char* ICON_TOOL_BAR_DISPLAY = "DocumentEditor/Options/IconToolBarDisplay";
    static constexpr const char* URL_DOCK_DISPLAY = "DocumentEditor/Options/UrlAttachmentsDockWidgetDisplay";
    static constexpr const char* STANDARD_TOOL_BAR_AREA = "DocumentEditor/Options/StandardToolBarArea";
    static constexpr const char* FORMATTING_TOOL_BAR_AREA = "DocumentEditor/Options/FormattingToolBarArea";
    static constexpr const char* ICON_TOOL_BAR_AREA = "DocumentEditor/Options/IconToolBarArea";
    static constexpr const char* URL_DOCK_AREA = "DocumentEditor/Options/UrlAttachmentsDockWidgetArea";
    static constexpr const char* REVISION_DOCK_AREA = "DocumentEditor/Options/RevisionHistoryDockWidgetArea";
    static constexpr const char* STANDARD_TOOL_BAR_BREAK = "DocumentEditor/Options/StandardToolBarBreak";
    static constexpr const char* FORMATTING_TOOL_BAR_BREAK = "DocumentEditor/Options/FormattingToolBarBreak";
    static constexpr const char* ICON_TOOL_BAR_BREAK = "DocumentEditor/Options/IconToolBarBreak";

    static constexpr bool STANDARD_TOOL_BAR_DISPLAY_DEFAULT = true;
    static constexpr bool FORMATTING_TOOL_BAR_DISPLAY_DEFAULT = true;
    static constexpr bool ICON_TOOL_BAR_DISPLAY_DEFAULT = false;
    static constexpr bool URL_DOCK_DISPLAY_DEFAULT = false;
    // Areas are Qt's tool-bar and dock areas: 1 left, 2 right, 4 top, 8 bottom.
    static constexpr int TOOL_BAR_AREA_DEFAULT = Qt::TopToolBarArea;
    static constexpr int URL_DOCK_AREA_DEFAULT = Qt::BottomDockWidgetArea;
    static constexpr int REVISION_DOCK_AREA_DEFAULT = Qt::LeftDockWidgetArea;
    static constexpr bool STANDARD_TOOL_BAR_BREAK_DEFAULT = false;
    static constexpr bool FORMATTING_TOOL_BAR_BREAK_DEFAULT = true;
    static constexpr bool ICON_TOOL_BAR_BREAK_DEFAULT = false;

    // The widgets of one tool bar or dock; those it does not have stay null.
    struct OptionGroup
    {
        QGroupBox* groupBox = nullptr;
        QCheckBox* displayCheckBox = nullptr;
        QRadioButton* leftRadioButton = nullptr;
        QRadioButton* rightRadioButton = nullptr;
        QRadioButton* topRadioButton = nullptr;
        QRadioButton* bottomRadioButton = nullptr;
        QCheckBox* breakCheckBox = nullptr;
    };

    explicit DocumentEditorOptionsDialog(QWidget* parent);

    const OptionGroup& getStandardToolBarOptions() const { return m_standardToolBar; }
    const OptionGroup& getFormattingToolBarOptions() const { return m_formattingToolBar; }
    const OptionGroup& getIconToolBarOptions() const { return m_iconToolBar; }
    const OptionGroup& getUrlDockOptions() const { return m_urlDock; }
    const OptionGroup& getRevisionDockOptions() const { return m_revisionDock; }
    QDialogButtonBox* getButtonBox() const { return m_buttonBox; }

public slots:
    // Writes every setting and closes the dialog as accepted.
    void accepted();
    void rejected();
    void clicked(QAbstractButton* button);

private:
    OptionGroup makeGroup(const QString& title, bool display, bool hasBreak);
    QGridLayout* getLayout();
    void initDisplayOptions();
    void initAreaOptions();
    void initBreakOptions();
    void saveDisplayOptions();
    void saveAreaOptions();
    void saveBreakOptions();
    void reset();

    OptionGroup m_standardToolBar;
    OptionGroup m_formattingToolBar;
    OptionGroup m_iconToolBar;
    OptionGroup m_urlDock;
    OptionGroup m_revisionDock;
    QDialogButtonBox* m_buttonBox;
};
