#pragma once

#include "library/gui/abstracttextreader.h"

// The read-only body viewer of the message windows; the owner shows its own context menu.
class TextReader : public AbstractTextReader
{
    Q_OBJECT

public:
    explicit TextReader(QWidget* parent);
};
