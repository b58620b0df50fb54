#pragma once

#include <QTextDocument>

class QFont;

// The document of every body widget, so that documents and messages are laid out in one default font.
class TextDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit TextDocument(QObject* parent);

    // "DejaVu Sans" at 10 points, built once for the life of the process.
    static const QFont& defaultBodyFont();
};
