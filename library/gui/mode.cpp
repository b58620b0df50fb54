/*
 * Implements the mode registry. registerMode, registerTran and registerProp fill sets and maps of
 * modes, names, parents, transitions and property values, and each refusal only writes a warning.
 * setMode checks the transition, then leave walks from the old mode up through its parents
 * applying Leaving values, and enter recurses to the topmost ancestor first and applies Entering
 * values on the way back down. getModeProp reads a stored value, falling back through the mode's
 * ancestors.
 */
#include "library/gui/mode.h"

#include <QtDebug>

namespace {

// True when reading the property gives a value, i.e. the object has such a static or dynamic property.
bool HasProperty(const QObject* object, const std::string& name)
{
    return object->property(name.c_str()).isValid();
}

} // namespace

Mode::Mode(QObject* parent)
    : QObject(parent)
{ }

int Mode::getMode() const
{
    // Stays NO_MODE until the first accepted setMode.
    return m_currentMode;
}

std::string Mode::getModeName(int mode) const
{
    // An unregistered mode gives an empty string. A registered mode always has a non-empty name,
    // because registration substitutes the id for an empty one.
    if (!m_modes.contains(mode)) {
        qWarning("Mode::getModeName: unregistered mode %d!", mode);
        return {};
    }
    return m_names.value(mode);
}

void Mode::registerMode(int id, const std::string& name, int parent)
{
    // For example, registerMode(3, "x", 3) is refused and nothing is stored.
    if (id == parent) {
        qWarning("Mode::registerMode: a mode cannot have itself as a parent!");
        return;
    }
    // A duplicate keeps its first name and parent; the later call changes nothing.
    if (m_modes.contains(id)) {
        qWarning("Mode::registerMode: mode %s is already registered!", m_names.value(id).c_str());
        return;
    }
    m_modes.insert(id);
    // For example, id 7 registered with an empty name is named "7".
    m_names.insert(id, name.empty() ? std::to_string(id) : name);
    // A parent must be registered before its children; an unknown parent leaves the mode at the top level.
    if (m_modes.contains(parent)) {
        m_parents.insert(id, parent);
    }
}

int Mode::registerMode(int parent, const std::string& name)
{
    // The id is used up even when the registration is refused, so that owners can count their modes.
    const int id = m_nextId++;
    // Ids from this counter run 0, 1, 2 in call order. An id already taken through the
    // three-argument overload is refused by the duplicate check, yet is still returned.
    registerMode(id, name, parent);
    return id;
}

int Mode::registerMode(const std::string& name, int parent)
{
    // Same as the overload above, with the arguments in the other order.
    return registerMode(parent, name);
}

void Mode::registerTran(int source, int target)
{
    if (!m_modes.contains(source)) {
        qWarning("Mode::registerTran: mode set does not contain source mode!");
        return;
    }
    if (!m_modes.contains(target)) {
        qWarning("Mode::registerTran: mode set does not contain target mode!");
        return;
    }
    // The pair check keeps each (source, target) stored once, so the transition list never holds
    // duplicates.
    if (m_transitions.contains(source, target)) {
        qWarning("Mode::registerTran: transition from mode %s to mode %s is already registered!",
            m_names.value(source).c_str(), m_names.value(target).c_str());
        return;
    }
    // Once a mode has any transition, setMode allows only the listed targets from it. A mode with
    // none may switch to any registered mode.
    m_transitions.insert(source, target);
}

void Mode::registerProp(
    int mode, Mode::Condition condition, QObject* object, const std::string& name, const QVariant& value)
{
    if (!m_modes.contains(mode)) {
        qWarning("Mode::registerProp: unregistered mode %d!", mode);
        return;
    }
    if (object == nullptr) {
        qWarning("Mode::registerProp: null object!");
        return;
    }
    if (name.empty()) {
        qWarning("Mode::registerProp: empty name!");
        return;
    }
    if (!value.isValid()) {
        qWarning("Mode::registerProp: invalid value!");
        return;
    }
    // The property must already be readable on the object, so a misspelt name is refused here
    // instead of silently creating a dynamic property later.
    if (!HasProperty(object, name)) {
        qWarning("Mode::registerProp: invalid property!");
        return;
    }
    const auto key = std::make_pair(mode, condition);
    const auto [first, last] = m_propertyValues.equal_range(key);
    for (auto it = first; it != last; ++it) {
        if (it->object == object && it->name == name) {
            const std::string modeNameText = m_names.value(mode);
            const char* modeName = modeNameText.c_str();
            // Any condition other than Entering or Leaving gets the generic message. Values under
            // such conditions are stored and can be read through getModeProp, but enter and leave
            // never apply them.
            switch (condition) {
            case Entering:
                qWarning("Property value for entering mode %s is already registered!", modeName);
                break;
            case Leaving:
                qWarning("Property value for leaving mode %s is already registered!", modeName);
                break;
            default:
                qWarning("Property value for mode %s is already registered!", modeName);
                break;
            }
            // The first registration for an object and property wins; the later value is dropped.
            return;
        }
    }
    // A new value goes in front of the earlier ones under the same key, so values apply newest first.
    m_propertyValues.insert(key, PropertyValue { object, name, value });
}

QVariant Mode::getModeProp(int mode, Mode::Condition condition, const QObject* object, const std::string& name) const
{
    // Failed checks give an invalid QVariant, the same as finding no value.
    if (!m_modes.contains(mode) || object == nullptr || name.empty() || !HasProperty(object, name)) {
        return {};
    }
    // Walk from the mode up through its ancestors; the registry holds no cycles because a parent must be
    // registered before its child and nothing is re-parented.
    for (int current = mode;;) {
        const auto key = std::make_pair(current, condition);
        const auto [first, last] = m_propertyValues.equal_range(key);
        for (auto it = first; it != last; ++it) {
            if (it->object == object && it->name == name) {
                return it->value;
            }
        }
        // For example, with C under B under A and a value registered only under A, the loop checks
        // C, then B, then returns A's value. A mode without a parent ends the walk.
        const auto parent = m_parents.constFind(current);
        if (parent == m_parents.cend()) {
            return {};
        }
        current = parent.value();
    }
}

void Mode::setMode(int mode)
{
    if (!m_modes.contains(mode)) {
        qWarning("Mode::setMode: unregistered mode %d!", mode);
        return;
    }
    // For example, if mode 1 has only the transition 1→2, then setMode(2) passes while setMode(3)
    // is refused. setMode(1) is refused as well, since 1→1 is not listed. Starting from NO_MODE,
    // no transitions are recorded, so the first call is free.
    if (m_transitions.contains(m_currentMode) && !m_transitions.contains(m_currentMode, mode)) {
        qWarning("Mode::setMode: invalid transition from mode %s to mode %s!", m_names.value(m_currentMode).c_str(),
            m_names.value(mode).c_str());
        return;
    }
    // leaveMode signals fire while m_currentMode is still the old mode, and enterMode signals fire
    // after it is updated. Shared ancestors are left and re-entered: going from A to B, both under
    // P, emits leaveMode(A), leaveMode(P), enterMode(P), enterMode(B).
    leave(m_currentMode);
    m_currentMode = mode;
    enter(mode);
}

void Mode::enter(int mode)
{
    if (!m_modes.contains(mode)) {
        qWarning("Mode::enter: mode set does not contain mode!");
        return;
    }
    const auto parent = m_parents.constFind(mode);
    if (parent != m_parents.cend()) {
        if (m_modes.contains(parent.value())) {
            // Ancestors are entered first, so a mode's own Entering value for a property
            // overwrites its ancestor's.
            enter(parent.value());
        } else {
            qWarning("Mode::enter: mode set does not contain parent mode!");
        }
    }
    setPropertyValues(m_propertyValues.values(std::make_pair(mode, Entering)));
    emit enterMode(mode);
}

void Mode::leave(int mode)
{
    if (!m_modes.contains(mode)) {
        // This is the silent path for NO_MODE, the current mode before the first switch.
        return;
    }
    // A child's Leaving values are applied before its parent's, so for the same property the
    // ancestor's Leaving value is written last.
    setPropertyValues(m_propertyValues.values(std::make_pair(mode, Leaving)));
    emit leaveMode(mode);
    const auto parent = m_parents.constFind(mode);
    if (parent != m_parents.cend()) {
        if (m_modes.contains(parent.value())) {
            leave(parent.value());
        } else {
            qWarning("Mode::leave: mode set does not contain parent mode!");
        }
    }
}

void Mode::setPropertyValues(const QList<Mode::PropertyValue>& values)
{
    // The caller hands a copy, so registrations made by a property's side effects do not change this pass.
    for (const PropertyValue& value : values) {
        // QPointer reads as null once the object is destroyed, so values for removed controls are
        // skipped.
        if (value.object != nullptr) {
            value.object->setProperty(value.name.c_str(), value.value);
        }
    }
}
