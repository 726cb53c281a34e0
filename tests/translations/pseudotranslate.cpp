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
    // The source's XML as it stands (entities and <byte/> elements kept), in brackets.
    static const QRegularExpression message(
        QStringLiteral("(<source>(.*?)</source>\\s*)<translation[^>]*>.*?</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    text.replace(message, QStringLiteral("\\1<translation>[\\2]</translation>"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    file.write(text.toUtf8());
    return 0;
}
