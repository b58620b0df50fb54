#include "library/gui/contenticons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

namespace content::icons {

namespace {

// The sizes a group offers, as masks over the group values (bit n for group n).
constexpr unsigned MASK_24_48 = 0xa718;
constexpr unsigned MASK_18_24_48 = 0x50e5;
constexpr unsigned MASK_18_24_36_48 = 0x802;

// The texts of the picker are the editor window's.
const char* const TRANSLATION_CONTEXT = "AbstractTextEditorView";

// Group keys and directories in value order; the keys are the English names.
const char* const GROUP_KEYS[GROUP_COUNT] = { "Action", "Alert", "Audiovisual", "Communication", "Content", "Device",
    "Editor", "File", "Hardware", "Image", "Maps", "Navigation", "Notification", "Places", "Social", "Toggle" };
const char* const GROUP_DIRECTORIES[GROUP_COUNT]
    = { "action", "alert", "audiovisual", "communication", "content", "device", "editor", "file", "hardware", "image",
          "maps", "navigation", "notification", "places", "social", "toggle" };
// A size's key, text and directory are the same string.
const char* const SIZE_NAMES[SIZE_COUNT] = { "18px", "24px", "36px", "48px" };

// "ic_" before and "_<size>.svg" (such as "_18px.svg") after the words of an icon file name.
constexpr int LABEL_PREFIX_LENGTH = 3;
constexpr int LABEL_SUFFIX_LENGTH = 9;

bool GroupInRange(int group)
{
    return group >= 0 && group < GROUP_COUNT;
}

bool InMask(unsigned mask, int group)
{
    return (mask >> group) & 1U;
}

} // namespace

bool GroupOffersSize(int group, int size)
{
    if (!GroupInRange(group) || size < 0 || size >= SIZE_COUNT) {
        return false;
    }
    if (InMask(MASK_24_48, group)) {
        return size == Size24px || size == Size48px;
    }
    if (InMask(MASK_18_24_48, group)) {
        return size != Size36px;
    }
    return InMask(MASK_18_24_36_48, group);
}

QString GroupDirectory(Group group)
{
    return GroupInRange(group) ? QString::fromLatin1(GROUP_DIRECTORIES[group]) : QString();
}

QString SizeDirectory(Size size)
{
    return size >= 0 && size < SIZE_COUNT ? QString::fromLatin1(SIZE_NAMES[size]) : QString();
}

QString IconLabel(const QString& fileName)
{
    if (fileName.size() <= LABEL_PREFIX_LENGTH + LABEL_SUFFIX_LENGTH) {
        return fileName;
    }
    QString label = fileName.mid(LABEL_PREFIX_LENGTH);
    label.chop(LABEL_SUFFIX_LENGTH);
    return label.replace(QLatin1Char('_'), QLatin1Char(' '));
}

void InitIconGroupComboBox(QComboBox* comboBox)
{
    for (int group = 0; group < GROUP_COUNT; ++group) {
        comboBox->addItem(QCoreApplication::translate(TRANSLATION_CONTEXT, GROUP_KEYS[group]), group);
    }
}

void InitIconSizeComboBox(QComboBox* comboBox, Group group)
{
    comboBox->clear();
    if (!GroupInRange(group)) {
        return;
    }
    for (int size = 0; size < SIZE_COUNT; ++size) {
        if (GroupOffersSize(group, size)) {
            comboBox->addItem(QCoreApplication::translate(TRANSLATION_CONTEXT, SIZE_NAMES[size]), size);
        }
    }
    comboBox->setCurrentIndex(comboBox->findData(static_cast<int>(Size24px)));
}

void InitIconSelectionToolButton(QToolButton* toolButton, Group group, Size size)
{
    if (!GroupOffersSize(group, size)) {
        return;
    }
    CInitIconSelectionToolButton { toolButton }(GroupDirectory(group), SizeDirectory(size));
}

CInitIconSelectionToolButton::CInitIconSelectionToolButton(QToolButton* toolButton)
    : m_toolButton(toolButton)
{ }

void CInitIconSelectionToolButton::operator()(const QString& group, const QString& size) const
{
    static const QString PrefixAction = QStringLiteral(":/content/icons/default/");
    static const QString SuffixAction = QStringLiteral("/svg/production/");
    static const QString DirSeparator = QStringLiteral("/");

    const QString directory = PrefixAction + group + SuffixAction + size + DirSeparator;
    const QStringList entries = QDir(directory).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The button's default action is the menu's first one, so an empty directory is never offered.
    if (entries.isEmpty()) {
        return;
    }
    // The menu belongs to the button, so the last one goes with the window; a new menu replaces the old one.
    auto* menu = new QMenu(m_toolButton);
    for (const QString& entry : entries) {
        const QString path = directory + entry;
        QAction* action = menu->addAction(QIcon(path), IconLabel(entry));
        action->setData(path);
    }
    QMenu* previous = m_toolButton->menu();
    m_toolButton->setMenu(menu);
    m_toolButton->setDefaultAction(menu->actions().constFirst());
    delete previous;
}

} // namespace content::icons
