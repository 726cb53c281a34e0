// SPDX-License-Identifier: MIT
// One button's rules over a real settings file: which positions a drop fills and a click opens,
// the program list's lines, the face and the spoken name, and what each write shows.
#include "ini/profile.h"
#include "settings/buttonstore.h"
#include "settings/settings.h"
#include "settings/settingsmodel.h"
#include "support/tempsettings.h"
#include "support/testmain.h"

namespace {

// Six position values written as "1=<a>\n2=<b>\n..." for button 4; a null value leaves the key out.
QByteArray button4(const QList<QByteArray>& positions)
{
    // Null and empty differ here: "" writes a key with an empty value, while a default QByteArray
    // writes no key at all. For example, {Path, none, Path} gives keys 1 and 3 only, and an empty
    // list gives just the section line.
    QByteArray content = "[BUTTON_4]\n";
    for (qsizetype p = 0; p < positions.size(); ++p)
        if (!positions[p].isNull())
            content += QByteArray::number(p + 1) + "=" + positions[p] + "\n";
    return content;
}

// Longer than two characters, so a position holding it counts as a program in every rule tested
// below.
const QByteArray Path = "/opt/tools/run";

} // namespace

// Two limits on length run through these tests. A position is free for a drop when it holds at
// most one character, but it counts as a program only from three characters on. A value of exactly
// two characters is therefore neither free nor a program.
class TestButtonStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dropFillsTheFirstFreePosition_data();
    void dropFillsTheFirstFreePosition();
    void nameWithLineBreakIsRefused();
    void clickOpensPositionsOfMoreThanTwoCharacters_data();
    void clickOpensPositionsOfMoreThanTwoCharacters();
    void programListLines();
    void clearingLeavesTheKeys();
    void face_data();
    void face();
    void spokenName_data();
    void spokenName();
    void whatEachWriteShows_data();
    void whatEachWriteShows();
};

// "filled" is the position the drop must take, or 0 when none is free. "allHoldPrograms" is the
// answer expected after the drop, not before it.
void TestButtonStore::dropFillsTheFirstFreePosition_data()
{
    QTest::addColumn<QList<QByteArray>>("positions");
    QTest::addColumn<int>("filled");
    QTest::addColumn<bool>("allHoldPrograms");

    const QByteArray none;
    QTest::newRow("empty button") << QList<QByteArray>{} << 1 << false;
    QTest::newRow("one character is free") << QList<QByteArray>{"x"} << 1 << false;
    QTest::newRow("two characters are taken") << QList<QByteArray>{"ab"} << 2 << false;
    QTest::newRow("first two taken") << QList<QByteArray>{Path, Path} << 3 << false;
    // The lowest free position is taken, not the one after the last program. The drop closes this
    // gap, so all six then hold programs.
    QTest::newRow("a gap at position 1") << QList<QByteArray>{"", Path, Path, Path, Path, Path} << 1 << true;
    // A key that is missing leaves its position just as free as an empty value does.
    QTest::newRow("key missing") << QList<QByteArray>{Path, none, Path} << 2 << false;
    QTest::newRow("the sixth, then full") << QList<QByteArray>{Path, Path, Path, Path, Path} << 6 << true;
    QTest::newRow("full") << QList<QByteArray>{Path, Path, Path, Path, Path, Path} << 0 << true;
    // "ab" at position 4 blocks the drop, as it is longer than one character, but is too short to
    // be a program. So nothing is stored, and still not all positions hold programs.
    QTest::newRow("full of which one of two characters")
        << QList<QByteArray>{Path, Path, Path, "ab", Path, Path} << 0 << false;
}

void TestButtonStore::dropFillsTheFirstFreePosition()
{
    QFETCH(QList<QByteArray>, positions);
    QFETCH(int, filled);
    QFETCH(bool, allHoldPrograms);
    TempSettings temp;
    temp.setContent(button4(positions));
    SettingsModel file(temp.settingsPath());
    const ButtonStore store(file, 4);
    const QString dropped = QStringLiteral("/home/me/new tool");

    QCOMPARE(store.storeDroppedFile(dropped), filled);
    // All six positions are read back, so a drop that also disturbed a neighbour would fail.
    // Positions beyond the end of the row's list must read as empty.
    for (int p = 1; p <= 6; ++p) {
        const QString before = p <= positions.size() ? QString::fromUtf8(positions[p - 1]) : QString();
        QCOMPARE(store.position(p), p == filled ? dropped : before);
    }
    // Asked after the drop on purpose: with five programs stored, the answer is true only because
    // the sixth was just added.
    QCOMPARE(store.allPositionsHoldPrograms(), allHoldPrograms);
}

// The settings file keeps one entry per line, so a name with a line feed has to be refused before
// anything is written.
void TestButtonStore::nameWithLineBreakIsRefused()
{
    TempSettings temp;
    temp.setContent(button4({}));
    SettingsModel file(temp.settingsPath());
    try {
        // QFAIL is reached only when no exception was thrown, and it ends the test there.
        ButtonStore(file, 4).storeDroppedFile(QStringLiteral("/tmp/two\nlines"));
        QFAIL("stored");
    } catch (const std::runtime_error& error) {
        // The line feed it quotes shows as an escape, not as a break in the message.
        QCOMPARE(QString::fromStdString(error.what()),
                 QStringLiteral(
                     "The file name \"/tmp/two\\nlines\" holds a line break, which the settings file cannot store"));
    }
    // The refusal must leave the file exactly as it was, without even an empty key.
    QCOMPARE(temp.content(), button4({}));
}

void TestButtonStore::clickOpensPositionsOfMoreThanTwoCharacters_data()
{
    QTest::addColumn<QList<QByteArray>>("positions");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("1 and 3, 2 empty") << QList<QByteArray>{"/a/one", "", "/a/three"}
                                      << QStringList{"/a/one", "/a/three"};
    // Only "abc" passes the limit of three characters; "x" and "ab" are stored but not opened.
    QTest::newRow("one or two characters are skipped") << QList<QByteArray>{"x", "ab", "abc"} << QStringList{"abc"};
    // "/1" has only two characters and is left out, so five of the six open, in the order of their
    // positions.
    QTest::newRow("all six, in order") << QList<QByteArray>{"/1", "/22", "/333", "/4444", "/55555", "/666666"}
                                       << QStringList{"/22", "/333", "/4444", "/55555", "/666666"};
    QTest::newRow("nothing") << QList<QByteArray>{} << QStringList{};
}

void TestButtonStore::clickOpensPositionsOfMoreThanTwoCharacters()
{
    QFETCH(QList<QByteArray>, positions);
    QFETCH(QStringList, opened);
    TempSettings temp;
    temp.setContent(button4(positions));
    SettingsModel file(temp.settingsPath());
    // The store reads its values through a model that was never started; start() matters only to
    // the tests that listen for signals.
    QCOMPARE(ButtonStore(file, 4).programsToOpen(), opened);
}

// The first row is the way out of the list, so the row at index n belongs to position n.
void TestButtonStore::programListLines()
{
    TempSettings temp;
    // 205 characters in all, to show that the list gives a long path whole.
    const QByteArray longPath = "/opt/" + QByteArray(200, 'x');
    // Covers each way to be listed as empty: two characters at position 2, a missing key at
    // position 4 and one character at position 5. Position 3 has three characters and is listed.
    temp.setContent(button4({"/opt/my tools/run", "ab", "abc", {}, "x", longPath}));
    SettingsModel file(temp.settingsPath());
    QCOMPARE(ButtonStore(file, 4).listRows(),
             (QStringList{QStringLiteral("CLICK HERE TO EXIT WITHOUT DELETING A PROGRAM [X]"),
                          QStringLiteral("Position 1: /opt/my tools/run"), QStringLiteral("Position 2: is Empty"),
                          QStringLiteral("Position 3: abc"), QStringLiteral("Position 4: is Empty"),
                          QStringLiteral("Position 5: is Empty"),
                          QStringLiteral("Position 6: ") + QString::fromLatin1(longPath)}));
}

// Clearing writes an empty value and keeps the key. The program at position 3 stays there and does
// not move up into the gap.
void TestButtonStore::clearingLeavesTheKeys()
{
    TempSettings temp;
    temp.setContent(button4({Path, Path, Path}) + "[ICON]\n4=/pics/a.png\n[HINT]\n4=Tools\n");
    SettingsModel file(temp.settingsPath());
    const ButtonStore store(file, 4);
    store.clearPosition(2);
    // One call empties both the icon and its name, which stand in different sections.
    store.clearGroup();
    QCOMPARE(temp.content(), button4({Path, "", Path}) + "[ICON]\n4=\n[HINT]\n4=\n");
}

// The group icon is asked first, then position 1, and later positions have no say in the face. The
// limits differ: a group icon counts from two characters on, a program only from three.
void TestButtonStore::face_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("hint");

    // The sources travel as int in the test table. whatEachWriteShows prints the same numbers at
    // the start of its texts: 0 for blank, 1 for a program and 2 for a group icon.
    const int blank = int(ButtonFace::Source::Blank);
    const int program = int(ButtonFace::Source::Program);
    const int group = int(ButtonFace::Source::GroupIcon);
    // The default hint breaks its line with a carriage return, not a line feed.
    const QString defaultHint = QStringLiteral("Right Click for Menu.\rOr Drag & Drop.");
    QTest::newRow("group icon wins over position 1")
        << QByteArray("[ICON]\n4=/pics/g.png\n[HINT]\n4=Office\n[BUTTON_4]\n1=/opt/run\n") << group << "/pics/g.png"
        << "Office";
    // A group icon without a name gives an empty hint; neither the program's path nor the default
    // hint takes its place.
    QTest::newRow("group icon with an empty name") << QByteArray("[ICON]\n4=/pics/g.png\n") << group << "/pics/g.png"
                                                   << "";
    QTest::newRow("group icon of two characters") << QByteArray("[ICON]\n4=ab\n[HINT]\n4=Two\n") << group << "ab"
                                                  << "Two";
    // One character is too short for a group icon, so position 1 gives both the picture and the
    // hint.
    QTest::newRow("group icon of one character")
        << QByteArray("[ICON]\n4=a\n[BUTTON_4]\n1=/opt/run\n") << program << "/opt/run"
        << "/opt/run";
    // Of the 90 characters stored, reading the face returns the first 79.
    QTest::newRow("group name cut to 79 characters")
        << QByteArray("[ICON]\n4=/g.png\n[HINT]\n4=" + QByteArray(90, 'n') + "\n") << group << "/g.png"
        << QString(79, QLatin1Char('n'));
    // "ab" is no program, and the program at position 2 does not step in for it.
    QTest::newRow("position 1 of two characters")
        << QByteArray("[BUTTON_4]\n1=ab\n2=/opt/run\n") << blank << "" << defaultHint;
    QTest::newRow("only position 2") << QByteArray("[BUTTON_4]\n2=/opt/run\n") << blank << "" << defaultHint;
    QTest::newRow("nothing") << QByteArray() << blank << "" << defaultHint;
}

void TestButtonStore::face()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, source);
    QFETCH(QString, picture);
    QFETCH(QString, hint);
    TempSettings temp;
    temp.setContent(settings);
    SettingsModel file(temp.settingsPath());
    const ButtonFace face = ButtonStore(file, 4).face();
    QCOMPARE(int(face.source), source);
    QCOMPARE(face.picture, picture);
    QCOMPARE(face.hint, hint);
}

// The name comes from the group if it has one, else from the first position that holds a program,
// else from the button's number.
void TestButtonStore::spokenName_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("name");
    QTest::newRow("group name wins") << QByteArray("[ICON]\n4=/pics/office.png\n[HINT]\n4=Office tools\n"
                                                   "[BUTTON_4]\n1=/usr/bin/editor\n")
                                     << "Office tools";
    // A name of blanks counts as none, so the program's file name is spoken although the button
    // has a group icon.
    QTest::newRow("group without a name") << QByteArray("[ICON]\n4=/pics/office.png\n[HINT]\n4= \n"
                                                        "[BUTTON_4]\n1=/opt/tools/writer.sh\n")
                                          << "writer.sh";
    QTest::newRow("first program") << QByteArray("[BUTTON_4]\n1=/home/me/notes.txt\n2=/usr/bin/editor\n")
                                   << "notes.txt";
    // Unlike the face, which looks at position 1 alone, the spoken name goes on past an empty
    // position and one of two characters.
    QTest::newRow("first position that holds a program")
        << QByteArray("[BUTTON_4]\n1=\n2=ab\n3=/usr/share/app.desktop\n") << "app.desktop";
    // A path that ends in a slash must still give the folder's name and not an empty text.
    QTest::newRow("folder") << QByteArray("[BUTTON_4]\n1=/home/me/docs/\n") << "docs";
    // The program belongs to button 5, so button 4 must still speak of itself as empty.
    QTest::newRow("empty") << QByteArray("[BUTTON_4]\n1=\n[BUTTON_5]\n1=/usr/bin/editor\n") << "Button 4, empty";
}

void TestButtonStore::spokenName()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, name);
    TempSettings temp;
    temp.setContent(settings);
    SettingsModel file(temp.settingsPath());
    QCOMPARE(ButtonStore(file, 4).spokenName(), name);
}

// A write is told only when it changes what the button shows. A drop into position 2, or one under
// a group icon, changes the file but not the face.
void TestButtonStore::whatEachWriteShows_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("write");
    // What the model tells a button shows once the event of the writes (separated by ";") ends:
    // a face as "source|picture|hint", or "unchanged".
    QTest::addColumn<QString>("shows");

    const QByteArray group = "[ICON]\n4=/pics/office.png\n[HINT]\n4=Office\n";
    // Longer than the 79 characters that reading the face would return, so the row that uses it
    // can tell a written name from one read back.
    const QString longName = QString(90, QLatin1Char('n'));
    QTest::newRow("a drop into position 1 gives the face") << QByteArray() << "drop /opt/new"
                                                           << "1|/opt/new|/opt/new";
    QTest::newRow("a drop into position 1 under a group icon") << group << "drop /opt/new"
                                                               << "unchanged";
    QTest::newRow("a drop into position 2") << button4({Path}) << "drop /opt/new"
                                            << "unchanged";
    QTest::newRow("a drop on a full button writes nothing")
        << button4({Path, Path, Path, Path, Path, Path}) << "drop /opt/new"
        << "unchanged";
    // The blank face is told even though a group icon is stored. Its hint ends in three dots,
    // where the default hint ends in one, so the two texts are not interchangeable.
    QTest::newRow("deleting position 1 blanks the button, group icon or not")
        << group + button4({Path}) << "clear 1"
        << "0||Right Click for Menu.\rOr Drag & Drop...";
    QTest::newRow("deleting position 3") << button4({Path, Path, Path}) << "clear 3"
                                         << "unchanged";
    // Two writes in one event: the face told at its end must hold both the icon and its name.
    QTest::newRow("a group icon shows once it is named") << QByteArray() << "icon /pics/red.xpm;name Red"
                                                         << "2|/pics/red.xpm|Red";
    // The face told after naming carries all 90 characters, whereas face() cuts a stored name to
    // 79.
    QTest::newRow("named, the name whole") << group << "name " + longName << "2|/pics/office.png|" + longName;
    QTest::newRow("deleting the group icon: the program of position 1")
        << group + button4({Path}) << "ungroup"
        << "1|" + QString::fromLatin1(Path) + "|" + QString::fromLatin1(Path);
    QTest::newRow("deleting the group icon: blank") << group << "ungroup"
                                                    << "0||Right Click for Menu.\rOr Drag & Drop.";
}

void TestButtonStore::whatEachWriteShows()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, write);
    QFETCH(QString, shows);
    TempSettings temp;
    temp.setContent(settings);
    SettingsModel model(temp.settingsPath());
    // Started before the signals are connected, so that only what the writes cause is recorded.
    model.start();
    QStringList told;
    const auto tell = [&](int button, const ButtonFace& face) {
        // A signal for another button fails the test; the comparison returns from this lambda
        // only, before the face is recorded.
        QCOMPARE(button, 4);
        told << QStringLiteral("%1|%2|%3").arg(int(face.source)).arg(face.picture, face.hint);
    };
    // Both signals feed one list, since either may carry what the button is to show.
    connect(&model, &SettingsModel::faceChanged, this, [&](int b, const ButtonFace& face) { tell(b, face); });
    connect(&model, &SettingsModel::buttonShows, this, tell);
    const ButtonStore store(model, 4);
    {
        // Holds the signals back until it is destroyed at the end of this block. The result must
        // therefore be compared after the closing brace.
        const SettingsModel::Event event(model);
        for (const QString& one : write.split(QLatin1Char(';'))) {
            // The verb is the text up to the first blank and the value is all the rest, so a value
            // may hold blanks itself. "ungroup" has no value and is handled by the final else, as
            // any unmatched verb would be, so a new verb needs its own branch.
            const QString verb = one.section(QLatin1Char(' '), 0, 0);
            const QString value = one.section(QLatin1Char(' '), 1);
            if (verb == QLatin1String("drop"))
                store.storeDroppedFile(value);
            else if (verb == QLatin1String("clear"))
                store.clearPosition(value.toInt());
            else if (verb == QLatin1String("icon"))
                store.setGroupIcon(value);
            else if (verb == QLatin1String("name"))
                store.setGroupName(value);
            else
                store.clearGroup();
            // Nothing is told before the event ends.
            QVERIFY(told.isEmpty());
        }
    }
    // The last face told is the one that stays on the button, so it alone is compared. An empty
    // list means that nothing was told.
    QCOMPARE(told.isEmpty() ? QStringLiteral("unchanged") : told.last(), shows);
}

PEGRAIL_TEST_MAIN(TestButtonStore)
#include "test_buttonstore.moc"
