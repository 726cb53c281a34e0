// SPDX-License-Identifier: MIT
// Fills every message of a .ts file, as lupdate wrote it, with a pseudo-translation: its source
// text in brackets. A program run with the result shows every text it translates in brackets,
// so that a text that bypasses translation stands out.
// Usage: pseudotranslate FILE.ts
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: pseudotranslate FILE.ts\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    // The source's XML as it stands (entities and <byte/> elements kept), in brackets; in each of
    // the plural forms of a text with a count.
    static const QRegularExpression message(
        QStringLiteral("(<source>(.*?)</source>\\s*)<translation[^>]*>(.*?)</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression pluralForm(QStringLiteral("<numerusform>.*?</numerusform>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& found : message.globalMatch(text)) {
        const QString bracketed = QLatin1Char('[') + found.captured(2) + QLatin1Char(']');
        const qsizetype forms = found.captured(3).count(pluralForm);
        const QString translation = forms == 0
            ? bracketed
            : QStringLiteral("<numerusform>%1</numerusform>").arg(bracketed).repeated(forms);
        filled += text.mid(done, found.capturedStart() - done) + found.captured(1)
            + QStringLiteral("<translation>") + translation + QStringLiteral("</translation>");
        done = found.capturedEnd();
    }
    text = filled + text.mid(done);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    file.write(text.toUtf8());
    return 0;
}
