#pragma once

#include <QObject>

// The translation context "Linguist" of the texts that many windows and dialogs share (button labels, menu
// titles, month and weekday names, predicates, key-condition messages, keypad labels, date formats). Nothing
// creates a Linguist: code looks a shared text up with Linguist::tr("Ok"), whatever class asks for it.
class Linguist : public QObject
{
    Q_OBJECT

public:
    Linguist();
    ~Linguist() override;
};
