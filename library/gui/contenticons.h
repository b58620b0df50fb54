#pragma once

#include <QString>

class QComboBox;
class QToolButton;

// The SVG icon set of the `content` resource bundle, as the editor's icon picker offers it: sixteen groups, each
// in some of four sizes, at ":/content/icons/default/<group>/svg/production/<size>/ic_<words>_<size>.svg".
namespace content::icons {

enum Group : int
{
    Action = 0,
    Alert = 1,
    Audiovisual = 2,
    Communication = 3,
    Content = 4,
    Device = 5,
    Editor = 6,
    File = 7,
    Hardware = 8,
    Image = 9,
    Maps = 10,
    Navigation = 11,
    Notification = 12,
    Places = 13,
    Social = 14,
    Toggle = 15,
};
constexpr int GROUP_COUNT = 16;

enum Size : int
{
    Size18px = 0,
    Size24px = 1,
    Size36px = 2,
    Size48px = 3,
};
constexpr int SIZE_COUNT = 4;

// Whether the icon set holds the group in the size; false for values out of range.
bool GroupOffersSize(int group, int size);
// The directory names of a group and a size ("action", "24px").
QString GroupDirectory(Group group);
QString SizeDirectory(Size size);
// The menu label of an icon file: "ic_folder_open_18px.svg" reads "folder open".
QString IconLabel(const QString& fileName);

// Appends the sixteen groups in value order, with their value as item data; sets no current item.
void InitIconGroupComboBox(QComboBox* comboBox);
// Refills the combo with the sizes the group offers, with their value as item data, and makes 24px current;
// a group out of range leaves the combo empty.
void InitIconSizeComboBox(QComboBox* comboBox, Group group);
// Rebuilds the button's menu for a pair that the icon set has; any other pair leaves the button as it was.
void InitIconSelectionToolButton(QToolButton* toolButton, Group group, Size size);

// Builds a selection button's menu from one directory of the icon set: one action per icon, its label as text,
// the SVG as icon and its resource path as data. The first icon becomes the button's default action. An empty or
// missing directory leaves the button as it was.
class CInitIconSelectionToolButton
{
public:
    explicit CInitIconSelectionToolButton(QToolButton* toolButton);

    void operator()(const QString& group, const QString& size) const;

private:
    QToolButton* m_toolButton;
};

} // namespace content::icons
