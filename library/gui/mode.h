#pragma once

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <string>
#include <utility>

// A registry of the states (modes) that one window or widget can be in, and of what its controls look like in
// each. A mode has an id, a name and optionally a parent; switching leaves the old mode and its ancestors
// upwards and enters the new mode's ancestors downwards, applying the Qt property values registered for each
// step and announcing each step with leaveMode / enterMode. Refused calls only write a warning to Qt's log.
class Mode : public QObject
{
    Q_OBJECT

public:
    // Callers may pass any int as a condition (only entering and leaving are applied), so the type is fixed.
    enum Condition : int
    {
        Entering = 0,
        Leaving = 1
    };

    // One registered value: on entering (or leaving) a mode, the property `name` of `object` takes `value`.
    // The object is guarded, so that a destroyed control is skipped instead of being written through a
    // dangling pointer.
    struct PropertyValue
    {
        QPointer<QObject> object;
        std::string name;
        QVariant value;
    };

    static constexpr int NO_MODE = -1;

    explicit Mode(QObject* parent);

    int getMode() const;
    std::string getModeName(int mode) const;

    void registerMode(int id, const std::string& name, int parent);
    int registerMode(int parent, const std::string& name);
    int registerMode(const std::string& name, int parent);
    void registerTran(int source, int target);
    void registerProp(
        int mode, Mode::Condition condition, QObject* object, const std::string& name, const QVariant& value);
    QVariant getModeProp(int mode, Mode::Condition condition, const QObject* object, const std::string& name) const;

public slots:
    void setMode(int mode);

signals:
    void enterMode(int mode);
    void leaveMode(int mode);

private:
    void enter(int mode);
    void leave(int mode);
    void setPropertyValues(const QList<Mode::PropertyValue>& values);

    int m_nextId = 0;
    int m_currentMode = NO_MODE;
    QSet<int> m_modes;
    QMap<int, std::string> m_names;
    QMap<int, int> m_parents;
    QMultiMap<int, int> m_transitions;
    QMultiMap<std::pair<int, Mode::Condition>, Mode::PropertyValue> m_propertyValues;
};
