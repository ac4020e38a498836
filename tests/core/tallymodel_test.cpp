// The tally model on its own: each operation's result and the kind of change
// it reports, from outside as from the buttons; listeners joining and leaving.
#include "core/tallymodel.h"

#include <QtTest>

#include <memory>
#include <string>

namespace {

// Totals and gap as "lollipop|duck|gap".
QString totals(const TallyState& state)
{
    // The three values are joined with '|' so that one QString comparison checks them all against
    // a row's "before" and "after" columns.
    return QString::fromStdString(state.lollipopTotal + "|" + state.duckTotal + "|" + state.gap);
}

} // namespace

class TallyModelTest : public QObject {
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void namesAndReset();
    void listenersJoinAndLeave();
    void fieldsRoundTrip();
};

void TallyModelTest::operations_data()
{
    QTest::addColumn<QString>("before"); // lollipop|duck|gap
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("after");
    // -1 means the listener must not be called at all; any other value is the one Change kind that
    // must be reported.
    QTest::addColumn<int>("kind"); // -1: nothing reported
    const int step = int(tally::Change::Step);
    const int typing = int(tally::Change::Typing);
    const int gapOnly = int(tally::Change::GapOnly);

    // A total that is not a number is read as 0, so "abc" plus 10 becomes "10", and the gap box is
    // left alone.
    QTest::newRow("add to garbage counts it as 0") << "abc|x|" << "add L 10" << "10|x|" << step;
    QTest::newRow("add from outside, any amount") << "1.5||" << "add L 1e6" << "1000001.5||" << step;
    // 9999999999999 + 10 = 10000000000009 has 14 digits, so it is written with 13 significant
    // digits in exponent form.
    QTest::newRow("past 13 significant digits") << "9999999999999||" << "add L 10" << "1.000000000001e+013||"
                                               << step;
    // Adding 0 to "5" leaves the text as it was, so nothing is reported; adding 0 to "x" changes
    // the text to "0", so a Step is reported.
    QTest::newRow("add of 0 to a number changes nothing") << "5||" << "add L 0" << "5||" << -1;
    QTest::newRow("add of 0 to garbage writes 0") << "x||" << "add L 0" << "0||" << step;
    QTest::newRow("add to the ducks leaves the gap") << "10|5|7" << "add D 1314" << "10|1319|7" << step;
    QTest::newRow("negative add") << "|3|" << "add D -4.5" << "|-1.5|" << step;
    QTest::newRow("lollipop custom add") << "10||x" << "custom L -25" << "-15||x" << step;
    // After a duck custom add the gap is written with its sign: 10 - 30 = -20.
    QTest::newRow("duck custom add writes the signed gap") << "10|20|10" << "custom D 10" << "10|30|-20" << step;
    // An empty amount moves no total but still writes the gap, 3 - 1 = 2, and reports only
    // GapOnly.
    QTest::newRow("duck custom add of nothing, only the gap moves") << "3|1|" << "custom D " << "3|1|2" << gapOnly;
    // A refresh writes the difference without a sign: 10 and 1314 give 1304, unlike the signed -20
    // in the duck custom add above.
    QTest::newRow("gap refresh") << "10|1314|" << "refresh" << "10|1314|1304" << gapOnly;
    QTest::newRow("gap refresh of garbage") << "a|b|7" << "refresh" << "a|b|0" << gapOnly;
    // The gap is already 7 - 0 = 7, so the refresh changes no text and reports nothing.
    QTest::newRow("gap refresh that keeps it") << "7||7" << "refresh" << "7||7" << -1;
    // Typed text is stored exactly as typed, with no reading as a number, and it is reported as
    // Typing rather than Step.
    QTest::newRow("typed garbage kept as typed") << "10||" << "type L 1x\xef\xbc\x91" << "1x\xef\xbc\x91||" << typing;
    QTest::newRow("typed into the gap box") << "1|2|" << "type G 9" << "1|2|9" << gapOnly;
}

void TallyModelTest::operations()
{
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(QString, after);
    QFETCH(int, kind);

    tally::Model model;
    const QStringList start = before.split('|');
    TallyState state = model.state();
    state.lollipopTotal = start[0].toStdString();
    state.duckTotal = start[1].toStdString();
    state.gap = start[2].toStdString();
    // The start values are set before the listener joins, so they do not show up in kinds.
    model.set(state);

    QList<int> kinds;
    // The listener checks that the model already holds the new state when it is told, then records
    // the kind of each change.
    const auto listening = model.listen([&](const TallyState& now, tally::Change change) {
        QCOMPARE(now, model.state());
        kinds << int(change);
    });
    const QStringList words = operation.split(' ');
    const auto team = [&] { return words[1] == "L" ? tally::Team::Lollipop : tally::Team::Duck; };
    if (words[0] == "add")
        model.add(team(), words[2].toDouble());
    else if (words[0] == "custom")
        model.customAdd(team(), words[2].toStdString());
    else if (words[0] == "refresh")
        model.refreshGap();
    else if (words[0] == "type")
        model.type(words[1] == "L" ? &TallyState::lollipopTotal : &TallyState::gap, words[2].toStdString());

    QCOMPARE(totals(model.state()), after);
    // Exactly one report of the expected kind, or none when kind is -1.
    QCOMPARE(kinds, kind < 0 ? QList<int>{} : QList<int>{kind});
}

void TallyModelTest::namesAndReset()
{
    tally::Model model;
    const std::string caption = "\x20\xb6\xd3\x20\xd4\xb1\x20"; // " 队 员 "
    QCOMPARE(model.state().lollipopName, caption);
    model.setTeams("\xba\xec", "");
    model.add(tally::Team::Duck, 33);
    model.type(&TallyState::duckMembers, "a\nb");
    // After this refresh the gap is the unsigned difference |0 - 33| = 33, which the reset below
    // leaves in place.
    model.refreshGap();
    model.reset();
    // Apart from the gap, the reset brings back a default state: both team names return to the
    // caption, and totals and members are cleared.
    TallyState expected;
    expected.lollipopName = expected.duckName = caption;
    expected.gap = "33"; // the reset leaves the gap to the next refresh
    QCOMPARE(model.state(), expected);
}

void TallyModelTest::listenersJoinAndLeave()
{
    // The model lives on the heap so that it can be destroyed partway through while Listening
    // handles still refer to it.
    auto model = std::make_unique<tally::Model>();
    int first = 0;
    int second = 0;
    tally::Model::Listening secondListening;
    // The first listener sends the second away while hearing of a change:
    // the second is not called for it.
    auto firstListening = model->listen([&](const TallyState&, tally::Change) {
        ++first;
        // Leaving while a change is being delivered must also stop delivery of that same change to
        // the listener that left.
        secondListening.leave();
    });
    secondListening = model->listen([&](const TallyState&, tally::Change) { ++second; });
    model->add(tally::Team::Lollipop, 1);
    QCOMPARE(first, 1);
    QCOMPARE(second, 0);

    // Moved, a place still leaves once; after the model ended, leaving is harmless.
    tally::Model::Listening moved = model->listen([&](const TallyState&, tally::Change) { ++second; });
    // After the move, only target holds the registration; the add below must reach it exactly
    // once, so second goes from 0 to 1.
    tally::Model::Listening target = std::move(moved);
    model->add(tally::Team::Lollipop, 1);
    QCOMPARE(second, 1);
    // This destroys the model; the two leave() calls after it must have no effect.
    model.reset();
    target.leave();
    firstListening.leave();
}

void TallyModelTest::fieldsRoundTrip()
{
    TallyState state{"a", "b", "1", "2", "3", "x\ny", "\xd6"};
    // Converting to fields and back gives an equal state, with the newline and the single high
    // byte kept as they are.
    QCOMPARE(tally::fromFields(tally::toFields(state)), std::optional<TallyState>(state));
    // The field at index 2 is the third member's text, unchanged.
    QCOMPARE(tally::toFields(state)[2], std::string("1"));
    // Two fields are too few, so no state is made from them.
    QVERIFY(!tally::fromFields({"a", "b"}));
    // Only the fifth member, "3" against "9", differs here; sameApartFromGap ignores it but does
    // notice the change in the last member below.
    QVERIFY(tally::sameApartFromGap(state, TallyState{"a", "b", "1", "2", "9", "x\ny", "\xd6"}));
    QVERIFY(!tally::sameApartFromGap(state, TallyState{"a", "b", "1", "2", "3", "x\ny", ""}));
}

QTEST_APPLESS_MAIN(TallyModelTest)
#include "tallymodel_test.moc"
