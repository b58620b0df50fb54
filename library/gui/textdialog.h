#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QTextEdit;

// A modal dialog with a title, a label and a long read-only text that the user can select and copy but not
// change; the About box shows the product notice and the licence text with it.
class TextDialog : public QDialog
{
    Q_OBJECT

public:
    TextDialog(QWidget* parent, const QString& title, const QString& label, const QString& text);

private:
    static constexpr int MINIMUM_WIDTH = 640;
    static constexpr int MINIMUM_HEIGHT = 480;

    QLabel* m_label;
    QTextEdit* m_textEdit;
    QDialogButtonBox* m_buttonBox;
};
