/*
 * Builds the read-only body viewer so that its owner supplies the context menu through
 * customContextMenuRequested.
 */
#include "library/gui/textreader.h"

TextReader::TextReader(QWidget* parent)
    : AbstractTextReader(parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
}
