/*
 * Tests Mode, which holds registered modes with optional parents, the transitions allowed between
 * them, and property values it sets on objects when a mode is entered or left. Each test registers
 * its modes first, because setMode, registerTran and registerProp refuse ids they do not know. It
 * then calls setMode and watches the result through StepLog, QSignalSpy or PropertyLog. As the
 * tests show, setMode leaves the old mode and its parents from the bottom up, then enters the new
 * chain from the top down, with one signal per step. Warnings are caught by the fixture's
 * MessageRecorder and compared as exact strings.
 */
#include "library/gui/mode.h"

#include "tests/support/messagerecorder.h"

#include <QDynamicPropertyChangeEvent>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <memory>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records, in order, each step that a Mode announces, as "enter N" or "leave N", together with the mode that
// getMode() reports at that moment.
class StepLog : public QObject
{
public:
    // The lambdas capture mode by reference, so the log must not outlive it; using this as the
    // context drops the connections when the log is destroyed.
    explicit StepLog(Mode& mode)
    {
        connect(&mode, &Mode::enterMode, this,
            [this, &mode](int id) { steps.push_back("enter " + std::to_string(id) + " @" + Now(mode)); });
        connect(&mode, &Mode::leaveMode, this,
            [this, &mode](int id) { steps.push_back("leave " + std::to_string(id) + " @" + Now(mode)); });
    }
    std::vector<std::string> steps;

private:
    // Shows whether getMode already reports the new mode when the signal fires.
    static std::string Now(const Mode& mode) { return std::to_string(mode.getMode()); }
};

// Logs the names of the dynamic properties set on the objects it watches, in the order they are set.
class PropertyLog : public QObject
{
public:
    std::vector<std::string> names;

protected:
    // Returning false lets the event still reach the object, so watching it changes nothing.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange) {
            names.emplace_back(static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName().toStdString());
        }
        return false;
    }
};

class ModeTest : public testing::Test
{
protected:
    // Declared before mode, so it is built first and catches warnings from mode's whole life.
    testsupport::MessageRecorder messages;
    Mode mode { nullptr };
};

TEST_F(ModeTest, StartsWithNoModeAndNamesNoUnregisteredMode)
{
    // -1 means that no mode is set.
    EXPECT_EQ(mode.getMode(), -1);
    // An unregistered id gives an empty name and a warning, whereas a registered mode without a
    // name is named by its id.
    EXPECT_EQ(mode.getModeName(0), "");
    EXPECT_THAT(messages.warnings(), ElementsAre("Mode::getModeName: unregistered mode 0!"));
}

TEST_F(ModeTest, CountsAutomaticIdsFromZeroAndNamesUnnamedModesByTheirId)
{
    // With -1 as the first argument the id is picked automatically, counting from 0; the
    // name-first form takes the next one, 1.
    EXPECT_EQ(mode.registerMode(-1, ""), 0);
    EXPECT_EQ(mode.registerMode("", -1), 1);
    mode.registerMode(-5, "", -1);

    // An empty name falls back to the id as text, negative ids included.
    EXPECT_EQ(mode.getModeName(0), "0");
    EXPECT_EQ(mode.getModeName(1), "1");
    EXPECT_EQ(mode.getModeName(-5), "-5");
    EXPECT_THAT(messages.warnings(), IsEmpty());
}

TEST_F(ModeTest, RefusesAModeThatIsItsOwnParentAndStillUsesUpTheAutomaticId)
{
    mode.registerMode(7, "seven", 7);
    EXPECT_EQ(mode.registerMode(0, "zero"), 0); // the new id 0 equals the parent 0
    // Gets 1, not 0, because the refused registration above already used up 0.
    EXPECT_EQ(mode.registerMode(-1, "one"), 1);

    EXPECT_EQ(mode.getModeName(1), "one");
    EXPECT_THAT(messages.warnings(),
        ElementsAre("Mode::registerMode: a mode cannot have itself as a parent!",
            "Mode::registerMode: a mode cannot have itself as a parent!"));
    messages.clear();
    // Neither refused mode exists, so both calls warn and the mode stays at -1.
    mode.setMode(0);
    mode.setMode(7);
    EXPECT_THAT(
        messages.warnings(), ElementsAre("Mode::setMode: unregistered mode 0!", "Mode::setMode: unregistered mode 7!"));
    EXPECT_EQ(mode.getMode(), -1);
}

TEST_F(ModeTest, RefusesAnIdThatIsAlreadyRegisteredAndKeepsTheFirstName)
{
    mode.registerMode(3, "first", -1);
    // Refused; the warning names the mode by the name it was first registered with.
    mode.registerMode(3, "second", -1);

    EXPECT_EQ(mode.getModeName(3), "first");
    EXPECT_THAT(messages.warnings(), ElementsAre("Mode::registerMode: mode first is already registered!"));
}

TEST_F(ModeTest, EntersParentsDownwardsAndLeavesUpwards)
{
    const int a = mode.registerMode(-1, "A");
    const int b = mode.registerMode(a, "B");
    StepLog log(mode);

    mode.setMode(b);
    // Moving to the parent A still leaves B and then A, and enters A again, instead of stopping at
    // the shared A.
    mode.setMode(a);

    // getMode() is the old mode while leaving and the new one while entering.
    EXPECT_THAT(log.steps, ElementsAre("enter 0 @1", "enter 1 @1", "leave 1 @1", "leave 0 @1", "enter 0 @0"));
    EXPECT_EQ(mode.getMode(), a);
}

TEST_F(ModeTest, SwitchingBetweenSiblingsLeavesAndReentersTheirParent)
{
    const int a = mode.registerMode(-1, "A");
    const int b = mode.registerMode(a, "B");
    const int c = mode.registerMode(a, "C");
    mode.setMode(b);
    StepLog log(mode);

    // Trace with A=0, B=1, C=2: the switch leaves B and A, then enters A and C, so the common
    // parent is not kept.
    mode.setMode(c);

    EXPECT_THAT(log.steps, ElementsAre("leave 1 @1", "leave 0 @1", "enter 0 @2", "enter 2 @2"));
}

TEST_F(ModeTest, SettingTheCurrentModeLeavesAndEntersItAgain)
{
    const int a = mode.registerMode(-1, "A");
    mode.setMode(a);
    QSignalSpy entered(&mode, &Mode::enterMode);
    QSignalSpy left(&mode, &Mode::leaveMode);

    // Setting the same mode again gives one leave and one enter; it is not skipped.
    mode.setMode(a);

    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(ModeTest, AModeWithAnUnregisteredParentStaysTopLevel)
{
    // Parent 5 is not registered yet, so child gets automatic id 0 and no parent.
    const int child = mode.registerMode(5, "child");
    // Registering 5 afterwards does not make it child's parent: setMode(child) enters only 0.
    mode.registerMode(5, "late parent", -1);
    StepLog log(mode);

    mode.setMode(child);

    EXPECT_THAT(log.steps, ElementsAre("enter 0 @0"));
    EXPECT_THAT(messages.warnings(), IsEmpty());
}

TEST_F(ModeTest, RegisteredTransitionsLimitTheNextMode)
{
    const int a = mode.registerMode(-1, "A");
    const int b = mode.registerMode(-1, "B");
    const int c = mode.registerMode(-1, "C");
    // Once A has any registered transition, only the listed targets may follow A.
    mode.registerTran(a, b);
    mode.setMode(a);
    QSignalSpy entered(&mode, &Mode::enterMode);

    mode.setMode(c);
    // The refused switch changes nothing and emits no signal.
    EXPECT_EQ(mode.getMode(), a);
    EXPECT_EQ(entered.count(), 0);
    EXPECT_THAT(messages.warnings(), ElementsAre("Mode::setMode: invalid transition from mode A to mode C!"));

    mode.setMode(b);
    mode.setMode(c); // no transitions registered out of B: any mode may follow
    EXPECT_EQ(mode.getMode(), c);
}

TEST_F(ModeTest, RefusesTransitionsBetweenUnknownModesAndTwiceTheSame)
{
    const int a = mode.registerMode(-1, "A");
    const int b = mode.registerMode(-1, "B");
    mode.registerTran(9, b);
    mode.registerTran(a, 9);
    mode.registerTran(a, b);
    mode.registerTran(a, b);

    EXPECT_THAT(messages.warnings(),
        ElementsAre("Mode::registerTran: mode set does not contain source mode!",
            "Mode::registerTran: mode set does not contain target mode!",
            "Mode::registerTran: transition from mode A to mode B is already registered!"));
    // The refused transition to 9 did not limit A: only B may follow it.
    mode.setMode(a);
    mode.setMode(b);
    EXPECT_EQ(mode.getMode(), b);
}

TEST_F(ModeTest, AppliesEnteringAndLeavingValues)
{
    QObject control;
    control.setObjectName("initial");
    const int a = mode.registerMode(-1, "A");
    const int b = mode.registerMode(-1, "B");
    // Entering values are applied when A is entered, and leaving values when A is left.
    mode.registerProp(a, Mode::Entering, &control, "objectName", QString("in A"));
    mode.registerProp(a, Mode::Leaving, &control, "objectName", QString("left A"));

    mode.setMode(a);
    EXPECT_EQ(control.objectName(), "in A");
    mode.setMode(b);
    // Going from A to B applies A's leaving value; B has no values of its own.
    EXPECT_EQ(control.objectName(), "left A");
}

TEST_F(ModeTest, AppliesTheValuesOfOneStepNewestFirst)
{
    QObject control;
    control.setProperty("first", false);
    control.setProperty("second", false);
    PropertyLog log;
    // Installed after the starting values are set, so the log holds only the values that Mode
    // sets.
    control.installEventFilter(&log);
    const int a = mode.registerMode(-1, "A");
    mode.registerProp(a, Mode::Entering, &control, "first", true);
    mode.registerProp(a, Mode::Entering, &control, "second", true);

    mode.setMode(a);

    // Registered as first then second, applied as second then first.
    EXPECT_THAT(log.names, ElementsAre("second", "first"));
}

TEST_F(ModeTest, RefusesPropertyValuesItCannotApply)
{
    QObject control;
    const int a = mode.registerMode(-1, "A");
    mode.registerProp(a, Mode::Entering, &control, "objectName", QString("kept"));
    mode.registerProp(a, Mode::Leaving, &control, "objectName", QString("kept"));
    // A condition value other than the two named ones is accepted too, and kept apart from them.
    mode.registerProp(a, static_cast<Mode::Condition>(2), &control, "objectName", QString("kept"));
    messages.clear();

    struct Row
    {
        const char* name;
        int mode;
        Mode::Condition condition;
        QObject* object;
        std::string property;
        QVariant value;
        const char* warning;
    };
    // Each row breaks one rule; the three duplicate rows differ only in how the warning names the
    // condition.
    const Row rows[] = {
        { "unregistered mode", 4, Mode::Entering, &control, "objectName", QString("x"),
            "Mode::registerProp: unregistered mode 4!" },
        { "null object", a, Mode::Entering, nullptr, "objectName", QString("x"), "Mode::registerProp: null object!" },
        { "empty name", a, Mode::Entering, &control, "", QString("x"), "Mode::registerProp: empty name!" },
        { "invalid value", a, Mode::Entering, &control, "objectName", QVariant(),
            "Mode::registerProp: invalid value!" },
        { "no such property", a, Mode::Entering, &control, "noSuchProperty", QString("x"),
            "Mode::registerProp: invalid property!" },
        { "twice for entering", a, Mode::Entering, &control, "objectName", QString("x"),
            "Property value for entering mode A is already registered!" },
        { "twice for leaving", a, Mode::Leaving, &control, "objectName", QString("x"),
            "Property value for leaving mode A is already registered!" },
        { "twice for another condition", a, static_cast<Mode::Condition>(2), &control, "objectName", QString("x"),
            "Property value for mode A is already registered!" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.clear();
        mode.registerProp(row.mode, row.condition, row.object, row.property, row.value);
        EXPECT_THAT(messages.warnings(), ElementsAre(row.warning));
    }
    // The refused calls left the first values in place.
    EXPECT_EQ(mode.getModeProp(a, Mode::Entering, &control, "objectName"), QVariant(QString("kept")));
    EXPECT_EQ(mode.getModeProp(a, Mode::Leaving, &control, "objectName"), QVariant(QString("kept")));
}

TEST_F(ModeTest, LooksPropertyValuesUpThroughTheParents)
{
    QObject control;
    QObject other;
    const int a = mode.registerMode(-1, "A");
    const int b = mode.registerMode(a, "B");
    const int c = mode.registerMode(b, "C");
    mode.registerProp(a, Mode::Entering, &control, "objectName", QString("from A"));
    mode.registerProp(b, Mode::Entering, &other, "objectName", QString("other in B"));

    // Neither C nor B has a value for control, so the lookup climbs to A.
    EXPECT_EQ(mode.getModeProp(c, Mode::Entering, &control, "objectName"), QVariant(QString("from A")));
    EXPECT_EQ(mode.getModeProp(b, Mode::Entering, &other, "objectName"), QVariant(QString("other in B")));
    // Lookups do not go down: the value on B, a child of A, is not found from A.
    EXPECT_FALSE(mode.getModeProp(a, Mode::Entering, &other, "objectName").isValid());
    EXPECT_FALSE(mode.getModeProp(c, Mode::Leaving, &control, "objectName").isValid());
    EXPECT_FALSE(mode.getModeProp(c, Mode::Entering, &control, "noSuchProperty").isValid());
    EXPECT_FALSE(mode.getModeProp(9, Mode::Entering, &control, "objectName").isValid());
    EXPECT_FALSE(mode.getModeProp(c, Mode::Entering, nullptr, "objectName").isValid());
    // Failed lookups return an invalid QVariant and give no warning, unlike registerProp.
    EXPECT_THAT(messages.warnings(), IsEmpty());
}

TEST_F(ModeTest, SkipsAControlThatWasDestroyed)
{
    auto control = std::make_unique<QObject>();
    QObject survivor;
    const int a = mode.registerMode(-1, "A");
    mode.registerProp(a, Mode::Entering, control.get(), "objectName", QString("gone"));
    mode.registerProp(a, Mode::Entering, &survivor, "objectName", QString("set"));
    control.reset();

    // control was destroyed after registration; the step skips it and still sets the survivor.
    mode.setMode(a);

    EXPECT_EQ(survivor.objectName(), "set");
}

TEST_F(ModeTest, ARegistrationMadeWhileApplyingValuesWaitsForTheNextPass)
{
    QObject control;
    control.setProperty("flag", false);
    QObject late;
    const int a = mode.registerMode(-1, "A");
    mode.registerProp(a, Mode::Entering, &control, "flag", true);
    PropertyLog log;
    late.installEventFilter(&log);
    // Setting the property creates it, and the log is cleared afterwards so it holds only what
    // Mode sets.
    late.setProperty("late", false);
    log.names.clear();
    bool registered = false;
    // Reacting to the first property change registers another value for the same step.
    class Registrar : public QObject
    {
    public:
        std::function<void()> onChange;

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::DynamicPropertyChange && onChange) {
                onChange();
            }
            return false;
        }
    } registrar;
    registrar.onChange = [&] {
        // Registers only once, so the second pass does not try to add the same value again.
        if (!registered) {
            registered = true;
            mode.registerProp(a, Mode::Entering, &late, "late", true);
        }
    };
    control.installEventFilter(&registrar);

    mode.setMode(a);
    // A value registered during a pass is not applied in that same pass.
    EXPECT_THAT(log.names, IsEmpty());
    mode.setMode(a);
    // The next pass applies it.
    EXPECT_THAT(log.names, ElementsAre("late"));
}

} // namespace
