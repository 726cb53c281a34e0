// SPDX-License-Identifier: MIT
// Every language file holds every text the programs show (as lupdate gathers them from the
// sources now), each finished, none left over from texts that are gone, and each keeps the
// placeholders (%1, %n) and the line breaks of its English source.
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

struct Message {
    QStringList forms; // the translation, or its plural forms in a text with a count
    QString type;      // "unfinished", "obsolete", "vanished", or empty when finished
};

using Key = QPair<QString, QString>; // context, source
using Messages = QMap<Key, Message>;

// The text of an element, <byte value="xd"/> and the like read as the characters they stand for.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    const QStringView end = xml.name();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == end)
            break;
    }
    return text;
}

// The <numerusform>s of the <translation> the reader stands on.
QStringList pluralForms(QXmlStreamReader& xml)
{
    QStringList forms;
    while (xml.readNextStartElement())
        forms.append(elementText(xml));
    return forms;
}

Messages read(const QString& path)
{
    Messages messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(QStringLiteral("cannot read %1").arg(path)), __FILE__, __LINE__);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = elementText(xml);
        } else if (xml.name() == QLatin1String("source")) {
            source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            Message message;
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (plural)
                message.forms = pluralForms(xml);
            else
                message.forms.append(elementText(xml));
            messages.insert({context, source}, message);
        } else if (xml.name() == QLatin1String("message")) {
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        }
    }
    if (xml.hasError())
        QTest::qFail(qPrintable(QStringLiteral("%1: %2").arg(path, xml.errorString())), __FILE__, __LINE__);
    return messages;
}

// The placeholders of a text, sorted, and its line breaks: what a translation must keep.
QStringList kept(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.append(QString(text.count(QLatin1Char('\r')), QLatin1Char('r')));
    return found;
}

QString describe(const Key& key)
{
    return QStringLiteral("[%1] \"%2\"").arg(key.first, key.second.left(60));
}

} // namespace

class TestTranslationFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageFileIsCompleteAndCurrent_data();
    void languageFileIsCompleteAndCurrent();
};

void TestTranslationFiles::languageFileIsCompleteAndCurrent_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = QStringLiteral(LANGUAGE_FILES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QVERIFY(!files.isEmpty());
    for (const QString& path : files)
        QTest::newRow(qPrintable(path.section(QLatin1Char('/'), -1))) << path;
}

void TestTranslationFiles::languageFileIsCompleteAndCurrent()
{
    QFETCH(QString, path);
    const Messages code = read(QStringLiteral(PSEUDO_TS));
    const Messages language = read(path);
    QVERIFY(code.size() > 100);
    QStringList faults;
    for (auto it = code.cbegin(); it != code.cend(); ++it) {
        const auto found = language.constFind(it.key());
        if (found == language.cend())
            faults.append(QStringLiteral("missing: %1").arg(describe(it.key())));
        else if (!found->type.isEmpty() || found->forms.isEmpty() || found->forms.contains(QString()))
            faults.append(QStringLiteral("not finished (%1): %2").arg(found->type, describe(it.key())));
        else if (std::any_of(found->forms.cbegin(), found->forms.cend(),
                             [&](const QString& form) { return kept(form) != kept(it.key().second); }))
            faults.append(QStringLiteral("placeholders or line breaks differ: %1").arg(describe(it.key())));
    }
    for (auto it = language.cbegin(); it != language.cend(); ++it)
        if (!code.contains(it.key()))
            faults.append(QStringLiteral("no longer in the programs: %1").arg(describe(it.key())));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "test_translationfiles.moc"
