// The address field's keys over its suggestions: the highlight's walk, Enter, Alt+Enter, Esc.
#include "shell/address_field_logic.h"

#include <QtTest>

using namespace brindle;

using Outcome = AddressKeyOutcome;
Q_DECLARE_METATYPE(Outcome)

class TestAddressFieldLogic : public QObject {
    Q_OBJECT

private slots:
    void keysActOnTheSuggestions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<Outcome>("outcome");
        const Qt::KeyboardModifiers none;
        QTest::newRow("down to the first") << int(Qt::Key_Down) << none << 3 << -1 << Outcome{Outcome::Move, 0};
        QTest::newRow("down to the next") << int(Qt::Key_Down) << none << 3 << 0 << Outcome{Outcome::Move, 1};
        QTest::newRow("down past the last to the typed text")
            << int(Qt::Key_Down) << none << 3 << 2 << Outcome{Outcome::Move, -1};
        QTest::newRow("up from the typed text to the last")
            << int(Qt::Key_Up) << none << 3 << -1 << Outcome{Outcome::Move, 2};
        QTest::newRow("up from the first to the typed text")
            << int(Qt::Key_Up) << none << 3 << 0 << Outcome{Outcome::Move, -1};
        QTest::newRow("down without suggestions") << int(Qt::Key_Down) << none << 0 << -1 << Outcome{};
        QTest::newRow("ctrl+down is the field's")
            << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier) << 3 << -1 << Outcome{};
        // A highlight left over from a longer list counts as none.
        QTest::newRow("stale highlight") << int(Qt::Key_Down) << none << 2 << 5 << Outcome{Outcome::Move, 0};
        QTest::newRow("enter opens the highlighted")
            << int(Qt::Key_Return) << none << 3 << 1 << Outcome{Outcome::OpenHighlighted, 1};
        QTest::newRow("keypad enter too") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 3 << 2
                                          << Outcome{Outcome::OpenHighlighted, 2};
        QTest::newRow("enter without a highlight is the field's")
            << int(Qt::Key_Return) << none << 3 << -1 << Outcome{};
        QTest::newRow("alt+enter on the typed text") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier)
                                                     << 0 << -1 << Outcome{Outcome::OpenInNewTab, -1};
        QTest::newRow("alt+enter on a highlight") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << 3
                                                  << 1 << Outcome{Outcome::OpenInNewTab, 1};
        QTest::newRow("esc closes the suggestions")
            << int(Qt::Key_Escape) << none << 3 << 1 << Outcome{Outcome::CloseSuggestions, -1};
        QTest::newRow("esc again restores the address")
            << int(Qt::Key_Escape) << none << 0 << -1 << Outcome{Outcome::RestoreAddress, -1};
        QTest::newRow("typing keeps the highlight") << int(Qt::Key_A) << none << 3 << 1 << Outcome{Outcome::Pass, 1};
    }

    void keysActOnTheSuggestions()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, count);
        QFETCH(int, highlighted);
        QFETCH(Outcome, outcome);
        const Outcome actual = addressKeyOutcome(key, modifiers, count, highlighted);
        QCOMPARE(int(actual.action), int(outcome.action));
        QCOMPARE(actual.highlighted, outcome.highlighted);
    }

    // Down walks every suggestion once and comes back to the typed text, whatever the count.
    void downWalksTheWholeRing()
    {
        for (int count = 1; count <= 6; ++count) {
            int highlighted = -1;
            QList<int> seen;
            do {
                highlighted = addressKeyOutcome(Qt::Key_Down, {}, count, highlighted).highlighted;
                seen << highlighted;
            } while (highlighted != -1 && seen.size() <= count + 1);
            QCOMPARE(seen.size(), count + 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestAddressFieldLogic)
#include "test_address_field_logic.moc"
