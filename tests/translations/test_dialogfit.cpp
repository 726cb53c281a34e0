// SPDX-License-Identifier: MIT
// The fixed windows fit their texts in every language, measured with the fonts the controls use:
// no label or button narrower than its text, none reaching past its window or over another
// control, no line of a text area broken by the area's width. The languages are those built
// into the programs, and English.
#include "commands/aboutdialog.h"
#include "commands/groupnamedialog.h"
#include "commands/helpdialog.h"
#include "common/textfit.h"
#include "sleep/sleepwindow.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]"))))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString textOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

QString describe(const QWidget* control)
{
    return QStringLiteral("%1 \"%2\"").arg(control->objectName(), textOf(control).left(40));
}

// What a control shows of its own: a text, a field, a text area, a picture; not a panel or a
// bevel, which hold others.
bool isControl(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
        || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || widget->inherits("ImageControl");
}

QStringList textFaults(const QWidget* control)
{
    QStringList faults;
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
        const int room = label->contentsRect().width() - 2 * std::max(0, label->margin());
        if (label->wordWrap()) {
            for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > room)
                    faults.append(
                        QStringLiteral("%1: the word \"%2\" is wider than the label").arg(describe(label), word));
            if (label->heightForWidth(label->width()) > label->height())
                faults.append(QStringLiteral("%1: the text needs %2 pixels of height, the label has %3")
                                  .arg(describe(label))
                                  .arg(label->heightForWidth(label->width()))
                                  .arg(label->height()));
        } else if (widestLine(metrics, label->text()) > room) {
            faults.append(QStringLiteral("%1: the text is %2 pixels wide, the label %3")
                              .arg(describe(label))
                              .arg(widestLine(metrics, label->text()))
                              .arg(room));
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control);
               button && !button->text().isEmpty()) {
        if (TextFit::captionNeeds(button) > TextFit::captionRoom(button))
            faults.append(QStringLiteral("%1: the caption needs %2 pixels, the button has %3")
                              .arg(describe(button))
                              .arg(TextFit::captionNeeds(button))
                              .arg(TextFit::captionRoom(button)));
    } else if (const auto* area = qobject_cast<const QPlainTextEdit*>(control)) {
        // Each line of the text on one line of the area: a line the area breaks reads badly.
        for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next())
            if (block.layout() && block.layout()->lineCount() > 1)
                faults.append(QStringLiteral("%1: the line \"%2\" is broken by the area's width")
                                  .arg(area->objectName(), block.text().left(50)));
    }
    return faults;
}

// A control's text and its place among the others of its parent and in its window.
QStringList faultsOf(QWidget* window)
{
    QStringList faults;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* control : widgets) {
        if (!isControl(control) || control->isHidden() || control->window() != window)
            continue;
        faults += textFaults(control);
        // A text reaching past the window is cut; the hide strip does so by design.
        const QRect inWindow(control->mapTo(window, QPoint()), control->size());
        if (!textOf(control).isEmpty() && !window->rect().contains(inWindow))
            faults.append(QStringLiteral("%1 reaches past its window").arg(describe(control)));
        for (const QWidget* other : widgets) {
            if (other == control || other->parentWidget() != control->parentWidget() || !isControl(other)
                || other->isHidden() || other->geometry().width() == 0)
                continue;
            // A text against the strip that hides the window, or over a picture, is as covered as
            // one over another text. Each pair is told once.
            if (control < other && control->geometry().intersects(other->geometry()))
                faults.append(QStringLiteral("%1 overlaps %2").arg(describe(control), describe(other)));
        }
    }
    return faults;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

} // namespace

class TestDialogFit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowsFitTheirTexts_data();
    void windowsFitTheirTexts();
};

void TestDialogFit::windowsFitTheirTexts_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<WindowMaker>("make");
    QStringList languages{QString()};
    const QStringList built = QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("pegrail_*.qm")});
    QVERIFY2(built.size() >= 13, qPrintable(built.join(QLatin1Char(' '))));
    languages += built;
    const QList<QPair<const char*, WindowMaker>> windows{
        {"About", [] { return std::make_unique<AboutDialog>(); }},
        {"Help", [] { return std::make_unique<HelpDialog>(); }},
        {"group name", [] { return std::make_unique<GroupNameDialog>(); }},
        {"sleep", [] { return std::make_unique<SleepWindow>(); }},
    };
    for (const QString& language : std::as_const(languages))
        for (const auto& [name, make] : windows)
            QTest::addRow("%s %s", language.isEmpty() ? "en" : qPrintable(language.mid(8).chopped(3)), name)
                << language << make;
}

void TestDialogFit::windowsFitTheirTexts()
{
    QFETCH(QString, translation);
    QFETCH(WindowMaker, make);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation, QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&translator);
    }
    const std::unique_ptr<QWidget> window = make();
    QCoreApplication::removeTranslator(&translator);
    window->ensurePolished();
    const QStringList faults = faultsOf(window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

PEGRAIL_TEST_MAIN(TestDialogFit)
#include "test_dialogfit.moc"
