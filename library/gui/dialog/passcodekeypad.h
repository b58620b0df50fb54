#pragma once

#include <QWidget>

#include <array>

class QFont;
class QLineEdit;
class QPushButton;

// A telephone keypad for a key's passcode: a masked display that takes no keyboard input, above twelve keys in four
// rows of three (1 to 9, then Enter, 0 and Delete). The digit keys append their digit and Delete removes the last
// one; what Enter does is the embedding dialog's or page's, which connects to enterKey().
class PasscodeKeypad : public QWidget
{
    Q_OBJECT

public:
    static constexpr int KEY_COUNT = 12;
    static constexpr int ENTER_KEY = 9;
    static constexpr int DELETE_KEY = 11;

    // The key labels are looked up in the translation context `textContext`; every key uses `keyFont`.
    PasscodeKeypad(const char* textContext, const QFont& keyFont, QWidget* parent);
    ~PasscodeKeypad() override;

    QLineEdit* display() const { return m_display; }
    QPushButton* enterKey() const { return m_keys[ENTER_KEY]; }
    const std::array<QPushButton*, KEY_COUNT>& keys() const { return m_keys; }

public slots:
    void passcode1ButtonClicked(bool checked);
    void passcode2ButtonClicked(bool checked);
    void passcode3ButtonClicked(bool checked);
    void passcode4ButtonClicked(bool checked);
    void passcode5ButtonClicked(bool checked);
    void passcode6ButtonClicked(bool checked);
    void passcode7ButtonClicked(bool checked);
    void passcode8ButtonClicked(bool checked);
    void passcode9ButtonClicked(bool checked);
    void passcode11ButtonClicked(bool checked);
    // Delete: removes the last digit; on an empty display it does nothing.
    void passcode12ButtonClicked(bool checked);

private:
    void appendDigit(QChar digit);

    QLineEdit* m_display;
    std::array<QPushButton*, KEY_COUNT> m_keys;
};
