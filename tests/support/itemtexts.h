#pragma once

#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QTreeWidget>

namespace testsupport {

// The texts of a list's rows, from the top.
inline QStringList ItemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// The column-0 texts of a tree's top-level rows, from the top.
inline QStringList ItemTexts(const QTreeWidget* tree)
{
    QStringList texts;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        texts << tree->topLevelItem(row)->text(0);
    }
    return texts;
}

// What a label shows the eye: its text read as a page where the label takes it for rich text, else the text
// itself, so that markup typed into a name shows up here as typed only when it is shown so.
inline QString ShownText(const QLabel* label)
{
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

// What a widget's tool tip shows the eye: Qt takes a tool tip for rich text when it looks like markup.
inline QString ShownToolTip(const QWidget* widget)
{
    const QString tip = widget->toolTip();
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

// What the visible labels of a dialog (a message box's text and informative text among them) show.
inline QStringList ShownTexts(const QWidget* dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!label->isHidden() && !label->text().isEmpty()) {
            texts << ShownText(label);
        }
    }
    return texts;
}

} // namespace testsupport
